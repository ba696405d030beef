#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ (or
# $BUILD_DIR) and runs each over its corpus in tests/fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [target...]     targets: settings vcard csv instance
#
# By default every target makes a fixed number of runs ($FUZZ_RUNS, 3000) from
# a fixed seed, so that the same tree always gives the same result and a
# random find never fails an unrelated change; this is what CI runs. With
# FUZZ_SECONDS set, each target searches that long from a random seed instead,
# the longer run to start by hand. New inputs go to a scratch corpus in the
# build folder; a crash or a failed round trip leaves its input there under
# artifacts/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-fuzz}
runs=${FUZZ_RUNS:-3000}
seconds=${FUZZ_SECONDS:-}

CC=clang CXX=clang++ cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    >/dev/null
cmake --build "$build" --parallel "$(nproc)"

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(settings vcard csv instance)

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/artifacts"
status=0
for target in "${targets[@]}"; do
    seeds=tests/fuzz/corpus/$target
    [ -d "$seeds" ] || { echo "fuzz: no corpus for $target" >&2; exit 2; }
    scratch=$build/corpus/$target
    rm -rf "$scratch"
    mkdir -p "$scratch"
    if [ -n "$seconds" ]; then
        limit=(-max_total_time="$seconds")
    else
        limit=(-runs="$runs" -seed=1)
    fi
    log=$build/$target.log
    start=$SECONDS
    if "$build/fuzz_$target" "${limit[@]}" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/artifacts/$target-" "$scratch" "$seeds" >"$log" 2>&1; then
        echo "fuzz: $target: $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 || echo done)" \
            "in $((SECONDS - start)) s"
    else
        echo "fuzz: $target FAILED; its log:" >&2
        tail -n 60 "$log" >&2
        status=1
    fi
done
exit $status
