// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/language.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace kv {

// The locale's date separator, taken from its short date format.
QChar dateSeparator(const QLocale& locale);

// Day and month with two digits and the year with four, joined by the
// locale's date separator (15.06.1976 under Russian settings).
QString formatDayMonthYear(QDate date, const QLocale& locale);

// The locale's short date format with its year widened to four digits
// (M/d/yy becomes M/d/yyyy): a two-digit year cannot tell 1900 from 2000.
QString fourDigitYearFormat(const QLocale& locale);

// Reads text laid out by a format made of d, dd, M, MM, y-runs and literal
// characters (quoted or not). Day and month take one or two digits, the year
// four or two; a two-digit year is of the 1900s unless the day exists only in
// the 2000s (29.02.00). An invalid date when the text does not fit the format
// or the format holds other fields (month or day names).
QDate dateFromText(QStringView text, QStringView format);

// Dates whose form the program chose itself (not those whose pattern is
// fixed) follow the interface language, not the regional settings, so that
// no reader mistakes the day for the month. In windows: dd.MM.yyyy in
// Russian, «4 Jul 1985» in English.
QString shownDate(QDate date, Language language = currentLanguage());
// In files and on the command line: dd.MM.yyyy in Russian, yyyy-MM-dd in
// English.
QString writtenDate(QDate date, Language language = currentLanguage());

} // namespace kv
