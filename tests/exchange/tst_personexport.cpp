// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "exchangetools.h"
#include "filetools.h"
#include "inifile.h"
#include "languagescope.h"
#include "strangertools.h"

#include "exchange/csvreader.h"
#include "exchange/csvwrite.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "register/personmodel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace exchangetest;

class TestPersonExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesTheRegisterAsTable()
    {
        // The expected bytes show a byte-order mark, a semicolon separator, CRLF line ends, and
        // dd.MM.yyyy dates with the year padded to four digits, so 979 becomes 0979. The name that
        // holds the separator is quoted.
        const QByteArray expected = "\xEF\xBB\xBF"
                                    "Имя;Дата рождения\r\n"
                                    "Зарен Ольвин;15.06.1976\r\n"
                                    "\"Сидоров; Пётр\";01.02.0979\r\n";
        std::vector<TFIO> persons{person("Зарен Ольвин", 1976, 6, 15),
                                  person("Сидоров; Пётр", 979, 2, 1)};
        persons[0].BirthDate += 0.5; // the time of day stays out of the file
        QCOMPARE(personsCsv(persons), expected);
    }

    // English titles, which the reader knows as well as the Russian ones: a
    // file exported in either language imports as the same persons.
    void titlesFollowTheLanguage()
    {
        const std::vector<TFIO> persons{person("Зарен Ольвин", 1976, 6, 15),
                                        person("Boris", 1950, 1, 31)};
        const LanguageScope in(Language::English);
        const QByteArray csv = personsCsv(persons);
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBF"
                                 "Name;Birth date\r\n"
                                 "Зарен Ольвин;15.06.1976\r\n"
                                 "Boris;31.01.1950\r\n"));
        // Reading the same bytes back must give the same persons with nothing skipped.
        const ImportResult read = readPersons(csv);
        QVERIFY(read.ok());
        QCOMPARE(read.skippedTotal(), 0);
        QVERIFY(samePersons(read.persons, persons));
    }

    void quotesWhatReadersWouldChange_data()
    {
        // A field is quoted when it holds the separator, a comma, a quote, a line break, or a
        // blank at either end, and inner quotes are doubled. A field that starts with =, +, -, @,
        // a tab or a carriage return gains a leading apostrophe and quotes, unless it reads as a
        // number such as -37 or +1.5; a lone minus is still guarded.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Иван"
                               << "Иван";
        QTest::newRow("inner blank") << "Иван Петров"
                                     << "Иван Петров";
        QTest::newRow("separator") << "a;b"
                                   << "\"a;b\"";
        QTest::newRow("comma") << "Zoë O'Brien, Jr."
                               << "\"Zoë O'Brien, Jr.\"";
        // Worked example: =HYPERLINK("x") gains the apostrophe, its two quotes double, and the
        // whole field is wrapped in quotes.
        QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                                 << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+7 999"
                              << "\"'+7 999\"";
        QTest::newRow("minus") << "-Минус"
                               << "\"'-Минус\"";
        QTest::newRow("at") << "@SUM(A1)"
                            << "\"'@SUM(A1)\"";
        QTest::newRow("tab") << "\tx"
                             << "\"'\tx\"";
        QTest::newRow("carriage return") << "\rx"
                                         << "\"'\rx\"";
        // A value that already starts with an apostrophe before = gets one more. The import takes
        // one off, so it gives back '=x.
        QTest::newRow("guarded already") << "'=x"
                                         << "\"''=x\"";
        // An apostrophe before a letter is left alone, because only a character that could start a
        // formula triggers the guard.
        QTest::newRow("apostrophe of a name") << "'t Hooft"
                                              << "'t Hooft";
        QTest::newRow("negative number") << "-37"
                                         << "-37";
        QTest::newRow("signed decimal") << "+1.5"
                                        << "+1.5";
        QTest::newRow("minus alone") << "-"
                                     << "\"'-\"";
        QTest::newRow("quote") << "Кафе \"Ромашка\""
                               << "\"Кафе \"\"Ромашка\"\"\"";
        QTest::newRow("line break") << "a\nb"
                                    << "\"a\nb\"";
        QTest::newRow("leading blank") << " a"
                                       << "\" a\"";
        QTest::newRow("trailing blank") << "a "
                                        << "\"a \"";
        // An empty value stays empty rather than becoming a pair of quotes.
        QTest::newRow("empty") << ""
                               << "";
    }
    void quotesWhatReadersWouldChange()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(csvField(value), written);
    }

    void streamHasNoMarkAndBareLineFeeds()
    {
        // The stream target quotes the same way, but it omits the byte-order mark and ends lines
        // with a bare line feed.
        QCOMPARE(csvDocument({{"Дата", "Событие"}, {"2026-04-15", "x;y"}}, CsvTarget::Stream),
                 QByteArray("Дата;Событие\n2026-04-15;\"x;y\"\n"));
    }

    void exportedFileImportsAsTheSamePersons()
    {
        // The list covers a separator, quotes, blanks at both ends, a twenty-character name, a
        // leap day, the years 100 and 9999, a character outside the basic plane, and commas. It
        // also has the same name twice with different dates, and both must be kept.
        const std::vector<TFIO> persons{
            person("Зарен Ольвин", 1976, 6, 15),
            person("Сидоров; Пётр", 1979, 2, 1),
            person("Кафе \"Ромашка\"", 2000, 2, 29),
            person("  с пробелами  ", 1900, 12, 31),
            person("Ровно двадцать симв.", 1812, 9, 7),
            person(QStringLiteral("Эмодзи 😀 и ё"), 100, 1, 1),
            person("Name,With,Commas", 9999, 12, 31),
            person("Зарен Ольвин", 1976, 6, 16),
        };
        QTemporaryDir dir;
        const QString path = dir.filePath("register.csv");
        QString error;
        QVERIFY(exportPersons(path, persons, &error));
        PersonModel model;
        const ImportResult result = importPersons(model, path);
        QVERIFY2(result.ok(), qPrintable(result.error));
        // The first import into an empty model keeps all eight persons with no skips.
        QCOMPARE(result.skippedTotal(), 0);
        QVERIFY(samePersons(model.persons(), persons));

        // Importing it again adds nobody.
        const ImportResult again = importPersons(model, path);
        // All eight come back as skips, since each of them is already in the register.
        QCOMPARE(importSummary(again), QStringLiteral("Добавлено: 0. Пропущено: 8."));
        QCOMPARE(model.count(), 8);
    }

    // Every name, whatever a spreadsheet would make of it, reads back exactly
    // (a register name holds no tab or line break: the import makes those
    // blanks, and the guard for them is in the table above).
    void everyNameReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        // The names are those a spreadsheet could take as a formula or a number, names already
        // guarded with apostrophes, and names holding both separators.
        for (const char* name :
             {"=1+1", "=HYPERLINK(\"x\")", "+7 999", "-Минус", "@SUM(A1)", "'t Hooft", "'=уже",
              "''+два", "'", "-", "-5", "+5", "Zoë O'Brien, Jr.", "a;b,c"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void everyNameReadsBack()
    {
        QFETCH(QString, name);
        const std::vector<TFIO> persons{person(name, 1980, 1, 2)};
        QTemporaryDir dir;
        const QString path = dir.filePath("names.csv");
        QString error;
        QVERIFY(exportPersons(path, persons, &error));
        PersonModel model;
        const ImportResult result = importPersons(model, path);
        QVERIFY2(result.ok(), qPrintable(result.error));
        // Exactly one person must come back, with the name unchanged character for character.
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.persons().front().Fio, name);
    }

    // Only the apostrophe before what would start a formula is taken off a
    // table another program wrote.
    void apostropheIsTakenOffOnlyBeforeAFormula_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("name with an apostrophe") << QByteArray("'t Hooft") << "'t Hooft";
        // Worked example: the unquoted field '=x loses its apostrophe and reads as =x.
        QTest::newRow("guarded, unquoted") << QByteArray("'=x") << "=x";
        QTest::newRow("guarded, quoted") << QByteArray("\"'@x\"") << "@x";
        // With two apostrophes before a plus, only the first is taken off.
        QTest::newRow("two, before a plus") << QByteArray("''+x") << "'+x";
        QTest::newRow("before a letter") << QByteArray("'Anna") << "'Anna";
    }

    void apostropheIsTakenOffOnlyBeforeAFormula()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, name);
        // The CSV reader is given text directly: a Russian header and a single row with a valid
        // date.
        const ImportResult result =
            readCsv(QString::fromUtf8("Имя;Дата рождения\n" + field + ";02.01.1980\n"));
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.persons.size(), std::size_t(1));
        QCOMPARE(result.persons.front().Fio, name);
    }

    void failedExportSaysWhere()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("old.csv");
        QVERIFY(kvtest::writeFile(file, "old"));
        // Both paths cannot be written: one lies under a regular file, and the other is the
        // directory itself.
        for (const QString& path : {file + QStringLiteral("/inside.csv"), dir.path()}) {
            QString error;
            QVERIFY(!exportPersons(path, {person("Иван", 1980, 1, 1)}, &error));
            // The message starts with the fixed Russian text, the path and a line break, and any
            // further reason follows after that.
            QVERIFY2(error.startsWith(QStringLiteral("Не удалось записать файл: ") + path + '\n'),
                     qPrintable(error));
        }
        // The failed attempts leave the existing file's content exactly as it was.
        QCOMPARE(kvtest::readFile(file), QByteArray("old"));
    }

    // The export dialog's file: a link another user planted in a shared
    // folder is refused, and the message says why.
    void exportIsNotWrittenThroughAPlantedLink()
    {
        if (!kvtest::canActAsStranger())
            QSKIP("needs root and setpriv to plant a link as another user");
        kvtest::PlantedLink planted(QStringLiteral("persons.csv"));
        QVERIFY(planted.plant());
        const QString& link = planted.link;
        QString error;
        // Exporting to the link's path must fail with a message that mentions a symbolic link. The
        // file the link points to must stay as it was.
        QVERIFY(!exportPersons(link, {person("Иван", 1980, 1, 1)}, &error));
        QVERIFY2(error.contains(QStringLiteral("символическая ссылка")), qPrintable(error));
        QVERIFY(planted.victimUntouched());
    }
};

KV_TEST(TestPersonExport)
#include "tst_personexport.moc"
