#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace kv {

// The locale's date separator, taken from its short date format.
QChar dateSeparator(const QLocale& locale);

// Day and month with two digits and the year with four, joined by the
// locale's date separator (15.06.1976 under Russian settings).
QString formatDayMonthYear(QDate date, const QLocale& locale);

} // namespace kv
