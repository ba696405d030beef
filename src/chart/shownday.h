// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "core/datevalue.h"
#include "core/daystate.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

// The main window's caption for a person: the title, the name and the birth
// date with a two-digit day and month and a four-digit year.
QString mainCaption(const QString& name, QDate birth, const QLocale& locale);

// What the main window's chart publishes for a person on a date.
struct ShownDay {
    DateValue birth = 0;   // as the birth-date picker holds it
    DateValue current = 0; // as the current-date picker holds it
    std::int64_t lived = 0;
    std::array<int, CycleCount> dayInCycle{};
};

// The numbers for a stored birth date on a current date, with the pickers'
// times of day, by the arithmetic the main window's chart publishes.
ShownDay shownDay(DateValue storedBirth, QDate current, const Periods& periods);

} // namespace kv
