#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
# Builds the Debian source and binary packages with dpkg-buildpackage from a
# copy of the tree (no build folders), checks them with lintian (no error, no
# warning) and the program with hardening-check, unpacks the binary package
# into a throwaway root, checks the installed files and starts the installed
# program offscreen far enough to show its main window and close it.
# The packages land in $PACKAGE_DIR (build-deb); a stable path there lets
# ccache (CMAKE_CXX_COMPILER_LAUNCHER=ccache in the environment) reuse objects.
set -euo pipefail
cd "$(dirname "$0")/.."
pkg_dir=${PACKAGE_DIR:-build-deb}
scripts/setup.sh build package

# One version: debian/changelog packages the version of project(), which the
# metainfo and --version show below.
version=$(dpkg-parsechangelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
cmake_version=$(sed -n 's/^project(kvental VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
[ "$upstream" = "$cmake_version" ] ||
    { echo "debian/changelog packages $upstream, CMake says $cmake_version"; exit 1; }

# The copy holds what git knows of (tracked or new, not ignored), outside git
# every file but the build folders; the upstream tarball is that copy without
# debian/.
rm -rf "$pkg_dir"
src=$pkg_dir/kvental-$upstream
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
else
    find . \( -name .git -o -path './build*' -o -path './obj-*' \) -prune -o -type f -printf '%P\0'
fi |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$src"
tar -C "$pkg_dir" --exclude="kvental-$upstream/debian" --sort=name --owner=0 --group=0 \
    -cJf "$pkg_dir/kvental_$upstream.orig.tar.xz" "kvental-$upstream"
log=$pkg_dir/build.log
echo "package: dpkg-buildpackage -us -uc in $src (log: $log)"
(cd "$src" && dpkg-buildpackage -us -uc -Jauto) >"$log" 2>&1 ||
    { tail -n 60 "$log"; echo "dpkg-buildpackage failed; the full log is $log"; exit 1; }
arch=$(dpkg --print-architecture)
changes=$pkg_dir/kvental_${version#*:}_$arch.changes
deb=$pkg_dir/kvental_${version#*:}_$arch.deb
[ -f "$pkg_dir/kvental-dbgsym_${version#*:}_$arch.deb" ] || { echo "no -dbgsym package"; exit 1; }
echo "package: $deb"

# Info tags may stay (shown); errors and warnings fail.
lintian --display-info --fail-on error,warning "$changes"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
# Debian 12's toolchain marks no control-flow protection, hence --nocfprotection.
# hardening-check's fortify test looks for the checked (_chk) libc calls and finds
# none: each fortifiable call here is either proven safe when compiling (a read
# into a one-byte buffer) or copies into memory whose size the compiler cannot
# know (image rows), so no runtime check applies. That test is shown, and blhc
# checks instead that every compiler and linker line had the hardening flags.
hardening-check --nocfprotection "$root/usr/bin/kvental" || true
modules=$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/kvental
hardening-check --quiet --nocfprotection --nofortify "$root/usr/bin/kvental" \
    "$modules/kvental-online.so" "$modules/kvental-printer.so"
blhc --arch "$(dpkg --print-architecture)" "$log"

dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || { echo "Depends lacks Qt"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'fonts-paratype' || { echo "Depends lacks fonts"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'libqt6keychain1' || { echo "Depends lacks the module's keychain"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'libqt6printsupport6' || { echo "Depends lacks Qt Print Support"; exit 1; }
for f in usr/bin/kvental usr/share/applications/kvental.desktop usr/share/doc/kvental/copyright \
         usr/share/metainfo/org.example.kvental.metainfo.xml \
         usr/share/man/man1/kvental.1.gz usr/share/man/ru/man1/kvental.1.gz \
         usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/kvental.png; do
    [ -e "$root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/kvental.desktop"
metainfo=$root/usr/share/metainfo/org.example.kvental.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$upstream\"" "$metainfo" || { echo "the metainfo lacks release $upstream"; exit 1; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || { echo "the metainfo names no licence"; exit 1; }
zgrep -q '^\.SH NAME' "$root/usr/share/man/man1/kvental.1.gz" || { echo "the default manual page is not English"; exit 1; }
zgrep -q '^\.SH ИМЯ' "$root/usr/share/man/ru/man1/kvental.1.gz" || { echo "the Russian manual page is not Russian"; exit 1; }

# The command line needs no display and writes no settings.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$root/cli-config")
out=$("${nodisplay[@]}" "$root/usr/bin/kvental" --version)
[ "$out" = "kvental $upstream" ] || { echo "--version printed: $out"; exit 1; }
out=$("${nodisplay[@]}" "$root/usr/bin/kvental" --forecast --date 2026-06-15)
# The birth date is written the locale's way, the date shown the program's.
[[ $out == " На экране отображены  Квенталь  Зарен Ольвин ("*") за 15.06.2026"* ]] ||
    { echo "--forecast printed: $out"; exit 1; }
out=$("${nodisplay[@]}" "$root/usr/bin/kvental" --lang en --forecast --date 2026-06-15)
[[ $out == " Showing:  Kvental – Зарен Ольвин ("*") for 15 June 2026"* ]] ||
    { echo "--lang en --forecast printed: $out"; exit 1; }
# English speaks no Russian but the names of the persons.
if printf '%s\n' "$out" | sed 's/Зарен Ольвин//g' | LC_ALL=C.UTF-8 grep -qP '[\x{0400}-\x{04FF}]'; then
    echo "--lang en --forecast printed Russian: $out"; exit 1
fi
[ ! -e "$root/cli-config" ] || { echo "--forecast wrote settings"; exit 1; }

# Start the installed program; SIGTERM closes its main window, which saves the settings.
config=$root/config
mkdir -p "$config" "$root/runtime"
chmod 700 "$root/runtime"
XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$root/runtime QT_QPA_PLATFORM=offscreen \
    "$root/usr/bin/kvental" &
pid=$!
for _ in $(seq 50); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || { echo "the installed program exited early"; exit 1; }
done
kill -TERM "$pid"
wait "$pid"
grep -q 'FIO1=' "$config/kvental/MY11.INI" || { echo "no settings written on close"; exit 1; }
echo "package check passed"
