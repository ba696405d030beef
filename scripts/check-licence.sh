#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#
# Every source file, CMake file and script starts with the SPDX line (after a
# shebang), and licensecheck, which packagers run, reads GPL-3.0-or-later in
# each. Debian 12's licensecheck reads the SPDX identifier as plain GPL-3, so
# the copyright line below it names "version 3 or later" in words.
# Exits 77 (skipped) where licensecheck is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v licensecheck >/dev/null || { echo "licensecheck is not installed"; exit 77; }

files=()
while IFS= read -r -d '' f; do
    files+=("$f")
done < <(find src tests bench tools scripts .ci CMakeLists.txt \
    -path '*/fixtures' -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' -o -name '*.cmake' \
       -o -name 'CMakeLists.txt' -o -path '.ci/*' \) -print0 2>/dev/null | sort -z)

bad=0
for f in "${files[@]}"; do
    first=$(head -n 1 "$f")
    [[ $first == '#!'* ]] && first=$(sed -n 2p "$f")
    case $first in
        '// SPDX-License-Identifier: GPL-3.0-or-later' | '# SPDX-License-Identifier: GPL-3.0-or-later') ;;
        *) echo "no SPDX line at the top: $f"; bad=1 ;;
    esac
done

while IFS= read -r line; do
    case $line in
        *' GPL-3.0-or-later') ;;
        *) echo "licensecheck: $line"; bad=1 ;;
    esac
done < <(licensecheck --shortname-scheme=spdx "${files[@]}")

if [ $bad -ne 0 ]; then
    echo "Start each file with these two lines ('#' instead of '//' in scripts and CMake):"
    echo "// SPDX-License-Identifier: GPL-3.0-or-later"
    echo "// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later."
    exit 1
fi
echo "licence: ${#files[@]} files carry GPL-3.0-or-later"
