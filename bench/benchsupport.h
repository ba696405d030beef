// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/chartrenderer.h"
#include "core/appinfo.h"
#include "core/biorhythm.h"
#include "main/appsetup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace kvbench {

// The main window's chart on 13 March 2024 with the intuitive curve, at a size
// and device pixel ratio.
inline kv::ChartInput chartInput(int width, int height, qreal ratio = 1.0)
{
    kv::ChartInput input;
    input.chartSize = QSize(width, height);
    input.stripSize = QSize(width, 19);
    input.monthStripSize = QSize(width, 21);
    input.daysEachSide = 7;
    input.periods = kv::periods(kv::PeriodSet::Standard);
    input.birth = 27926.5044569444;
    input.current = 45364.5044871875; // 13 March 2024
    input.intuitive = true;
    input.locale = kv::appLocale();
    input.font = QApplication::font();
    input.devicePixelRatio = ratio;
    return input;
}

// Drawing needs a GUI application; benchmarks run offscreen so that no display
// is needed and the numbers do not depend on one. scaleFactor, when given,
// fixes the device pixel ratio before the application starts.
inline int runBenchmarks(int argc, char** argv, const char* scaleFactor = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scaleFactor)
        qputenv("QT_SCALE_FACTOR", scaleFactor);
    kv::prepareProcess();
    QApplication app(argc, argv);
    kv::setupApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kvbench
