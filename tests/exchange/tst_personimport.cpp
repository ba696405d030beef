// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "languagescope.h"

#include "exchangetools.h"
#include "inifile.h"

#include "exchange/importtext.h"
#include "exchange/personimport.h"
#include "register/personmodel.h"

#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace exchangetest;

class TestPersonImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs input text with the state parseBirthday must report and the date it must
    // give; every row whose state is not Valid expects an invalid QDate.
    void parsesBirthdays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<QDate>("date");
        // The enum values are held as plain ints so the data table can carry them, and
        // parsesBirthdays casts the returned state the same way before comparing.
        const int valid = importtext::Birthday::Valid;
        const int noYear = importtext::Birthday::NoYear;
        const int unreadable = importtext::Birthday::Unreadable;
        QTest::newRow("ISO") << "1985-03-04" << valid << QDate(1985, 3, 4);
        QTest::newRow("basic") << "19850304" << valid << QDate(1985, 3, 4);
        // The offset does not move the day: 23:59:59 at +03:00 is already the next day in UTC, yet
        // the row expects 4 March, the date as written.
        QTest::newRow("with a time") << "1985-03-04T23:59:59+03:00" << valid << QDate(1985, 3, 4);
        QTest::newRow("basic with a time") << "19850304T102200Z" << valid << QDate(1985, 3, 4);
        QTest::newRow("dotted") << "04.03.1985" << valid << QDate(1985, 3, 4);
        QTest::newRow("dotted, one digit") << "4.3.1985" << valid << QDate(1985, 3, 4);
        // Surrounding blanks and a midnight time, the shape a spreadsheet cell gives, must still
        // yield the date.
        QTest::newRow("spreadsheet time") << " 04.03.1985 0:00:00 " << valid << QDate(1985, 3, 4);
        QTest::newRow("leap day") << "2000-02-29" << valid << QDate(2000, 2, 29);
        // Year 100 is the lowest accepted year; the row for 0099-12-31, one day earlier, must come
        // back Unreadable.
        QTest::newRow("lowest year") << "0100-01-01" << valid << QDate(100, 1, 1);
        // Year-less forms give NoYear with no date, so the caller can count them apart from text
        // it could not read.
        QTest::newRow("no year") << "--0304" << noYear << QDate();
        QTest::newRow("no year, dashes") << "--03-04" << noYear << QDate();
        QTest::newRow("day only") << "---04" << noYear << QDate();
        QTest::newRow("dotted, no year") << "04.03" << noYear << QDate();
        // February 31 exists in no year, so a year-less day that can never occur is Unreadable
        // rather than NoYear; 1990-02-29 fails for the same reason, since 1990 is not a leap year.
        QTest::newRow("no year, no such day") << "--0231" << unreadable << QDate();
        QTest::newRow("no such day") << "1990-02-29" << unreadable << QDate();
        QTest::newRow("month only") << "1985-03" << unreadable << QDate();
        // A two-digit year is not widened to a century; the whole value is refused.
        QTest::newRow("two-digit year") << "04.03.85" << unreadable << QDate();
        QTest::newRow("year below the controls'") << "0099-12-31" << unreadable << QDate();
        QTest::newRow("time only") << "T102200" << unreadable << QDate();
        QTest::newRow("words") << "circa 1800" << unreadable << QDate();
        // Only ASCII digits count as digits, so the same date in other digits is refused.
        QTest::newRow("other digits") << "١٩٨٥-٠٣-٠٤" << unreadable << QDate();
    }
    void parsesBirthdays()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(QDate, date);
        const importtext::Birthday birthday = importtext::parseBirthday(text);
        QCOMPARE(static_cast<int>(birthday.state), state);
        QCOMPARE(birthday.date, date);
    }

    void refusesFilesItCannotRead()
    {
        // Outside a LanguageScope these messages are expected in Russian; a missing path and a
        // directory each get their own message.
        QTemporaryDir dir;
        QCOMPARE(readPersonsFile(dir.filePath("missing.vcf")).error,
                 QStringLiteral("Файл «%1» не найден.").arg(dir.filePath("missing.vcf")));
        QCOMPARE(readPersonsFile(dir.path()).error, QStringLiteral("Это не файл: ") + dir.path());

        // Refused by its size before any of it is read: the file is sparse.
        const QString huge = dir.filePath("huge.csv");
        {
            // The inner braces close the file before readPersonsFile opens it; resizing to 300 MB
            // puts it well over the 64 MB limit that the message names.
            QFile file(huge);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("Имя;Дата рождения\n") > 0);
            QVERIFY(file.resize(300LL * 1024 * 1024));
        }
        QCOMPARE(readPersonsFile(huge).error,
                 QStringLiteral("Файл слишком велик для списка личностей (больше 64 МБ): ") + huge);
    }

    void duplicatesAreNotAddedTwice()
    {
        // One person is already registered, and four come from the read.
        const std::vector<TFIO> registered{person("Иван Петров", 1985, 3, 4)};
        ImportResult read;
        read.persons = {person("Иван Петров", 1985, 3, 4), person("Иван Петров", 1985, 3, 5),
                        person("иван петров", 1985, 3, 4), person("Иван Петров", 1985, 3, 5)};
        // The time of day a date control left in the record does not make another person.
        std::vector<TFIO> withTime = registered;
        // Adding 0.75 of a day puts 18:00 on the registered birth date, so only the date part may
        // decide whether two persons are the same.
        withTime[0].BirthDate += 0.75;
        // Trace: the first read person matches the registered one and is skipped; the second is
        // new; the third differs only in letter case and is kept; the fourth repeats the second
        // and is skipped. That makes two Duplicate skips.
        const ImportResult result = withoutDuplicates(read, withTime);
        QVERIFY(samePersons(result.persons, {person("Иван Петров", 1985, 3, 5),
                                             person("иван петров", 1985, 3, 4)}));
        QCOMPARE(result.skipped[static_cast<int>(SkipReason::Duplicate)], 2);
    }

    void appendsAtTheEndAndKeepsTheSelection()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("persons.csv");
        QVERIFY(kvtest::writeFile(path, "Имя;Дата рождения\nНовый;01.01.2001\nСтарый;02.02.1902\n"
                                        "Ещё;03.03.2003\n"));
        // The model starts with two persons, and the file's second row repeats the first of them.
        PersonModel model;
        model.append(QStringLiteral("Старый"), dateValue(QDate(1902, 2, 2)));
        model.append(QStringLiteral("Второй"), dateValue(QDate(1950, 5, 5)));
        QComboBox view;
        view.setModel(&model);
        // The selection sits on the second row; the import must neither move it nor emit
        // currentIndexChanged, which the spy counts.
        view.setCurrentIndex(1);
        QSignalSpy changed(&view, &QComboBox::currentIndexChanged);

        const ImportResult result = importPersons(model, path);
        QVERIFY(result.ok());
        QCOMPARE(result.persons.size(), size_t(2));
        // The two new persons are appended after the existing ones, in the order the file gives
        // them.
        QVERIFY(samePersons(model.persons(),
                            {person("Старый", 1902, 2, 2), person("Второй", 1950, 5, 5),
                             person("Новый", 2001, 1, 1), person("Ещё", 2003, 3, 3)}));
        QCOMPARE(view.currentIndex(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(importReport(result), QStringLiteral("Добавлено: 2. Пропущено: 1.\n"
                                                      "уже в списке: 1"));
    }

    // Fifty good cards and one in Latin-1: the fifty are added, the one is
    // told as unreadable by its line.
    void brokenCardIsSkippedAlone()
    {
        QByteArray file;
        for (int i = 0; i < 50; ++i)
            file += "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Человек " + QByteArray::number(i) +
                    "\r\nBDAY:19800101\r\nEND:VCARD\r\n";
        // The byte 0xEB followed by a CR is not valid UTF-8, so only this card cannot be decoded.
        file += "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Zo\xeb\r\nBDAY:19800101\r\nEND:VCARD\r\n";
        QTemporaryDir dir;
        const QString path = dir.filePath("book.vcf");
        QVERIFY(kvtest::writeFile(path, file));
        PersonModel model;
        const ImportResult result = importPersons(model, path);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(model.count(), 50);
        QCOMPARE(
            importReport(result),
            QStringLiteral("Добавлено: 50. Пропущено: 1.\nне удалось прочитать: 1 (строка 251)"));
    }

    // A full name too long for the register gives way to the given and family
    // names; what is still too long is cut, and the report counts those.
    void longNamesAreShortenedAndCounted()
    {
        // The register holds names of at most 20 characters.
        const QByteArray file =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Константинопольская;Александра;Владимировна;;\r\n"
            "FN:Александра Владимировна Константинопольская\r\nBDAY:19800101\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Болконский;Андрей;Николаевич;;\r\n"
            "FN:Андрей Николаевич Болконский\r\nBDAY:19850304\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ровно двадцать симв.\r\nBDAY:19900101\r\n"
            "END:VCARD\r\n";
        const ImportResult result = readPersons(file);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.persons.size(), std::size_t(3));
        // Trace: the full name is too long, so the given and family names are joined; the 30
        // characters of "Александра Константинопольская" are still too long and are cut to the
        // first 20.
        QCOMPARE(result.persons[0].Fio, QStringLiteral("Александра Константи"));
        // Here the given and family names alone fit in 17 characters, so nothing is cut and this
        // name is not counted as shortened.
        QCOMPARE(result.persons[1].Fio, QStringLiteral("Андрей Болконский"));
        // Exactly 20 characters is within the limit and is kept whole.
        QCOMPARE(result.persons[2].Fio, QStringLiteral("Ровно двадцать симв."));
        // Only the name that had to be cut is counted; the name rebuilt from its parts without
        // cutting is not.
        QCOMPARE(result.shortenedCount(), 1);
        QCOMPARE(importReport(result),
                 QStringLiteral("Добавлено: 3. Пропущено: 0.\nИмён сокращено до 20 знаков: 1"));

        // The same from a table with a whole name and its parts.
        const ImportResult table = readPersons(
            "Name;Given Name;Family Name;Birthday\n"
            "Александра Владимировна Константинопольская;Александра;Константинопольская;"
            "01.01.1980\n"
            "Андрей Николаевич Болконский;Андрей;Болконский;04.03.1985\n");
        // The table's Name column plays the part of the card's FN, and its Given Name and Family
        // Name columns play the part of N, giving the same results.
        QVERIFY2(table.ok(), qPrintable(table.error));
        QCOMPARE(table.persons.size(), std::size_t(2));
        QCOMPARE(table.persons[0].Fio, QStringLiteral("Александра Константи"));
        QCOMPARE(table.persons[1].Fio, QStringLiteral("Андрей Болконский"));
        QCOMPARE(table.shortenedCount(), 1);
    }

    void reportsEveryReason()
    {
        ImportResult result;
        result.persons = {person("Один", 2000, 1, 1)};
        result.skip(SkipReason::NoBirthday);
        result.skip(SkipReason::NoYear);
        result.skip(SkipReason::NoYear);
        // Twelve unreadable lines plus three other skips make the 15 skipped; the line list stops
        // after ten numbers and ends with an ellipsis.
        for (int line = 1; line <= 12; ++line)
            result.skip(SkipReason::Unreadable, line * 2);
        QCOMPARE(importReport(result),
                 QStringLiteral("Добавлено: 1. Пропущено: 15.\n"
                                "без даты рождения: 1\n"
                                "без года рождения: 2\n"
                                "не удалось прочитать: 12 (строки 2, 4, 6, 8, 10, 12, 14, 16, 18, "
                                "20, …)"));
        ImportResult one;
        one.skip(SkipReason::Unreadable, 7);
        // importSkipLines gives only the reason lines, without the Added/Skipped heading, and a
        // single line number takes the singular word for "line".
        QCOMPARE(importSkipLines(one),
                 QStringList{QStringLiteral("не удалось прочитать: 1 (строка 7)")});
    }

    // The report and the reasons for refusing a file in English; the line
    // numbers and counts as in Russian.
    void reportsInEnglish()
    {
        // The scope switches the language of reports and errors for the rest of this function.
        const LanguageScope in(Language::English);
        ImportResult result;
        result.persons = {person("Один", 2000, 1, 1)};
        result.skip(SkipReason::NoBirthday);
        result.skip(SkipReason::NoYear);
        result.skip(SkipReason::Duplicate);
        result.skip(SkipReason::Unreadable, 7);
        QCOMPARE(importReport(result), QStringLiteral("Added: 1. Skipped: 4.\n"
                                                      "no birth date: 1\n"
                                                      "no year of birth: 1\n"
                                                      "already in the list: 1\n"
                                                      "unreadable: 1 (line 7)"));
        result.skip(SkipReason::Unreadable, 9);
        // With a second unreadable line the word becomes plural and the numbers are listed in the
        // order they were skipped.
        QCOMPARE(importSkipLines(result).last(), QStringLiteral("unreadable: 2 (lines 7, 9)"));
        ImportResult dates;
        dates.skip(SkipReason::NoSuchDate, 3);
        dates.skip(SkipReason::BadDate, 4);
        // Setting dateOrderGuessed adds a closing sentence after the reason lines.
        dates.dateOrderGuessed = true;
        QCOMPARE(
            importSkipLines(dates),
            (QStringList{"a date that does not exist: 1 (line 3)", "unreadable date: 1 (line 4)",
                         "The file's dates do not tell whether the day or the month comes "
                         "first: read as the regional settings order them."}));

        QTemporaryDir dir;
        QCOMPARE(readPersonsFile(dir.filePath("missing.vcf")).error,
                 QStringLiteral("The file “%1” was not found.").arg(dir.filePath("missing.vcf")));
        QCOMPARE(readPersonsFile(dir.path()).error, QStringLiteral("Not a file: ") + dir.path());
        // The inputs are empty bytes, control bytes, text with no table or card, and a UTF-8
        // byte-order mark followed by bytes that are not valid UTF-8.
        for (const QByteArray& bytes :
             {QByteArray(""), QByteArray("\x01\x02 binary"), QByteArray("just words\n"),
              QByteArray("\xEF\xBB\xBF\xff\xfe;1")}) {
            const ImportResult refused = readPersons(bytes);
            QVERIFY(!refused.ok());
            // A refused file's report must carry no Russian text once English is chosen.
            QVERIFY2(!hasCyrillic(importReport(refused)), qPrintable(importReport(refused)));
            QVERIFY(importReport(refused).endsWith(QStringLiteral("\nNothing was added.")));
        }
    }
};

KV_TEST(TestPersonImport)
#include "tst_personimport.moc"
