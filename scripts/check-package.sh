#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
# Builds the Debian package from an existing build folder, unpacks it into a
# throwaway root, checks the installed files and starts the installed program
# offscreen far enough to show its main window and close it.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
scripts/setup.sh package

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$build_dir/kvental_${version}_$(dpkg --print-architecture).deb
echo "package: $deb"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || { echo "package version is not $version"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || { echo "Depends lacks Qt"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'fonts-paratype' || { echo "Depends lacks fonts"; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for f in usr/bin/kvental usr/share/applications/kvental.desktop usr/share/doc/kvental/copyright \
         usr/share/metainfo/org.example.kvental.metainfo.xml \
         usr/share/man/man1/kvental.1 usr/share/man/ru/man1/kvental.1 \
         usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/kvental.png; do
    [ -e "$root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/kvental.desktop"
metainfo=$root/usr/share/metainfo/org.example.kvental.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || { echo "the metainfo lacks release $version"; exit 1; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || { echo "the metainfo names no licence"; exit 1; }
grep -q '^\.SH NAME' "$root/usr/share/man/man1/kvental.1" || { echo "the default manual page is not English"; exit 1; }
grep -q '^\.SH ИМЯ' "$root/usr/share/man/ru/man1/kvental.1" || { echo "the Russian manual page is not Russian"; exit 1; }

# The command line needs no display and writes no settings.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$root/cli-config")
out=$("${nodisplay[@]}" "$root/usr/bin/kvental" --version)
[ "$out" = "kvental $version" ] || { echo "--version printed: $out"; exit 1; }
out=$("${nodisplay[@]}" "$root/usr/bin/kvental" --forecast --date 2026-06-15)
[[ $out == " На экране отображены  Квенталь  Зарен Ольвин (15.06.1976) за 15.06.2026"* ]] ||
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
