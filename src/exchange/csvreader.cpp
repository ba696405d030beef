// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/csvreader.h"

#include "exchange/importtext.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace kv {

using namespace importtext;

namespace {

struct Record {
    QStringList fields;
    int line = 0;         // where the record starts
    bool complete = true; // false when a quote is left open at the end of the text
};

// The separator that occurs most often in the first line, outside quotes.
QChar detectSeparator(QStringView text)
{
    int semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char(','))
            ++commas;
        else if (c == QLatin1Char('\t'))
            ++tabs;
    }
    if (commas > semicolons && commas >= tabs)
        return QLatin1Char(',');
    if (tabs > semicolons && tabs > commas)
        return QLatin1Char('\t');
    return QLatin1Char(';');
}

// Records as spreadsheets write them: a quoted field may hold separators,
// doubled quotes and line breaks; blanks around a field that is not quoted
// do not count.
std::vector<Record> parseRecords(QStringView text, QChar separator)
{
    std::vector<Record> records;
    Record record{{}, 1, true};
    QString field;
    bool quoted = false;    // inside quotes
    bool wasQuoted = false; // the current field had quotes
    int line = 1;
    auto endField = [&] {
        record.fields << (wasQuoted ? field : field.trimmed());
        field.clear();
        wasQuoted = false;
    };
    auto endRecord = [&] {
        endField();
        records.push_back(std::move(record));
        record = Record{{}, line, true};
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < size && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            // Blanks before an opening quote do not belong to the field.
            if (!wasQuoted)
                field = field.trimmed();
            quoted = wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++line;
            endRecord();
        } else {
            field += c;
        }
    }
    if (quoted)
        record.complete = false;
    if (quoted || !field.isEmpty() || wasQuoted || !record.fields.isEmpty())
        endRecord();
    return records;
}

bool isEmpty(const Record& record)
{
    for (const QString& field : record.fields)
        if (!field.trimmed().isEmpty())
            return false;
    return true;
}

QString headerKey(const QString& field)
{
    return field.simplified().toCaseFolded();
}

struct Columns {
    int name = -1;   // the whole name
    int given = -1;  // given name
    int family = -1; // family name
    int birthday = -1;

    bool usable() const { return birthday >= 0 && (name >= 0 || given >= 0 || family >= 0); }
};

bool oneOf(const QString& key, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        if (key == QString::fromUtf16(name))
            return true;
    return false;
}

Columns headerColumns(const QStringList& fields)
{
    QStringList keys;
    for (const QString& field : fields)
        keys << headerKey(field);
    const bool hasFamily = std::any_of(keys.begin(), keys.end(), [](const QString& key) {
        return oneOf(key, {u"фамилия", u"family name", u"last name", u"surname"});
    });
    Columns columns;
    auto take = [](int& column, int i) {
        if (column < 0)
            column = i;
    };
    for (int i = 0; i < keys.size(); ++i) {
        const QString& key = keys[i];
        if (oneOf(key, {u"name", u"full name", u"фио", u"ф.и.о.", u"ф. и. о."}) ||
            (key == QStringLiteral("имя") && !hasFamily))
            take(columns.name, i);
        else if (oneOf(key, {u"first name", u"given name"}) || key == QStringLiteral("имя"))
            take(columns.given, i);
        else if (oneOf(key, {u"фамилия", u"family name", u"last name", u"surname"}))
            take(columns.family, i);
        else if (oneOf(key, {u"дата рождения", u"день рождения", u"birthday", u"birth date",
                             u"birthdate", u"date of birth"}))
            take(columns.birthday, i);
    }
    return columns;
}

QString field(const Record& record, int column)
{
    return column >= 0 && column < record.fields.size() ? record.fields[column] : QString();
}

void takeRecord(const Record& record, const Columns& columns, ImportResult& result)
{
    if (!record.complete || record.fields.size() <= columns.birthday) {
        result.skip(SkipReason::Unreadable, record.line);
        return;
    }
    const QString date = field(record, columns.birthday);
    if (date.trimmed().isEmpty()) {
        result.skip(SkipReason::NoBirthday);
        return;
    }
    const Birthday birthday = parseBirthday(date);
    if (birthday.state == Birthday::NoYear) {
        result.skip(SkipReason::NoYear);
        return;
    }
    if (birthday.state != Birthday::Valid) {
        result.skip(SkipReason::Unreadable, record.line);
        return;
    }
    QString name = field(record, columns.name);
    if (name.trimmed().isEmpty()) {
        QStringList parts;
        for (const int column : {columns.given, columns.family})
            if (const QString part = field(record, column).trimmed(); !part.isEmpty())
                parts << part;
        name = parts.join(QLatin1Char(' '));
    }
    name = registerName(name);
    if (name.isEmpty()) {
        result.skip(SkipReason::Unreadable, record.line);
        return;
    }
    result.persons.push_back(TFIO{dateValue(birthday.date), name});
}

} // namespace

ImportResult readCsv(const QString& text)
{
    QStringView body(text);
    if (body.startsWith(QChar(0xFEFF)))
        body = body.sliced(1);
    // Excel's first line "sep=;" names the separator.
    QChar separator;
    int skippedLines = 0;
    if (body.startsWith(QLatin1String("sep="), Qt::CaseInsensitive) && body.size() > 4 &&
        (body.size() == 5 || body[5] == QLatin1Char('\r') || body[5] == QLatin1Char('\n'))) {
        separator = body[4];
        const qsizetype end = body.indexOf(QLatin1Char('\n'));
        body = end < 0 ? QStringView() : body.sliced(end + 1);
        skippedLines = 1;
    } else {
        separator = detectSeparator(body);
    }

    std::vector<Record> records = parseRecords(body, separator);
    for (Record& record : records)
        record.line += skippedLines;
    auto first = std::find_if(records.begin(), records.end(),
                              [](const Record& record) { return !isEmpty(record); });
    if (first == records.end())
        return ImportResult::failure(
            QCoreApplication::translate("Exchange", "В файле нет ни одной строки с данными."));

    Columns columns = headerColumns(first->fields);
    if (columns.usable()) {
        ++first;
    } else if (first->fields.size() >= 2 &&
               parseBirthday(first->fields[1]).state != Birthday::Unreadable) {
        columns = Columns{0, -1, -1, 1};
    } else {
        return ImportResult::failure(QCoreApplication::translate(
            "Exchange", "Файл не похож ни на vCard, ни на таблицу со столбцами "
                        "«Имя» и «Дата рождения»."));
    }

    ImportResult result;
    for (auto record = first; record != records.end(); ++record)
        if (!isEmpty(*record))
            takeRecord(*record, columns, result);
    return result;
}

} // namespace kv
