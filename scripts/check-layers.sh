#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
# The include graph of src/ against its floors (ARCHITECTURE.md): a folder
# includes only folders on a lower floor, never one on its own or above, and
# every folder has a floor here.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A floor=(
    [core]=0
    [controls]=1
    [chart]=2 [register]=2
    [view]=3 [exchange]=3 [forecast]=3 [compare]=3 [print]=3 [about]=3
    [specialdays]=4
    [overview]=5 [reminders]=5
    [calendar]=6
    [main]=7 [cli]=7
)

status=0
for dir in src/*/; do
    from=$(basename "$dir")
    if [ -z "${floor[$from]+set}" ]; then
        echo "src/$from/ has no floor in scripts/check-layers.sh"
        status=1
        continue
    fi
    while IFS=: read -r file to; do
        [ "$to" = "$from" ] && continue
        [ -d "src/$to" ] || continue
        if [ -z "${floor[$to]+set}" ] || [ "${floor[$to]}" -ge "${floor[$from]}" ]; then
            echo "$file includes $to/: floor ${floor[$to]:-?} is not below $from's ${floor[$from]}"
            status=1
        fi
    done < <(grep -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]*/' "$dir"*.cpp "$dir"*.h 2>/dev/null |
        sed 's/:.*"/:/; s#/$##')
done
[ $status -eq 0 ] && echo "layers: every include goes down"
exit $status
