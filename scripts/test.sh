#!/usr/bin/env bash
# Installs what building and testing need and is missing, builds everything and
# runs the whole test suite headless. The arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build test
scripts/build.sh "$@"
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900
