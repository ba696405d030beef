// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The main window and its chart on a HiDPI screen: a program of its own,
// because the device pixel ratio is fixed when the application starts.
#include "benchsupport.h"
#include "chart/chartrenderer.h"
#include "core/palette.h"
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

using kvbench::chartInput;

// One full redraw of the chart and its strips at ratio 2 (logical size given),
// as after a resize: nothing kept from before.
void BM_ChartRedrawRatio2(benchmark::State& state)
{
    const kv::ChartInput input =
        chartInput(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 2.0);
    for (auto _ : state) {
        kv::ChartRenderer renderer;
        benchmark::DoNotOptimize(renderer.render(input));
    }
}

// One day step of the chart and its strips at ratio 2, the last pictures held
// until the next are drawn, as a window shows them.
void BM_ChartDayStepRatio2(benchmark::State& state)
{
    kv::ChartInput input =
        chartInput(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 2.0);
    kv::ChartRenderer renderer;
    kv::ChartOutput shown = renderer.render(input);
    for (auto _ : state) {
        input.current += 1;
        shown = renderer.render(input);
        benchmark::DoNotOptimize(shown.chart.constBits());
    }
}

// Their floor: fill and copy a picture of the device size.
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

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The main window 1920 x 1080 logical on a 3840 x 2160 screen, shown.
struct HiDpiMainWindow {
    HiDpiMainWindow()
        : main(kvtest::settingsIni({{QStringLiteral("Зарен Ольвин"), QDate(1976, 6, 15)}}))
    {
        main.form->resize(1920, 1080);
        main.form->show();
        QApplication::processEvents();
    }

    // Why the window cannot be measured, if it cannot: it must paint at ratio
    // 2 into a backing store of the device size.
    QString unfit() const
    {
        const kv::TForm1& form = *main.form;
        if (form.devicePixelRatioF() != 2.0)
            return QStringLiteral("the window is not at device pixel ratio 2");
        QBackingStore* store = form.backingStore();
        const auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        if (!image || image->size() != QSize(3840, 2160))
            return QStringLiteral("the backing store is not a 3840 x 2160 image");
        return QString();
    }

    kvtest::MainWindowFixture main;
};

// One ">" of the whole main window, 1920 x 1080 logical on a 3840 x 2160
// screen: the handler, the redraw and the repaint of the whole window, every
// control included, into its backing store.
void BM_MainWindowNextDayRatio2_1920x1080(benchmark::State& state)
{
    HiDpiMainWindow window;
    if (const QString unfit = window.unfit(); !unfit.isEmpty()) {
        state.SkipWithError(qPrintable(unfit));
        return;
    }
    auto* next = window.main.find<QToolButton>("SB1");
    for (auto _ : state) {
        next->click();
        window.main.form->repaint();
    }
}

// The same step as the screen receives it: the handler, the redraw and the
// paint of what changed (the chart, its strips, the date, the counter, the
// button) into the backing store, as the event loop delivers it.
void BM_MainWindowNextDayRatio2Shown_1920x1080(benchmark::State& state)
{
    HiDpiMainWindow window;
    if (const QString unfit = window.unfit(); !unfit.isEmpty()) {
        state.SkipWithError(qPrintable(unfit));
        return;
    }
    auto* next = window.main.find<QToolButton>("SB1");
    auto* chartPaints = new PaintCounter(window.main.find<QWidget>("Image11"));
    for (auto _ : state) {
        const int before = chartPaints->count;
        next->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (chartPaints->count == before) {
            state.SkipWithError("the chart was not painted");
            return;
        }
    }
}

} // namespace

BENCHMARK(BM_ChartRedrawRatio2)->Args({382, 123})->Args({1920, 1080});
BENCHMARK(BM_ChartDayStepRatio2)->Args({382, 123})->Args({1920, 1080});
BENCHMARK(BM_ChartFloorRatio2)->Args({382, 123})->Args({1920, 1080});
BENCHMARK(BM_MainWindowNextDayRatio2_1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowNextDayRatio2Shown_1920x1080)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return kvbench::runBenchmarks(argc, argv, "2");
}
