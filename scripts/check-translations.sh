#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
# Fails when a text of the sources has no finished translation in one of the
# translations/*.ts files: lupdate runs over src/ into a temporary copy of each,
# which then must hold no unfinished or empty entry (a plural entry: no empty form).
#   usage: check-translations.sh [SOURCE_DIR] [LUPDATE]
# Exits 77 (skipped) where Python is not installed (a bare build machine).
set -euo pipefail
[ -x /usr/bin/python3 ] || { echo "python3 is not installed"; exit 77; }

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
lupdate=${2:-lupdate}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

status=0
for ts in "$root"/translations/*.ts; do
    copy="$tmp/$(basename "$ts")"
    cp "$ts" "$copy"
    # Russian is the source language: its file holds only the plural forms.
    only=()
    [ "$(basename "$ts")" = kvental_ru.ts ] && only=(-pluralonly)
    "$lupdate" -silent "${only[@]}" -no-obsolete -locations none "$root/src" -ts "$copy" >/dev/null
    missing=$(/usr/bin/python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        tr = message.find('translation')
        forms = [f.text or '' for f in tr.iter('numerusform')] if tr is not None else []
        text = ''.join(forms) if forms else (tr.text or '') if tr is not None else ''
        if tr is None or tr.get('type') in ('unfinished', 'vanished', 'obsolete') \
                or not text.strip() or any(not f.strip() for f in forms):
            print(f"{name}: {message.findtext('source')!r}")
PY
)
    if [ -n "$missing" ]; then
        echo "$(basename "$ts"): texts without a finished translation:" >&2
        echo "$missing" >&2
        status=1
    fi
done
exit $status
