// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/dateformat.h"

#include <optional>

namespace kv {

namespace {

// Formats dates for showing and writing, and reads a birth date typed in a locale's short date
// format. fourDigitYearFormat() widens the locale's year field to four digits. dateFromText()
// walks a format field by field, reading day, month and year numbers, matching separators and
// quoted literals against the text, and rejecting any other field. runLength() and readNumber()
// are its helpers for measuring a run of one format letter and reading digits.
constexpr QChar Quote = QLatin1Char('\'');

qsizetype runLength(QStringView s, qsizetype at)
{
    qsizetype end = at;
    // Counts the characters from `at` equal to s[at]: "dd.MM" at 0 gives 2.
    while (end < s.size() && s.at(end) == s.at(at))
        ++end;
    return end - at;
}

// Up to maxDigits decimal digits (of any script) at text[*at]; nullopt when none.
std::optional<int> readNumber(QStringView text, qsizetype* at, int maxDigits, int* digits)
{
    int value = 0;
    *digits = 0;
    // Stops at maxDigits, so "0512" with a limit of 2 reads 5 and leaves *at on "12".
    while (*at < text.size() && *digits < maxDigits && text.at(*at).isDigit()) {
        value = value * 10 + text.at(*at).digitValue();
        ++*at;
        ++*digits;
    }
    return *digits > 0 ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QChar dateSeparator(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The first character that is neither a letter nor a quote: "dd.MM.yy" gives '.'; '.' is also
    // the fallback.
    for (const QChar c : format)
        if (!c.isLetter() && c != QLatin1Char('\''))
            return c;
    return QLatin1Char('.');
}

QString formatDayMonthYear(QDate date, const QLocale& locale)
{
    const QChar sep = dateSeparator(locale);
    // Fields are zero-padded: 5 March 1987 with '/' gives "05/03/1987".
    return QStringLiteral("%1%2%3%4%5")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(sep)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(sep)
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString shownDate(QDate date, Language language)
{
    // The C locale keeps the month abbreviation English whatever the system locale: "5 Mar 1987".
    if (language == Language::English)
        return QLocale::c().toString(date, QStringLiteral("d MMM yyyy"));
    return QLocale::c().toString(date, QStringLiteral("dd.MM.yyyy"));
}

QString writtenDate(QDate date, Language language)
{
    if (language == Language::English)
        return QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
    return QLocale::c().toString(date, QStringLiteral("dd.MM.yyyy"));
}

QString fourDigitYearFormat(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == Quote)
            quoted = !quoted;
        // A y inside quotes is copied as is; outside, the whole run becomes four: "dd.MM.yy" turns
        // into "dd.MM.yyyy".
        if (!quoted && c == QLatin1Char('y')) {
            result += QStringLiteral("yyyy");
            i += runLength(format, i);
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

QDate dateFromText(QStringView text, QStringView format)
{
    std::optional<int> day, month, year;
    bool twoDigitYear = false;
    qsizetype at = 0;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == Quote) {
            // A quoted literal; two quotes stand for one, inside a literal or not.
            QString literal;
            qsizetype end = i + 1;
            // A doubled quote stands for one quote, and the step below skips both.
            if (end < format.size() && format.at(end) == Quote) {
                literal = Quote;
            } else {
                for (; end < format.size(); ++end) {
                    if (format.at(end) != Quote) {
                        literal += format.at(end);
                    } else if (end + 1 < format.size() && format.at(end + 1) == Quote) {
                        literal += Quote;
                        ++end;
                    } else {
                        break;
                    }
                }
            }
            // The text must continue with the literal exactly.
            if (!text.sliced(at).startsWith(literal))
                return QDate();
            at += literal.size();
            i = end + 1;
            continue;
        }
        const qsizetype run = runLength(format, i);
        int digits = 0;
        if (c == QLatin1Char('d') || c == QLatin1Char('M')) {
            // The run length only rules out names; a single d or M still reads up to two digits.
            if (run > 2)
                return QDate(); // a day or month name
            std::optional<int>& field = c == QLatin1Char('d') ? day : month;
            field = readNumber(text, &at, 2, &digits);
            if (!field)
                return QDate();
        } else if (c == QLatin1Char('y')) {
            year = readNumber(text, &at, 4, &digits);
            // Three digits are refused, as are one.
            if (!year || (digits != 2 && digits != 4))
                return QDate();
            twoDigitYear = digits == 2;
        } else if (c.isLetter()) {
            return QDate(); // a field that a birth date does not use
        } else {
            // A separator run must match the text character by character.
            for (qsizetype k = 0; k < run; ++k, ++at)
                if (at >= text.size() || text.at(at) != c)
                    return QDate();
        }
        i += run;
    }
    // Leftover text or a missing field makes the date invalid.
    if (at != text.size() || !day || !month || !year)
        return QDate();
    if (!twoDigitYear)
        return QDate(*year, *month, *day);
    const QDate inThe1900s(1900 + *year, *month, *day);
    // The 1900s are tried first: "12.05.87" gives 1987, while "29.02.00" is invalid in 1900 and
    // becomes 29 February 2000.
    return inThe1900s.isValid() ? inThe1900s : QDate(2000 + *year, *month, *day);
}

} // namespace kv
