#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
# Installs the Debian packages of the groups named on the command line:
#   build    building and running Kvental (the default)
#   test     what the test suite, the benchmarks and the fuzz targets use besides
#   package  building and checking the Debian package (with build)
# Installs nothing that is already there and prints one line per group; apt's
# full output goes to a log file whose path is printed when something fails.
set -euo pipefail

# Each group's list lives here and nowhere else, but for what building and
# running need: debian/control lists those once, in the source's
# Build-Depends and the package's Depends (beside the libraries that
# ${shlibs:Depends} finds), and the build group reads both from there.
control_packages() {
    local field=$1
    awk -v field="$field" '
        /^[^ \t#]/ { inside = (tolower($0) ~ "^" tolower(field) ":") }
        inside { sub("^" field ":", ""); print }
    ' "$(dirname "$0")/../debian/control" |
        tr ',' '\n' | sed -E 's/\|.*//; s/\([^)]*\)|\[[^]]*\]|<[^>]*>//g; s/[[:space:]]//g' |
        grep -Ev '^$|^\$\{|^debhelper-compat$' || true
}
mapfile -t build_needs < <(control_packages Build-Depends)
mapfile -t run_needs < <(control_packages Depends)
build_packages=(build-essential "${build_needs[@]}" "${run_needs[@]}")
test_packages=(
    xvfb xauth imagemagick poppler-utils
    python3-icalendar dbus-daemon desktop-file-utils licensecheck libbenchmark-dev clang-format cups-daemon
    qt6-gtk-platformtheme sway
    iproute2
    clang libclang-rt-14-dev
    radicale openssl gnome-keyring libsecret-tools
    # Another version of the windows' faces, as LibreOffice brings it: the
    # pictures the tests pin must not change with it.
    fonts-liberation2
)
package_packages=(
    appstream desktop-file-utils dpkg-dev file
    debhelper devscripts fakeroot lintian blhc autopkgtest poppler-utils
)

usage() {
    echo "usage: $0 [build] [test] [package]" >&2
    exit 2
}

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build)
for group in "${groups[@]}"; do
    case $group in
        build | test | package) ;;
        *) usage ;;
    esac
done

# Prints the named packages that are not installed.
missing_of() {
    local present
    present=$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null |
        awk '$NF == "installed" { print $1 }' || true)
    for p in "$@"; do
        grep -qx -- "$p" <<<"$present" || echo "$p"
    done
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
have_sudo() {
    [ ${#sudo[@]} -eq 0 ] || command -v sudo >/dev/null ||
        { echo "setup: not root and no sudo; install as root: $*" >&2; exit 1; }
}
# sudo resets the environment, so the front end is set inside it.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
log=""
updated=0

fail() {
    echo "setup: $1 failed; the full log is $log" >&2
    exit 1
}

for group in "${groups[@]}"; do
    declare -n list="${group}_packages"
    mapfile -t missing < <(missing_of "${list[@]}")
    unset -n list
    if [ ${#missing[@]} -eq 0 ]; then
        echo "setup: $group: everything present"
        continue
    fi
    have_sudo "${missing[@]}"
    if [ -z "$log" ]; then
        log=$(mktemp "${TMPDIR:-/tmp}/kvental-setup.XXXXXX.log")
    fi
    printf 'setup: %s: installing %s ... ' "$group" "${missing[*]}"
    if [ $updated -eq 0 ]; then
        "${apt[@]}" update >>"$log" 2>&1 || { echo; fail "apt-get update"; }
        updated=1
    fi
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1 ||
        { echo; fail "installing the $group group"; }
    echo "done"
done

[ -n "$log" ] && rm -f "$log"
exit 0
