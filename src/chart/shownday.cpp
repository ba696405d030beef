// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "chart/shownday.h"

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

    const CycleDays days = cycleDays(shown.birth, shown.current, periods);
    shown.lived = days.lived;
    shown.dayInCycle = days.day;
    return shown;
}

} // namespace kv
