// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/biorhythm.h"

#include <benchmark/benchmark.h>

static void BM_CycleDays(benchmark::State& state)
{
    const kv::Periods periods = kv::periods(kv::PeriodSet::Precise);
    double current = 37078.5044871875;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::cycleDays(27926.5044569444, current, periods));
        current += 1.0;
    }
}
BENCHMARK(BM_CycleDays);
