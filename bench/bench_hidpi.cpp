// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The main window and its chart on a HiDPI screen: a program of its own,
// because the device pixel ratio is fixed when the application starts.
#include "chart/chartrenderer.h"
#include "core/palette.h"
#include "inifile.h"
#include "main/appsetup.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QPainter>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

kv::ChartInput chartInput(int width, int height, qreal ratio)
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

// One full redraw of the chart and its strips at ratio 2 (logical size given).
void BM_ChartRedrawRatio2(benchmark::State& state)
{
    const kv::ChartInput input =
        chartInput(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 2.0);
    kv::ChartRenderer renderer;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(input));
}

// Its floor: fill and copy a picture of the device size.
void BM_ChartFloorRatio2(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)) * 2, static_cast<int>(state.range(1)) * 2);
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

// One ">" of the whole main window, 1920 x 1080 logical on a 3840 x 2160
// screen: the handler, the redraw and the repaint of the window.
void BM_MainWindowNextDayRatio2_1920x1080(benchmark::State& state)
{
    kvtest::MainWindowFixture main(
        kvtest::settingsIni({{QStringLiteral("Зарен Ольвин"), QDate(1976, 6, 15)}}));
    kv::TForm1& form = *main.form;
    form.resize(1920, 1080);
    form.show();
    QApplication::processEvents();
    if (form.devicePixelRatioF() != 2.0) {
        state.SkipWithError("the window is not at device pixel ratio 2");
        return;
    }
    auto* next = main.find<QToolButton>("SB1");
    for (auto _ : state) {
        next->click();
        form.repaint();
    }
}

} // namespace

BENCHMARK(BM_ChartRedrawRatio2)->Args({382, 123})->Args({1920, 1080});
BENCHMARK(BM_ChartFloorRatio2)->Args({382, 123})->Args({1920, 1080});
BENCHMARK(BM_MainWindowNextDayRatio2_1920x1080)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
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
