// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

// Numeric dates whose field order is not written down: files from other
// programs and from earlier versions under other regional settings. A date
// alone cannot tell 04/07/1985 in London from 04/07/1985 in New York, so the
// order of a file is decided from all its dates together.
namespace kv {

enum class DateOrder { DayFirst, MonthFirst, YearFirst };

// The order of the locale's short date format (ru_RU day first, en_US month
// first, ja_JP year first).
DateOrder dateOrderOf(const QLocale& locale);

// One date text of a file, with the year stored beside it when there is one
// (the settings file's Birth_year keys).
struct DateText {
    QString text;
    std::optional<int> year;
};

// The order a file's dates are read in. Orders in preference are tried in
// turn for a date that cannot be read in order (a file with dates of two
// programs).
struct DateOrderChoice {
    DateOrder order = DateOrder::DayFirst;
    // Every date that the choice matters for could be read in another order
    // as well: the order came from the locale alone.
    bool ambiguous = false;
    std::array<DateOrder, 3> preference{DateOrder::DayFirst, DateOrder::MonthFirst,
                                        DateOrder::YearFirst};
};

// Decides the order from all dates of a file. Three numbers with any
// separators (. / - and blanks), a four-digit year where it stands, or
// yyyyMMdd. A date read in one order only (a field over 12, a four-digit
// year first or last, a day the month does not have, or a stored year that
// one reading alone has) votes for that order; the order most dates allow
// wins. A date with dots or dashes that reads as day or month first is taken
// as day first: no program writes month first with them. Ties go to the
// locale's order, then to the locale's order of month and day.
//
// A two-digit year is the latest such year not after today; without a valid
// today, the stored year when it ends in those digits, else of the 1900s.
DateOrderChoice chooseDateOrder(const QList<DateText>& dates, const QLocale& locale, QDate today);

// The date in the order chosen, or in the first order of the preference that
// reads it; invalid when none does.
QDate readDateText(const DateText& date, const DateOrderChoice& choice, QDate today);

// Three numbers written as a date is (whether or not they make one).
bool looksLikeDate(QStringView text);

// Three numeric fields that are all zero: what Outlook writes for "no date"
// (0.0.00, 0/0/00).
bool isZeroDate(QStringView text);

} // namespace kv
