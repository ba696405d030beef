// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The tests' main window stand-in, on the real chart renderer and face rule.
#include "fakeprinthost.h"
#include "main/appsetup.h"
#include "main/mainprinthost.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "print/monthcomposer.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Drawing needs a GUI application; the benchmark main makes one, this covers a
// main without it.
void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "kvental_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kv::prepareProcess();
    static auto app = std::make_unique<QApplication>(argc, argv);
    kv::setupApplication(*app);
}

// A whole month page of March 2026 (31 days), composed again and again.
void composeMarch(benchmark::State& state, kv::PrintHost& host)
{
    kv::MonthPageComposer composer(host);
    QImage page;
    const kv::MonthPageComposer::Request request{2026, 3, QStringLiteral("Месяц Март")};
    for (auto _ : state) {
        composer.compose(page, request, {});
        benchmark::DoNotOptimize(page.constBits());
    }
}

} // namespace

// A whole 31-day month page: 31 day renders with their faces, the grid, the
// band render and the titles, pending events processed between days as in use.
static void BM_ComposeMonthPage(benchmark::State& state)
{
    ensureApplication();
    kvtest::FakeHost host;
    composeMarch(state, host);
}
BENCHMARK(BM_ComposeMonthPage)->Unit(benchmark::kMillisecond);

// The same through the real main window, shown, as the print command drives it.
static void BM_ComposeMonthPageMainWindow(benchmark::State& state)
{
    ensureApplication();
    kvtest::MainWindowFixture main(QByteArray(), QDate(2026, 6, 15));
    main.form->show();
    QCoreApplication::processEvents();
    kv::MainPrintHost host(*main.form);
    composeMarch(state, host);
}
BENCHMARK(BM_ComposeMonthPageMainWindow)->Unit(benchmark::kMillisecond);
