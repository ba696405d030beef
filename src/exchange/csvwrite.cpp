// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/csvwrite.h"

#include "core/savefile.h"

#include <QCoreApplication>

namespace kv {

namespace {

constexpr QChar Guard = QLatin1Char('\'');

bool startsFormula(QChar c)
{
    // Tab and CR count as formula starts too, so any text beginning with them gets the apostrophe.
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// An integer or decimal a spreadsheet reads as a number, never as a formula.
bool isPlainNumber(QStringView value)
{
    // A sign, at least one ASCII digit, then optionally a point or comma with at least one more
    // digit, and nothing after: "-12,5" passes, while "-", "1." and "+1e5" do not.
    qsizetype i = 0;
    if (i < value.size() && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+')))
        ++i;
    const qsizetype digitsFrom = i;
    while (i < value.size() && value[i].isDigit() && value[i].unicode() < 128)
        ++i;
    if (i == digitsFrom)
        return false;
    if (i < value.size() && (value[i] == QLatin1Char('.') || value[i] == QLatin1Char(','))) {
        const qsizetype fractionFrom = ++i;
        while (i < value.size() && value[i].isDigit() && value[i].unicode() < 128)
            ++i;
        if (i == fractionFrom)
            return false;
    }
    return i == value.size();
}

// The apostrophes before the first other character, and that character.
qsizetype leadingGuards(QStringView value)
{
    // The returned count is also the index of the first other character: "''=x" gives 2.
    qsizetype i = 0;
    while (i < value.size() && value[i] == Guard)
        ++i;
    return i;
}

} // namespace

bool csvNeedsGuard(QStringView value)
{
    // Apostrophes already in front count, so that such a name also reads back
    // as it was: only the one apostrophe added here is taken off.
    const qsizetype i = leadingGuards(value);
    // "-5" stays bare because it is a plain number, while "-5a" and "'=x" get a guard. A value of
    // only apostrophes needs none.
    return i < value.size() && startsFormula(value[i]) && !isPlainNumber(value);
}

QString csvUnguarded(const QString& field)
{
    const qsizetype i = leadingGuards(field);
    // Only one apostrophe is removed, so "''=x" reads back as "'=x", the value csvField() guarded.
    // "'abc" is left whole because 'a' starts no formula.
    if (i > 0 && i < field.size() && startsFormula(field[i]))
        return field.mid(1);
    return field;
}

QString csvField(const QString& text)
{
    const bool guarded = csvNeedsGuard(text);
    const QString value = guarded ? Guard + text : text;
    // Blanks are checked on the guarded value, after any apostrophe is added.
    const bool blankEnd = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    const bool special = value.contains(CsvSeparator) || value.contains(QLatin1Char(',')) ||
                         value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n')) ||
                         value.contains(QLatin1Char('\r'));
    // A guarded value is always quoted, so its apostrophe sits inside the quotes.
    if (!guarded && !blankEnd && !special)
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields)
        written << csvField(field);
    return written.join(CsvSeparator);
}

QByteArray csvDocument(const QList<QStringList>& rows, CsvTarget target)
{
    const QLatin1String end =
        target == CsvTarget::File ? QLatin1String("\r\n") : QLatin1String("\n");
    QString text;
    for (const QStringList& row : rows)
        text += csvLine(row) + end;
    // The UTF-8 byte-order mark, written only to files.
    QByteArray bytes = target == CsvTarget::File ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason;
    // The reason from saveAtomically() becomes the second line of the error message.
    if (saveAtomically(path, bytes, &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("Exchange", "Не удалось записать файл: %1\n%2")
                     .arg(path, reason);
    return false;
}

} // namespace kv
