// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/clock.h"
#include "overview/overview.h"
#include "overview/overviewwindow.h"
#include "register/personmodel.h"

#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

// A full register: 255 persons born over a century, so that every face,
// value and special day turns up.
void fillRegister(kv::PersonModel& persons)
{
    const QDate first(1925, 1, 1);
    for (int i = 0; i < 255; ++i)
        persons.append(QStringLiteral("Личность %1").arg(i + 1),
                       kv::dateValue(first.addDays(i * 143)));
}

const QDate Today(2026, 12, 13);

// The rows of the whole register on one date, as the command line prints them.
void BM_OverviewRows(benchmark::State& state)
{
    kv::PersonModel persons;
    fillRegister(persons);
    const std::vector<kv::TFIO> register_ = persons.persons();
    const kv::Periods periods = kv::periods(kv::PeriodSet::Standard);
    for (auto _ : state)
        benchmark::DoNotOptimize(kv::overviewRows(register_, Today, periods));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(register_.size()));
}
BENCHMARK(BM_OverviewRows)->Unit(benchmark::kMillisecond);

// Opening the window over 255 persons until its first picture: built,
// laid out, shown and painted whole. The target is under 100 ms.
void BM_OverviewOpen(benchmark::State& state)
{
    kv::Clock clock;
    clock.setFixedToday(Today);
    kv::PersonModel persons;
    fillRegister(persons);
    for (auto _ : state) {
        kv::OverviewWindow window(persons, clock,
                                  {Today, kv::periods(kv::PeriodSet::Standard), 100, {}});
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
    state.counters["persons"] = persons.count();
}
BENCHMARK(BM_OverviewOpen)->Unit(benchmark::kMillisecond);

// One scroll step through the 255 persons with the table repainted.
void BM_OverviewScroll(benchmark::State& state)
{
    kv::Clock clock;
    clock.setFixedToday(Today);
    kv::PersonModel persons;
    fillRegister(persons);
    kv::OverviewWindow window(persons, clock,
                              {Today, kv::periods(kv::PeriodSet::Standard), -1, {}});
    window.show();
    QTableView* table = window.table();
    QScrollBar* bar = table->verticalScrollBar();
    QImage page(table->viewport()->size(), QImage::Format_RGB32);
    int position = 0;
    for (auto _ : state) {
        position = (position + 37) % (bar->maximum() + 1);
        bar->setValue(position);
        table->viewport()->render(&page);
    }
}
BENCHMARK(BM_OverviewScroll)->Unit(benchmark::kMillisecond);

// A step of the window's date: every row read again and the table repainted.
void BM_OverviewDateStep(benchmark::State& state)
{
    kv::Clock clock;
    clock.setFixedToday(Today);
    kv::PersonModel persons;
    fillRegister(persons);
    kv::OverviewWindow window(persons, clock,
                              {Today, kv::periods(kv::PeriodSet::Standard), -1, {}});
    window.show();
    QTableView* table = window.table();
    QImage page(table->viewport()->size(), QImage::Format_RGB32);
    int step = 1;
    for (auto _ : state) {
        window.stepDays(step);
        step = -step;
        table->viewport()->render(&page);
    }
}
BENCHMARK(BM_OverviewDateStep)->Unit(benchmark::kMillisecond);

} // namespace
