// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/dateorder.h"

#include <algorithm>

namespace kv {

namespace {

// OrderCount matches the three DateOrder values, and AllOrders lists them in declaration order, so
// AllOrders[i] has index i under indexOf().
constexpr int OrderCount = 3;
constexpr std::array<DateOrder, OrderCount> AllOrders{DateOrder::DayFirst, DateOrder::MonthFirst,
                                                      DateOrder::YearFirst};

// The position of the order in per-order arrays. It relies on the enum's implicit values: DayFirst
// 0, MonthFirst 1, YearFirst 2.
int indexOf(DateOrder order)
{
    return static_cast<int>(order);
}

// The number of digits is kept beside the value because "07" and "7" read alike but readAs needs
// the width: a year must have two or four digits, a day or month at most two.
struct Field {
    int value = 0;
    int digits = 0;
};

// The fields are in the order they stand in the text. slashes is set if any separator run holds a
// '/'; only then may readings() keep a month-first reading beside a day-first one.
struct SplitDate {
    std::array<Field, OrderCount> fields;
    bool slashes = false;
};

// Dots, dashes, slashes, blanks and any other punctuation or symbol count as separators; digits,
// letters, null and control characters do not.
bool isSeparator(QChar c)
{
    return !c.isDigit() && !c.isLetter() && !c.isNull() && c.category() != QChar::Other_Control;
}

// Three runs of digits with short runs of separators between them (and a
// trailing dot or blank, as "1985. 07. 04." has), or yyyyMMdd.
std::optional<SplitDate> splitDate(QStringView text)
{
    text = text.trimmed();
    SplitDate split;
    // Eight ASCII digits with no separator are cut 4+2+2, so "19850704" gives 1985, 7, 4 with
    // widths 4, 2, 2. Only the year-first reading can take a four-digit first field.
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        })) {
        split.fields = {Field{text.first(4).toInt(), 4}, Field{text.sliced(4, 2).toInt(), 2},
                        Field{text.sliced(6, 2).toInt(), 2}};
        return split;
    }
    int count = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        if (count == OrderCount)
            return std::nullopt;
        Field field;
        // The condition admits a fifth digit so that a run like "12345" reaches the width check
        // and rejects the text, rather than being split into two fields.
        while (at < text.size() && text.at(at).isDigit() && field.digits <= 4) {
            field.value = field.value * 10 + text.at(at).digitValue();
            ++field.digits;
            ++at;
        }
        if (field.digits == 0 || field.digits > 4)
            return std::nullopt;
        split.fields[static_cast<size_t>(count++)] = field;
        const qsizetype start = at;
        while (at < text.size() && isSeparator(text.at(at))) {
            if (text.at(at) == QLatin1Char('/'))
                split.slashes = true;
            ++at;
        }
        // Between fields the separator run must be one to three characters (" / " is three). After
        // the last field it may be zero to two, which allows the trailing ". " in "1985. 07. 04.".
        const qsizetype length = at - start;
        const bool last = at == text.size();
        if (at < text.size() && !text.at(at).isDigit())
            return std::nullopt; // a letter: month names are not numbers
        if ((!last && (length == 0 || length > 3)) || (last && length > 2))
            return std::nullopt;
    }
    // Two runs such as "7/1985" are rejected; a fourth run was already rejected at the top of the
    // loop.
    if (count != OrderCount)
        return std::nullopt;
    return split;
}

// The latest year ending in yy whose day and month are not after today.
int twoDigitYear(int yy, int month, int day, QDate today, std::optional<int> stored)
{
    // The stored year wins when it ends in yy and the day exists in it: stored 1976 and "15.06.76"
    // give 1976.
    if (stored && *stored >= 0 && *stored % 100 == yy && QDate(*stored, month, day).isValid())
        return *stored;
    if (!today.isValid()) {
        // Without a day to measure from, as earlier versions read them.
        return QDate(1900 + yy, month, day).isValid() ? 1900 + yy : 2000 + yy;
    }
    // The latest year not after today's that ends in yy. With today in 2026 and yy 76: (26 - 76 +
    // 100) % 100 = 50, so 1976; with yy 26 the result is 2026, pushed back to 1926 if the day is
    // still ahead this year.
    int year = today.year() - ((today.year() % 100 - yy + 100) % 100);
    if (QDate(year, month, day).isValid() && QDate(year, month, day) > today)
        year -= 100;
    // 29 February: back to the latest century year that has it.
    for (int k = 0; k < 5; ++k, year -= 100)
        if (QDate(year, month, day).isValid() && QDate(year, month, day) <= today)
            return year;
    // No year found in five centuries; readAs turns 0 into an invalid date.
    return 0;
}

QDate readAs(const SplitDate& split, DateOrder order, QDate today, std::optional<int> stored)
{
    // Field positions per order: day-first d0 m1 y2, month-first m0 d1 y2, year-first y0 m1 d2.
    int d = 0, m = 1, y = 2;
    if (order == DateOrder::MonthFirst)
        std::swap(d, m);
    else if (order == DateOrder::YearFirst)
        y = 0, m = 1, d = 2;
    const Field& day = split.fields[static_cast<size_t>(d)];
    const Field& month = split.fields[static_cast<size_t>(m)];
    const Field& year = split.fields[static_cast<size_t>(y)];
    if (day.digits > 2 || month.digits > 2 || (year.digits != 2 && year.digits != 4))
        return QDate();
    if (day.value < 1 || day.value > 31 || month.value < 1 || month.value > 12)
        return QDate();
    const int fullYear = year.digits == 4
                             ? year.value
                             : twoDigitYear(year.value, month.value, day.value, today, stored);
    if (fullYear < 1)
        return QDate();
    // Ranges were checked above, but QDate still yields an invalid date for a day the month lacks,
    // such as 31.04.
    return QDate(fullYear, month.value, day.value);
}

// The date in each order, invalid where it cannot be read so.
std::array<QDate, OrderCount> readings(const DateText& date, QDate today)
{
    std::array<QDate, OrderCount> r;
    const std::optional<SplitDate> split = splitDate(date.text);
    // A text that does not split leaves all three readings invalid, so the date votes for no
    // order.
    if (!split)
        return r;
    for (const DateOrder order : AllOrders)
        r[static_cast<size_t>(indexOf(order))] = readAs(*split, order, today, date.year);
    // A stored year that only some readings have rules out the others; one
    // that none has (changed beside the date) says nothing.
    if (date.year && std::any_of(r.begin(), r.end(),
                                 [&](QDate d) { return d.isValid() && d.year() == *date.year; }))
        for (QDate& d : r)
            if (d.isValid() && d.year() != *date.year)
                d = QDate();
    QDate& dayFirst = r[static_cast<size_t>(indexOf(DateOrder::DayFirst))];
    QDate& monthFirst = r[static_cast<size_t>(indexOf(DateOrder::MonthFirst))];
    // Without a slash, "04.07.1985" keeps only 4 July; the 7 April reading is dropped.
    if (!split->slashes && dayFirst.isValid() && monthFirst.isValid())
        monthFirst = QDate();
    return r;
}

// The locale's order, then its order of day and month, then the last.
std::array<DateOrder, OrderCount> localeRanking(const QLocale& locale)
{
    // Only the first unquoted d and M count, so quoted literal text in the format cannot move
    // them. If either is missing, day is taken as before month.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    qsizetype dayAt = -1, monthAt = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('d') && dayAt < 0)
            dayAt = i;
        else if (!quoted && c == QLatin1Char('M') && monthAt < 0)
            monthAt = i;
    }
    const bool monthBeforeDay = monthAt >= 0 && dayAt >= 0 && monthAt < dayAt;
    std::array<DateOrder, OrderCount> ranking{};
    int n = 0;
    // For ja_JP-like yyyy/MM/dd the result is year-first, then month-first, then day-first. The
    // loop below adds exactly the two orders not placed first.
    ranking[static_cast<size_t>(n++)] = dateOrderOf(locale);
    const DateOrder rest[] = {monthBeforeDay ? DateOrder::MonthFirst : DateOrder::DayFirst,
                              monthBeforeDay ? DateOrder::DayFirst : DateOrder::MonthFirst,
                              DateOrder::YearFirst};
    for (const DateOrder order : rest)
        if (order != ranking[0])
            ranking[static_cast<size_t>(n++)] = order;
    return ranking;
}

} // namespace

DateOrder dateOrderOf(const QLocale& locale)
{
    // The first unquoted y, M or d decides; a format with none of them gives day-first.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('y'))
            return DateOrder::YearFirst;
        else if (c == QLatin1Char('M'))
            return DateOrder::MonthFirst;
        else if (c == QLatin1Char('d'))
            return DateOrder::DayFirst;
    }
    return DateOrder::DayFirst;
}

DateOrderChoice chooseDateOrder(const QList<DateText>& dates, const QLocale& locale, QDate today)
{
    std::vector<std::array<QDate, OrderCount>> read;
    read.reserve(static_cast<size_t>(dates.size()));
    // Each date adds one vote to every order it can be read in, so a date that all three orders
    // read leaves the ranking unchanged.
    std::array<int, OrderCount> votes{};
    for (const DateText& date : dates) {
        read.push_back(readings(date, today));
        for (int i = 0; i < OrderCount; ++i)
            votes[static_cast<size_t>(i)] += read.back()[static_cast<size_t>(i)].isValid() ? 1 : 0;
    }
    const std::array<DateOrder, OrderCount> ranking = localeRanking(locale);
    const int most = *std::max_element(votes.begin(), votes.end());
    std::vector<DateOrder> leaders;
    // Tied leaders are collected in locale ranking, so leaders.front() is the locale's favourite
    // among them. With no dates every vote is 0, all three orders lead, and ambiguous stays false.
    for (const DateOrder order : ranking)
        if (votes[static_cast<size_t>(indexOf(order))] == most)
            leaders.push_back(order);

    DateOrderChoice choice;
    choice.order = leaders.front();
    // Ambiguous when some date reads as two different days under leading orders.
    if (most > 0 && leaders.size() > 1)
        choice.ambiguous = std::any_of(read.begin(), read.end(), [&](const auto& r) {
            QDate seen;
            for (const DateOrder order : leaders) {
                const QDate d = r[static_cast<size_t>(indexOf(order))];
                if (!d.isValid())
                    continue;
                if (seen.isValid() && d != seen)
                    return true;
                seen = d;
            }
            return false;
        });
    int n = 0;
    choice.preference[static_cast<size_t>(n++)] = choice.order;
    for (const DateOrder order : ranking)
        if (order != choice.order)
            choice.preference[static_cast<size_t>(n++)] = order;
    return choice;
}

QDate readDateText(const DateText& date, const DateOrderChoice& choice, QDate today)
{
    // Readings are recomputed with the same today used when choosing, so a date resolves exactly
    // as it voted.
    const std::array<QDate, OrderCount> r = readings(date, today);
    for (const DateOrder order : choice.preference)
        if (const QDate d = r[static_cast<size_t>(indexOf(order))]; d.isValid())
            return d;
    return QDate();
}

bool looksLikeDate(QStringView text)
{
    return splitDate(text).has_value();
}

// Any widths count: "0.0.00" and "00000000" are both zero dates.
bool isZeroDate(QStringView text)
{
    const std::optional<SplitDate> split = splitDate(text);
    return split && std::all_of(split->fields.begin(), split->fields.end(),
                                [](const Field& f) { return f.value == 0; });
}

} // namespace kv
