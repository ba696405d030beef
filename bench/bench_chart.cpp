// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "benchsupport.h"
#include "chart/chartrenderer.h"
#include "core/palette.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using kvbench::chartInput;

// One full redraw of the main window's chart and strips.
void BM_ChartRedraw(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    const kv::ChartInput input = chartInput(width, height);
    kv::ChartRenderer renderer;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(input));
}

// The floor a redraw is measured against: fill a picture of the same size and
// copy it, as a window's paint event does. Both pictures exist beforehand, so
// the allocator's moods (which differ with the benchmarks run before) stay out.
void BM_ChartFloor(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage image(size, QImage::Format_RGB32);
    QImage target(size, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(kv::clInfoBk);
        QPainter painter(&target);
        painter.drawImage(0, 0, image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

} // namespace

BENCHMARK(BM_ChartRedraw)->Args({382, 123})->Args({1920, 1080})->Args({3840, 2160});
BENCHMARK(BM_ChartFloor)->Args({382, 123})->Args({1920, 1080})->Args({3840, 2160});
