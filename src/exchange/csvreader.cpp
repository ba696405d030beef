// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/csvreader.h"

#include "core/dateorder.h"
#include "exchange/csvwrite.h"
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
        // Without the apostrophe that kept a spreadsheet from taking text
        // for a formula (see csvField()).
        record.fields << csvUnguarded(wasQuoted ? field : field.trimmed());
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
    int middle = -1; // middle name (patronymic)
    int family = -1; // family name
    int birthday = -1;
    // The birthday in three columns (Thunderbird).
    int birthYear = -1;
    int birthMonth = -1;
    int birthDay = -1;

    bool split() const { return birthYear >= 0 && birthMonth >= 0 && birthDay >= 0; }
    bool usable() const
    {
        return (birthday >= 0 || split()) && (name >= 0 || given >= 0 || family >= 0);
    }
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
        if (oneOf(key, {u"name", u"full name", u"display name", u"фио", u"ф.и.о.", u"ф. и. о."}) ||
            (key == QStringLiteral("имя") && !hasFamily))
            take(columns.name, i);
        else if (oneOf(key, {u"first name", u"given name"}) || key == QStringLiteral("имя"))
            take(columns.given, i);
        else if (oneOf(key, {u"middle name", u"additional name", u"отчество"}))
            take(columns.middle, i);
        else if (oneOf(key, {u"фамилия", u"family name", u"last name", u"surname"}))
            take(columns.family, i);
        else if (oneOf(key, {u"дата рождения", u"день рождения", u"birthday", u"birth date",
                             u"birthdate", u"date of birth"}))
            take(columns.birthday, i);
        else if (oneOf(key, {u"birth year", u"год рождения"}))
            take(columns.birthYear, i);
        else if (oneOf(key, {u"birth month", u"месяц рождения"}))
            take(columns.birthMonth, i);
        else if (oneOf(key, {u"birth day", u"число рождения"}))
            take(columns.birthDay, i);
    }
    return columns;
}

QString field(const Record& record, int column)
{
    return column >= 0 && column < record.fields.size() ? record.fields[column] : QString();
}

// The date of a birthday field without a time of day (1985-03-04T00:00:00,
// Excel's 3/4/1985 0:00).
QString dateOnly(const QString& text)
{
    QString date = text.trimmed();
    if (const qsizetype t = date.indexOf(QLatin1Char('T')); t > 0)
        date.truncate(t);
    else if (const qsizetype blank = date.indexOf(QLatin1Char(' '));
             blank > 0 && date.indexOf(QLatin1Char(':'), blank) > 0)
        date.truncate(blank);
    return date;
}

// A birthday of the program's years (the date controls show 100 … 9999).
bool usableYear(QDate date)
{
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

// How the dates of a file are read: its order of day and month, decided from
// all of them, and today for two-digit years.
struct DateReading {
    DateOrderChoice order;
    QDate today;
};

// What a birthday field holds.
struct FieldDate {
    std::optional<SkipReason> skip;
    QDate date;
};

FieldDate birthdayOf(const QString& text, const DateReading& reading)
{
    const QString date = dateOnly(text);
    if (date.isEmpty() || isZeroDate(date))
        return {SkipReason::NoBirthday, {}};
    if (const QDate read = readDateText({date, std::nullopt}, reading.order, reading.today);
        usableYear(read))
        return {std::nullopt, read};
    const Birthday birthday = parseBirthday(date);
    if (birthday.state == Birthday::NoYear)
        return {SkipReason::NoYear, {}};
    if (birthday.state == Birthday::Valid)
        return {std::nullopt, birthday.date};
    return {looksLikeDate(date) ? SkipReason::NoSuchDate : SkipReason::BadDate, {}};
}

// Year, month and day in columns of their own; an empty year is a birthday
// without one.
FieldDate splitBirthdayOf(const Record& record, const Columns& columns)
{
    const QString texts[] = {field(record, columns.birthYear).trimmed(),
                             field(record, columns.birthMonth).trimmed(),
                             field(record, columns.birthDay).trimmed()};
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (texts[i].isEmpty())
            continue;
        bool ok = false;
        numbers[i] = texts[i].toInt(&ok);
        if (!ok || texts[i].size() > 4)
            return {SkipReason::BadDate, {}};
    }
    const auto [year, month, day] = numbers;
    if (month == 0 || day == 0)
        return {SkipReason::NoBirthday, {}};
    if (year == 0)
        return {QDate(2000, month, day).isValid() ? SkipReason::NoYear : SkipReason::NoSuchDate,
                {}};
    const QDate date(year, month, day);
    if (!usableYear(date))
        return {SkipReason::NoSuchDate, {}};
    return {std::nullopt, date};
}

// The name from its columns: the whole name, else given, middle and family
// name; the middle name only when all of it fits into a register name.
QString nameOf(const Record& record, const Columns& columns)
{
    const QString name = field(record, columns.name);
    const QString given = field(record, columns.given).trimmed();
    const QString middle = field(record, columns.middle).trimmed();
    const QString family = field(record, columns.family).trimmed();
    const auto joined = [](const QStringList& parts) {
        QStringList present;
        for (const QString& part : parts)
            if (!part.isEmpty())
                present << part;
        return present.join(QLatin1Char(' '));
    };
    const QString givenFamily = joined({given, family});
    // A whole name too long for the register gives way to the given and
    // family name, which say more than its first twenty characters.
    if (!name.trimmed().isEmpty())
        return fitsRegister(name) || givenFamily.isEmpty() ? name : givenFamily;
    const QString whole = joined({given, middle, family});
    return fitsRegister(whole) ? whole : givenFamily;
}

void takeRecord(const Record& record, const Columns& columns, const DateReading& reading,
                ImportResult& result)
{
    const int lastColumn = columns.split()
                               ? std::max({columns.birthYear, columns.birthMonth, columns.birthDay})
                               : columns.birthday;
    if (!record.complete || record.fields.size() <= lastColumn) {
        result.skip(SkipReason::Unreadable, record.line);
        return;
    }
    const FieldDate birthday = columns.birthday >= 0
                                   ? birthdayOf(field(record, columns.birthday), reading)
                                   : splitBirthdayOf(record, columns);
    if (birthday.skip) {
        // Entries without a birthday are common in address books; their lines say nothing.
        const bool named =
            *birthday.skip == SkipReason::NoSuchDate || *birthday.skip == SkipReason::BadDate;
        result.skip(*birthday.skip, named ? record.line : 0);
        return;
    }
    bool shortened = false;
    const QString name = registerName(nameOf(record, columns), &shortened);
    if (name.isEmpty()) {
        result.skip(SkipReason::Unreadable, record.line);
        return;
    }
    if (shortened)
        result.shortenedNames.insert(name);
    result.persons.push_back(TFIO{dateValue(birthday.date), name});
}

} // namespace

ImportResult readCsv(const QString& text, QDate today, const QLocale& locale)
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
               (looksLikeDate(dateOnly(first->fields[1])) ||
                parseBirthday(first->fields[1]).state != Birthday::Unreadable)) {
        columns = Columns{};
        columns.name = 0;
        columns.birthday = 1;
    } else {
        return ImportResult::failure(QCoreApplication::translate(
            "Exchange", "Файл не похож ни на vCard, ни на таблицу со столбцами "
                        "«Имя» и «Дата рождения»."));
    }

    // The order of day and month is the file's: decided from all its dates.
    QList<DateText> dates;
    if (columns.birthday >= 0)
        for (auto record = first; record != records.end(); ++record)
            if (const QString date = dateOnly(field(*record, columns.birthday)); !date.isEmpty())
                dates.push_back({date, std::nullopt});
    const DateReading reading{chooseDateOrder(dates, locale, today), today};

    ImportResult result;
    result.dateOrderGuessed = reading.order.ambiguous;
    for (auto record = first; record != records.end(); ++record)
        if (!isEmpty(*record))
            takeRecord(*record, columns, reading, result);
    return result;
}

} // namespace kv
