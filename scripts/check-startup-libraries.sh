#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
# The program given must not be linked with the libraries that only going
# online, printing to a printer or reading iCalendar needs: those are loaded
# on first use, and each one linked would be mapped at every start.
set -euo pipefail
program=${1:?usage: check-startup-libraries.sh PROGRAM}
command -v readelf >/dev/null || { echo "readelf not installed"; exit 77; }
deferred='libQt6Network|libQt6PrintSupport|libqt6keychain|libcups|libical'
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if found=$(grep -E "^($deferred)" <<<"$needed"); then
    echo "$program is linked with what it should load on first use:"
    echo "$found"
    exit 1
fi
echo "start-up libraries: none of $deferred"
