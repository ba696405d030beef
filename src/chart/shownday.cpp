// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "chart/shownday.h"

#include "chart/chartrenderer.h"
#include "core/appinfo.h"
#include "core/dateformat.h"
#include "core/language.h"

#include <QCoreApplication>

namespace kv {

QString mainCaption(const QString& name, QDate birth, const QLocale& locale)
{
    // The Russian title's two blanks are its own; another language words the line.
    return fillIn(QCoreApplication::translate("Kvental", "%1  %2 (%3)",
                                              "the main window's title: program, name, birth date"),
                  {appTitle(), name, formatDayMonthYear(birth, locale)});
}

ShownDay shownDay(DateValue storedBirth, QDate current, const Periods& periods)
{
    ShownDay shown;
    shown.birth = pickerBirth(storedBirth);
    shown.current = dateValue(current, timeOfDay(CurrentPickerInitial));

    // A render without pictures: the numbers come from the very code that
    // draws the main window's chart.
    ChartInput in;
    in.periods = periods;
    in.birth = shown.birth;
    in.current = shown.current;
    const ChartOutput out = ChartRenderer().render(in);
    shown.lived = out.daysLived;
    shown.dayInCycle = out.dayInCycle;
    return shown;
}

} // namespace kv
