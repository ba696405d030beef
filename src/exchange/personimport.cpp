// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/personimport.h"

#include "exchange/csvreader.h"
#include "exchange/importtext.h"
#include "exchange/vcardreader.h"
#include "register/personmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace kv {

using namespace importtext;

// The sum includes duplicates, so it is the "Skipped" figure of the summary.
int ImportResult::skippedTotal() const
{
    int total = 0;
    for (const int count : skipped)
        total += count;
    return total;
}

// This counts persons, not names. Two kept persons sharing one shortened name count twice, and
// names of entries dropped as duplicates are not counted.
int ImportResult::shortenedCount() const
{
    if (shortenedNames.isEmpty())
        return 0;
    int count = 0;
    for (const TFIO& person : persons)
        count += shortenedNames.contains(person.Fio);
    return count;
}

// A line of 0, the default, is counted but not listed. withoutDuplicates passes no line, so
// duplicates never show line numbers.
void ImportResult::skip(SkipReason reason, int line)
{
    ++skipped[static_cast<size_t>(reason)];
    if (line > 0)
        skippedLines[static_cast<size_t>(reason)].push_back(line);
}

// The persons list is empty and all counts are zero, so a failure carries nothing but its text.
ImportResult ImportResult::failure(const QString& error)
{
    ImportResult result;
    result.error = error;
    return result;
}

namespace {

// UTF-16 text (spreadsheets save "Unicode text" so) as UTF-8 bytes; other
// bytes as they are.
QByteArray withoutUtf16(const QByteArray& bytes, bool* ok)
{
    *ok = true;
    // Only a leading FF FE (little-endian) or FE FF (big-endian) marks UTF-16. Other bytes are
    // returned unchanged with ok set to true.
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF"))
        return bytes;
    QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::Stateless);
    // The two mark bytes are sliced off, so the UTF-8 result carries no byte-order mark.
    const QString text = decoder(QByteArrayView(bytes).sliced(2));
    *ok = !decoder.hasError();
    return text.toUtf8();
}

QString words(const char* source)
{
    return QCoreApplication::translate("Exchange", source);
}

QString notReadableText()
{
    return words(
        QT_TRANSLATE_NOOP("Exchange", "Текст файла не читается: в нём ошибка кодировки UTF-8."));
}

// The limit is shown in whole MiB, using integer division.
QString tooLargeText(const QString& path)
{
    return words(QT_TRANSLATE_NOOP("Exchange",
                                   "Файл слишком велик для списка личностей (больше %1 МБ): %2"))
        .arg(MaxImportFileSize / (1024 * 1024))
        .arg(path);
}

} // namespace

ImportResult readPersons(const QByteArray& original, QDate today)
{
    // UTF-16 is converted first because its ASCII characters contain zero bytes, which looksBinary
    // would refuse.
    bool decoded = false;
    const QByteArray bytes = withoutUtf16(original, &decoded);
    if (!decoded)
        return ImportResult::failure(notReadableText());
    // The check works on a copy, because replace modifies in place. A file holding only a UTF-8
    // mark and whitespace counts as empty.
    if (QByteArray(bytes).replace("\xEF\xBB\xBF", "").trimmed().isEmpty())
        return ImportResult::failure(words(QT_TRANSLATE_NOOP("Exchange", "Файл пуст.")));
    if (looksBinary(bytes))
        return ImportResult::failure(words(QT_TRANSLATE_NOOP(
            "Exchange", "Это не vCard и не таблица CSV: в файле двоичные данные.")));
    // A vCard is recognised by its content and read from the bytes as they are; only CSV goes
    // through the charset choice below.
    if (looksLikeVCard(bytes))
        return readVCard(bytes);

    std::optional<QString> text;
    // A UTF-8 mark demands strict UTF-8. Without one, invalid UTF-8, such as windows-1251
    // Cyrillic, falls back to windows-1251.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = decodeUtf8(bytes);
        if (!text)
            return ImportResult::failure(notReadableText());
    } else {
        text = decodeUtf8(bytes);
        if (!text)
            text = decodeWindows1251(bytes);
    }
    // text is always set here, because the windows-1251 fallback cannot fail.
    return readCsv(*text, today);
}

ImportResult readPersonsFile(const QString& path, QDate today)
{
    // The checks run in order: existence, regular file, size, opening, then reading. The first one
    // to fail decides the message.
    const QFileInfo info(path);
    if (!info.exists())
        return ImportResult::failure(
            words(QT_TRANSLATE_NOOP("Exchange", "Файл «%1» не найден.")).arg(path));
    if (!info.isFile())
        return ImportResult::failure(
            words(QT_TRANSLATE_NOOP("Exchange", "Это не файл: %1")).arg(path));
    if (info.size() > MaxImportFileSize)
        return ImportResult::failure(tooLargeText(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportResult::failure(
            words(QT_TRANSLATE_NOOP("Exchange", "Не удалось открыть файл: %1")).arg(path));
    // A file that grows while it is read is still held to the limit.
    const QByteArray bytes = file.read(MaxImportFileSize + 1);
    // Reading one byte past the limit shows whether the file grew beyond it after the size check
    // above.
    if (bytes.size() > MaxImportFileSize)
        return ImportResult::failure(tooLargeText(path));
    if (file.error() != QFileDevice::NoError)
        return ImportResult::failure(
            words(QT_TRANSLATE_NOOP("Exchange", "Не удалось прочитать файл: %1")).arg(path));
    return readPersons(bytes, today);
}

// A failed read passes through untouched. The register is seeded first, then each kept person is
// added to the set, so a later identical entry in the same file is also skipped.
ImportResult withoutDuplicates(ImportResult read, const std::vector<TFIO>& registered)
{
    if (!read.ok())
        return read;
    // The key is the exact name plus the Julian day of the birth date. Case and spacing matter,
    // and the newline keeps the name apart from the number.
    auto key = [](const TFIO& person) {
        return person.Fio + QLatin1Char('\n') +
               QString::number(dateOf(person.BirthDate).toJulianDay());
    };
    QSet<QString> seen;
    for (const TFIO& person : registered)
        seen.insert(key(person));
    // Kept persons stay in file order.
    std::vector<TFIO> fresh;
    for (TFIO& person : read.persons) {
        if (seen.contains(key(person))) {
            read.skip(SkipReason::Duplicate);
            continue;
        }
        seen.insert(key(person));
        fresh.push_back(std::move(person));
    }
    read.persons = std::move(fresh);
    return read;
}

// This does the same as the dialog path, but with no fits check and no message.
ImportResult importPersons(PersonModel& model, const QString& path, QDate today)
{
    return addPersons(model, readPersonsFile(path, today));
}

// The deduplication runs again against the model as it is now, so a result read earlier cannot add
// someone appended since. A failure returns before the model is touched.
ImportResult addPersons(PersonModel& model, ImportResult read)
{
    ImportResult result = withoutDuplicates(std::move(read), model.persons());
    if (!result.ok())
        return result;
    for (const TFIO& person : result.persons)
        model.append(person.Fio, person.BirthDate);
    return result;
}

QString nothingAddedText()
{
    return words(QT_TRANSLATE_NOOP("Exchange", "Ничего не добавлено."));
}

// For example, three persons added with two duplicates gives "Added: 3. Skipped: 2."
QString importSummary(const ImportResult& result)
{
    return words(QT_TRANSLATE_NOOP("Exchange", "Добавлено: %1. Пропущено: %2."))
        .arg(result.persons.size())
        .arg(result.skippedTotal());
}

QStringList importSkipLines(const ImportResult& result)
{
    struct Reason {
        SkipReason reason;
        const char* text;
    };
    // The reasons about dates together, before those about whole entries.
    static const std::array<Reason, SkipReasonCount> reasons{{
        {SkipReason::NoBirthday, QT_TRANSLATE_NOOP("Exchange", "без даты рождения")},
        {SkipReason::NoYear, QT_TRANSLATE_NOOP("Exchange", "без года рождения")},
        {SkipReason::NoSuchDate, QT_TRANSLATE_NOOP("Exchange", "несуществующая дата")},
        {SkipReason::BadDate, QT_TRANSLATE_NOOP("Exchange", "дата не читается")},
        {SkipReason::Duplicate, QT_TRANSLATE_NOOP("Exchange", "уже в списке")},
        {SkipReason::Unreadable, QT_TRANSLATE_NOOP("Exchange", "не удалось прочитать")},
    }};
    // With twelve recorded lines, the first ten are listed and then "…", so the list has eleven
    // items and uses the plural word.
    constexpr size_t ShownLines = 10;
    QStringList lines;
    for (const auto& [reason, text] : reasons) {
        const auto i = static_cast<size_t>(reason);
        const int count = result.skipped[i];
        if (count == 0)
            continue;
        QString line = QStringLiteral("%1: %2").arg(words(text)).arg(count);
        const std::vector<int>& at = result.skippedLines[i];
        if (!at.empty()) {
            QStringList numbers;
            for (size_t k = 0; k < std::min(ShownLines, at.size()); ++k)
                numbers << QString::number(at[k]);
            if (at.size() > ShownLines)
                numbers << QStringLiteral("…");
            line += QStringLiteral(" (%1 %2)")
                        .arg(numbers.size() == 1 ? words(QT_TRANSLATE_NOOP("Exchange", "строка"))
                                                 : words(QT_TRANSLATE_NOOP("Exchange", "строки")),
                             numbers.join(QStringLiteral(", ")));
        }
        lines << line;
    }
    // The notes about shortened names and the guessed date order come after all the per-reason
    // lines.
    if (const int shortened = result.shortenedCount(); shortened > 0)
        lines << words(QT_TRANSLATE_NOOP("Exchange", "Имён сокращено до 20 знаков: %1"))
                     .arg(shortened);
    if (result.dateOrderGuessed)
        lines << words(QT_TRANSLATE_NOOP("Exchange",
                                         "По датам файла не понять, что в них раньше, день или "
                                         "месяц: прочитано, как в региональных настройках."));
    return lines;
}

// This is the dialog's two-part report joined into one text: the error plus "nothing added", or
// the summary followed by the skip lines.
QString importReport(const ImportResult& result)
{
    if (!result.ok())
        return result.error + u'\n' + nothingAddedText();
    QStringList lines{importSummary(result)};
    lines << importSkipLines(result);
    return lines.join(QLatin1Char('\n'));
}

} // namespace kv
