// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "registerlocale.h"

#include "register/settings.h"

#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace registertest;

namespace {

// Built once on first call; roundTripAcrossLocales_data pairs every entry with every entry, writer
// and reader, for 36 rows.
const QList<QLocale>& locales()
{
    static const QList<QLocale> all{
        Russian,
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Japanese, QLocale::Japan),
    };
    return all;
}

// Keeps the persons' order, so a comparison with a QList<QDate> checks the count and the order as
// well as each date.
QList<QDate> datesOf(const Settings& s)
{
    QList<QDate> dates;
    for (const TFIO& person : s.persons)
        dates << dateOf(person.BirthDate);
    return dates;
}

// A settings file of persons whose Birth keys hold texts as given.
QByteArray iniWith(const QStringList& texts, const QList<int>& years)
{
    // CRLF line endings throughout, and count is texts.size(); years must be at least as long as
    // texts, since years[i] is indexed unchecked.
    QString ini =
        QStringLiteral("[alg]\r\nalgoritm_easy=1\r\nalgoritm_hard=0\r\n[Kol_Vo]\r\ncount=%1\r\n"
                       "checked=1\r\nline=0\r\n[Fio]\r\n")
            .arg(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        ini += QStringLiteral("Birth%1=%2\r\nFIO%1=Person %1\r\nBirth_year%1=%3\r\n")
                   .arg(i + 1)
                   .arg(texts[i])
                   .arg(years[i]);
    // Encoded as windows-1251, so Cyrillic text such as the garbage in unreadableDateKeptInFile is
    // stored as it is later searched for.
    QStringEncoder encoder("windows-1251");
    return encoder.encode(ini);
}

// The path is escaped because it holds at least the '.' of ".INI", which would otherwise match any
// character.
QRegularExpression orderWarning(const QString& path)
{
    return QRegularExpression(QRegularExpression::escape(path) +
                              QStringLiteral(": its birth dates read in more than one order"));
}

} // namespace

class TestSettingsDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whatever locale writes the file and whatever locale reads it, every date
    // comes back, dates that read either way round included, without a word.
    void roundTripAcrossLocales_data()
    {
        QTest::addColumn<QLocale>("writer");
        QTest::addColumn<QLocale>("reader");
        for (const QLocale& writer : locales())
            for (const QLocale& reader : locales())
                QTest::addRow("%s to %s", qPrintable(writer.name()), qPrintable(reader.name()))
                    << writer << reader;
    }
    void roundTripAcrossLocales()
    {
        QFETCH(QLocale, writer);
        QFETCH(QLocale, reader);
        // 4 July 1985 and 4 March 2012 read either way round, while 31 December fits only one
        // order; 29 February 2000 is a leap day. The 0.25 passed to dateValue is not checked,
        // since datesOf keeps only the date.
        const QList<QDate> dates{{1985, 7, 4},   {2012, 3, 4}, {2000, 2, 29},
                                 {1985, 12, 31}, {1900, 1, 1}, {1976, 6, 15}};
        Settings s;
        for (const QDate& date : dates)
            s.persons.push_back({dateValue(date, 0.25), QStringLiteral("Персона")});

        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        // Any warning with at least one character fails the row, which is how "without a word" is
        // enforced.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(saveSettings(path, s, writer, nullptr));
        const QByteArray bytes = kvtest::readFile(path);
        // Whatever the writer locale, these two dates, which read either way, are stored as
        // dd.MM.yyyy.
        QVERIFY(bytes.contains("Birth1=04.07.1985\r\n"));
        QVERIFY(bytes.contains("Birth2=04.03.2012\r\n"));

        const Settings read = loadSettings(path, reader);
        QCOMPARE(datesOf(read), dates);
        // A save under the reader must reproduce the writer's bytes exactly, and a load under the
        // writer must still give the same dates.
        QVERIFY(saveSettings(path, read, reader, nullptr));
        QCOMPARE(kvtest::readFile(path), bytes);
        QCOMPARE(datesOf(loadSettings(path, writer)), dates);
    }

    // Files of earlier versions hold each locale's own format: a date that
    // only one order reads settles the file's order for the dates that read
    // either way; a file that never tells is read in the reader's order with
    // one warning naming the file.
    void olderFiles_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("years");
        QTest::addColumn<QLocale>("reader");
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<bool>("warned");

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("ja_JP file under ru_RU")
            << QStringList{"1985/12/31", "1990/01/02"} << QList<int>{1985, 1990} << Russian
            << QList<QDate>{{1985, 12, 31}, {1990, 1, 2}} << false;
        // 25 rules out day-first in 12/25/1990, so 7/4/1985 is read month-first as 4 July,
        // although en_GB puts the day first.
        QTest::newRow("en_US file under en_GB")
            << QStringList{"7/4/1985", "12/25/1990"} << QList<int>{1985, 1990} << gb
            << QList<QDate>{{1985, 7, 4}, {1990, 12, 25}} << false;
        // 25/12/1990 settles day-first, so 07/04/1985 becomes 7 April under an en_US reader.
        QTest::newRow("en_GB file under en_US")
            << QStringList{"07/04/1985", "25/12/1990"} << QList<int>{1985, 1990} << us
            << QList<QDate>{{1985, 4, 7}, {1990, 12, 25}} << false;
        // Both dotted dates read either way, yet the row expects day-first with no warning.
        QTest::newRow("de_DE file under en_US")
            << QStringList{"07.04.1985", "01.02.1990"} << QList<int>{1985, 1990} << us
            << QList<QDate>{{1985, 4, 7}, {1990, 2, 1}} << false;
        // Birth_year picks which field is the year: 05/06/07 with 2005 gives 7 June 2005, and
        // 01/02/03 with 2001 gives 3 February 2001.
        QTest::newRow("two-digit years settled by Birth_year")
            << QStringList{"05/06/07", "01/02/03"} << QList<int>{2005, 2001} << gb
            << QList<QDate>{{2005, 6, 7}, {2001, 2, 3}} << false;
        // Nothing settles the order, so en_GB's day-first gives 7 April and 1 February, with one
        // warning.
        QTest::newRow("undecided under en_GB")
            << QStringList{"7/4/1985", "1/2/1990"} << QList<int>{1985, 1990} << gb
            << QList<QDate>{{1985, 4, 7}, {1990, 2, 1}} << true;
        QTest::newRow("undecided under en_US")
            << QStringList{"7/4/1985", "1/2/1990"} << QList<int>{1985, 1990} << us
            << QList<QDate>{{1985, 7, 4}, {1990, 1, 2}} << true;
        // The Japanese order puts the month before the day, so the undecided 7/4/1985 is read as 4
        // July.
        QTest::newRow("undecided under ja_JP")
            << QStringList{"7/4/1985"} << QList<int>{1985} << QLocale(QLocale::Japanese)
            << QList<QDate>{{1985, 7, 4}} << true;
    }
    void olderFiles()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, years);
        QFETCH(QLocale, reader);
        QFETCH(QList<QDate>, dates);
        QFETCH(bool, warned);

        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        QVERIFY(kvtest::writeFile(path, iniWith(texts, years)));
        // The ignore is registered before failOnWarning so that the expected warning does not fail
        // the row; because an ignored message that never arrives also fails, the warning must
        // appear exactly once.
        if (warned)
            QTest::ignoreMessage(QtWarningMsg, orderWarning(path));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const Settings s = loadSettings(path, reader);
        QCOMPARE(datesOf(s), dates);

        // Saved, the file holds the dates as read, now in one form.
        QVERIFY(saveSettings(path, s, reader, nullptr));
        // Each date is written back in the dotted day-first form, whatever the reader locale.
        const QByteArray saved = kvtest::readFile(path);
        for (int i = 0; i < dates.size(); ++i)
            QVERIFY(saved.contains(QStringLiteral("Birth%1=%2\r\n")
                                       .arg(i + 1)
                                       .arg(dates[i].toString(QStringLiteral("dd.MM.yyyy")))
                                       .toLatin1()));
    }

    // A date that cannot be read stands in memory as 15 June of its stored
    // year, but the file keeps its text until the person gets another day.
    void unreadableDateKeptInFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        // Text with no digits, so no order can read it as a date.
        const QString garbage = QStringLiteral("пятое апреля");
        QVERIFY(kvtest::writeFile(path, iniWith({garbage, "7/4/1985"}, {1985, 1985})));
        // Birth1 is unreadable and 7/4/1985 alone is undecided, so two warnings are expected;
        // under the Russian order Birth2 becomes 7 April.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Birth1 .* no date")));
        QTest::ignoreMessage(QtWarningMsg, orderWarning(path));
        Settings s = loadSettings(path, Russian);
        // Birth1 falls back to 15 June of its Birth_year1, 1985.
        QCOMPARE(datesOf(s), (QList<QDate>{{1985, 6, 15}, {1985, 4, 7}}));

        QStringEncoder encoder("windows-1251");
        const QByteArray kept = "Birth1=" + encoder.encode(garbage) + "\r\n";
        // 15 June 1990 is still the fallback day and month, so only Birth_year1 changes and the
        // garbage text stays.
        s.persons[0].BirthDate = dateValue(QDate(1990, 6, 15));
        QVERIFY(saveSettings(path, s, Russian, nullptr));
        QVERIFY(kvtest::readFile(path).contains(kept));
        QVERIFY(kvtest::readFile(path).contains("Birth_year1=1990\r\n"));
        QVERIFY(kvtest::readFile(path).contains("Birth2=07.04.1985\r\n"));
        // Only the Birth1 warning is expected now, because Birth2 was saved as 07.04.1985.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Birth1 .* no date")));
        QCOMPARE(datesOf(loadSettings(path, Russian)), (QList<QDate>{{1990, 6, 15}, {1985, 4, 7}}));

        // 16 June is a different day, so the text is finally replaced.
        s.persons[0].BirthDate = dateValue(QDate(1990, 6, 16));
        QVERIFY(saveSettings(path, s, Russian, nullptr));
        QVERIFY(kvtest::readFile(path).contains("Birth1=16.06.1990\r\n"));
        QVERIFY(!kvtest::readFile(path).contains(kept));
    }
};

KV_TEST(TestSettingsDates)
#include "tst_settingsdates.moc"
