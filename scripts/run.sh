#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
# Installs what building and running need and is missing, builds the program
# alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
BUILD_TARGETS=kvental scripts/build.sh
exec build/kvental "$@"
