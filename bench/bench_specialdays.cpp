// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/datepicker.h"
#include "specialdays/specialdays.h"
#include "specialdays/specialdayswindow.h"

#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

// Every special day of a century for one person, each day read as the
// forecast reads it; the window and the command line list this at once.
void BM_SpecialDaysCentury(benchmark::State& state)
{
    const kv::Periods periods =
        kv::periods(state.range(0) ? kv::PeriodSet::Precise : kv::PeriodSet::Standard);
    const kv::DateValue birth = kv::dateValue(QDate(1976, 6, 15));
    const QDate from(2000, 1, 1);
    const QDate to = from.addYears(100).addDays(-1);
    for (auto _ : state)
        benchmark::DoNotOptimize(kv::specialDays(birth, from, to, periods));
    state.SetItemsProcessed(state.iterations() * (from.daysTo(to) + 1));
}
BENCHMARK(BM_SpecialDaysCentury)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The words of every listed day of a century, as the table and the files show them.
void BM_SpecialDaysCenturyWords(benchmark::State& state)
{
    const std::vector<kv::SpecialDay> days =
        kv::specialDays(kv::dateValue(QDate(1976, 6, 15)), QDate(2000, 1, 1), QDate(2099, 12, 31),
                        kv::periods(kv::PeriodSet::Standard));
    for (auto _ : state) {
        for (const kv::SpecialDay& day : days)
            benchmark::DoNotOptimize(kv::specialDayText(day));
    }
}
BENCHMARK(BM_SpecialDaysCenturyWords)->Unit(benchmark::kMillisecond);

// One scroll step through a century of listed days: the view moves a page and
// paints it, the cost of scrolling the table with the mouse wheel or the thumb.
void BM_SpecialDaysTableScroll(benchmark::State& state)
{
    const QDate today(2026, 12, 13);
    kv::SpecialDaysWindow window({QStringLiteral("Зарен Ольвин"), kv::dateValue(QDate(1976, 6, 15)),
                                  kv::periods(kv::PeriodSet::Standard), today},
                                 {});
    window.findChild<kv::DatePicker*>(QStringLiteral("toDate"))->setDate(today.addYears(100));
    window.show();
    auto* table = window.findChild<QTableView*>(QStringLiteral("daysTable"));
    QScrollBar* bar = table->verticalScrollBar();
    QImage page(table->viewport()->size(), QImage::Format_RGB32);
    int position = 0;
    for (auto _ : state) {
        position = (position + 4099) % (bar->maximum() + 1);
        bar->setValue(position);
        table->viewport()->render(&page);
    }
    state.counters["rows"] = table->model()->rowCount();
}
BENCHMARK(BM_SpecialDaysTableScroll)->Unit(benchmark::kMillisecond);

} // namespace
