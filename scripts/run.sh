#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the program
# alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
BUILD_TARGETS=kvental scripts/build.sh
exec build/kvental "$@"
