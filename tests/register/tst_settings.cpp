// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "registerlocale.h"

#include "register/profilefile.h"
#include "register/settings.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace kv;
using namespace registertest;

namespace {

// Encodes text as Windows-1251, the encoding saveSettings uses while every character fits. It
// builds expected file bytes and fixture content.
QByteArray cp1251(const QString& text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// Builds a register whose three options are all set away from their defaults, with persons named
// "Персона 1" onward and the selection on the last one. Days stay at 28 or below, so every date is
// valid: person 14 (i = 13) is born 1983-02-14. With zero persons, line becomes -1, the value an
// empty register uses.
Settings sample(int persons)
{
    Settings s;
    s.algorithmEasy = false;
    s.algorithmHard = true;
    s.showBirthDate = false;
    for (int i = 0; i < persons; ++i)
        s.persons.push_back({dateValue(QDate(1970 + i, 1 + i % 12, 1 + i % 28), 0.4794062963),
                             QStringLiteral("Персона %1").arg(i + 1)});
    s.line = persons - 1;
    return s;
}

// Reduces a register to its names, so whole lists compare in one QCOMPARE.
QStringList namesOf(const Settings& s)
{
    QStringList names;
    for (const TFIO& person : s.persons)
        names << person.Fio;
    return names;
}

// Reduces each birth date to its calendar date, so the time part given by sample and the tests
// does not affect comparisons.
QList<QDate> datesOf(const Settings& s)
{
    QList<QDate> dates;
    for (const TFIO& person : s.persons)
        dates << dateOf(person.BirthDate);
    return dates;
}

// A name of up to 30 characters from Cyrillic, Latin and symbols that mean
// something in an INI file, blanks and quotes at either end included.
QString randomName(QRandomGenerator& rng)
{
    static const QString alphabet =
        QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                       "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                       " .,-'\"=;[]%#!?()&№«»—");
    QString name;
    // bounded's bound is exclusive, so lengths run from 0 to 30 and empty names occur too.
    const int length = rng.bounded(31);
    for (int i = 0; i < length; ++i)
        name += alphabet.at(rng.bounded(static_cast<int>(alphabet.size())));
    return name;
}

// Collects the warning lines of the settings category while it lives.
class SettingsWarnings {
public:
    // Clears lines left by an earlier instance before installing the handler, so a test sees only
    // its own warnings.
    SettingsWarnings()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&SettingsWarnings::handle);
    }
    // Restores whatever handler was active before construction.
    ~SettingsWarnings() { qInstallMessageHandler(m_previous); }
    // Static storage is needed because the handler is a plain function pointer with no object to
    // write into.
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    // Keeps only warnings of the kvental.settings category. While an instance lives, every other
    // message, of any type or category, is dropped and not passed to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg && context.category &&
            QByteArray(context.category) == "kvental.settings")
            lines() << text;
    }
    // Only the destructor uses it; the static handle cannot reach it.
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // standard says which algorithm flag the loaded register must have: algorithmEasy equals it
    // and algorithmHard is its opposite, so exactly one flag loads set. line is the expected
    // selected index; names and dates are the expected persons in order.
    void load_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("showBirthDate");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QDate>>("dates");

        const QString zaren = QStringLiteral("Зарен Ольвин");
        const QDate zarenBorn(1976, 6, 15);
        // Without a file the loader gives its default register: one person, Зарен Ольвин, born
        // 1976-06-15 and selected, with the easy algorithm and birth dates shown. Several later
        // rows fall back to this same person.
        QTest::newRow("no file") << QString("missing.ini") << true << true << 0
                                 << QStringList{zaren} << QList<QDate>{zarenBorn};
        QTest::newRow("three persons, Windows-1251")
            << QString("three_persons.ini") << false << false << 2
            << QStringList{"Анна Петрова", "Ёжиков Щ.Ъ.", "John Smith"}
            << QList<QDate>{{1990, 2, 1}, {1985, 4, 5}, {2000, 12, 31}};
        // A count of 0 still reads person 1 when the file holds one. The default person stands in
        // only when person keys are missing.
        QTest::newRow("count 0 reads person 1")
            << QString("count_zero.ini") << true << true << 0 << QStringList{"Первый из прошлых"}
            << QList<QDate>{{1961, 11, 7}};
        QTest::newRow("count 0 without persons")
            << QString("count_zero_no_persons.ini") << true << true << 0 << QStringList{zaren}
            << QList<QDate>{zarenBorn};
        QTest::newRow("long name cut to 20")
            << QString("long_name.ini") << true << true << 0 << QStringList{"Абвгдежзийклмнопрсту"}
            << QList<QDate>{zarenBorn};
        // The year from Birth_year replaces the year of the Birth text, while day and month stay.
        QTest::newRow("Birth_year replaces the year")
            << QString("birth_year_replaces.ini") << true << true << 0
            << QStringList{"Год из ключа"} << QList<QDate>{{1980, 6, 15}};
        QTest::newRow("line out of range, missing years are 1976")
            << QString("line_out_of_range.ini") << true << true << 0 << QStringList{"Один", "Два"}
            << QList<QDate>{{1976, 1, 1}, {1976, 2, 2}};
        QTest::newRow("keys beyond the count ignored")
            << QString("shrunk.ini") << true << true << 1 << QStringList{"П1", "П2", "П3"}
            << QList<QDate>{{1971, 1, 1}, {1972, 1, 1}, {1973, 1, 1}};
        QTest::newRow("flag 2 is true, text gives the defaults")
            << QString("flags_odd.ini") << true << true << 0 << QStringList{zaren}
            << QList<QDate>{zarenBorn};
        QTest::newRow("both algorithms checked gives precise")
            << QString("flags_both.ini") << false << true << 0 << QStringList{zaren}
            << QList<QDate>{zarenBorn};
        // 29 February moved to a common year by Birth_year becomes 28 February.
        QTest::newRow("29 February in a common year")
            << QString("feb29.ini") << true << true << 1 << QStringList{"Високосный", "Следующий"}
            << QList<QDate>{{1977, 2, 28}, {1950, 10, 10}};
        // A negative count loads no persons, with line -1.
        QTest::newRow("negative count, empty register")
            << QString("negative_count.ini") << true << true << -1 << QStringList{}
            << QList<QDate>{};
        QTest::newRow("names case-insensitive, blanks and quotes")
            << QString("case_and_blanks.ini") << true << true << 1
            << QStringList{"Пробелы вокруг", "  В кавычках  "}
            << QList<QDate>{{1933, 3, 3}, {1976, 9, 9}};
        QTest::newRow("dates of other locales")
            << QString("other_date_formats.ini") << true << true << 0
            << QStringList{"ISO", "Без нулей", "Мусор в дате"}
            << QList<QDate>{{1976, 6, 15}, {1981, 6, 5}, {1990, 6, 15}};
        // Names outside Windows-1251, an emoji included, load from a UTF-8 file behind the mark.
        QTest::newRow("UTF-8 behind a byte-order mark")
            << QString("utf8_bom.ini") << true << true << 0 << QStringList{"Łukasz Żółć", "Ёлка 😀"}
            << QList<QDate>{{1976, 6, 15}, {1977, 7, 16}};

        // The fixture gives two persons while its count is int max. The expected register holds
        // PersonsAlwaysRead persons: the file's two, then default persons filling the rest.
        QStringList many{"Первый", "Второй"};
        QList<QDate> manyDates{{1970, 1, 1}, {1980, 2, 2}};
        while (many.size() < PersonsAlwaysRead) {
            many << zaren;
            manyDates << zarenBorn;
        }
        QTest::newRow("count 2147483647")
            << QString("huge_count.ini") << true << true << 0 << many << manyDates;
    }
    void load()
    {
        QFETCH(QString, file);
        QFETCH(bool, standard);
        QFETCH(bool, showBirthDate);
        QFETCH(int, line);
        QFETCH(QStringList, names);
        QFETCH(QList<QDate>, dates);

        // Every row loads under the Russian locale, whose order of day and month the warning tests
        // below call day first.
        const Settings s = loadSettings(kvtest::fixture(file), Russian);
        QCOMPARE(s.standardSet(), standard);
        QCOMPARE(s.algorithmEasy, standard);
        QCOMPARE(s.algorithmHard, !standard);
        QCOMPARE(s.showBirthDate, showBirthDate);
        QCOMPARE(s.line, line);
        QCOMPARE(namesOf(s), names);
        QCOMPARE(datesOf(s), dates);
        // Whatever the file or defaults give, each loaded birth date has time part 0.
        for (const TFIO& person : s.persons)
            QCOMPARE(timeOfDay(person.BirthDate), 0.0);
    }

    // Each birth date survives a save and a load under locales whose short
    // date format has a two-digit year (en_US M/d/yy, de_DE dd.MM.yy) and
    // under those with a four-digit one; the file holds dd.MM.yyyy under each.
    void roundTripUnderLocales_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("born");
        QTest::addColumn<QString>("text");

        // Leap day 2000 and the first day of 1900 are dates a two-digit year cannot tell apart by
        // century. texts holds each date as the file must store it, paired by index.
        const QList<QDate> dates{{2000, 2, 29}, {1985, 12, 31}, {1900, 1, 1}};
        const QStringList texts{"29.02.2000", "31.12.1985", "01.01.1900"};
        const QList<QLocale> locales{QLocale(QLocale::English, QLocale::UnitedStates),
                                     QLocale(QLocale::German, QLocale::Germany), Russian,
                                     QLocale(QLocale::French, QLocale::France),
                                     QLocale(QLocale::Japanese, QLocale::Japan)};
        // Five locales times three dates gives fifteen rows, named by locale and ISO date.
        for (const QLocale& locale : locales)
            for (int i = 0; i < dates.size(); ++i)
                QTest::addRow("%s %s", qPrintable(locale.name()),
                              qPrintable(dates[i].toString(Qt::ISODate)))
                    << locale << dates[i] << texts[i];
    }
    void roundTripUnderLocales()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, born);
        QFETCH(QString, text);

        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        Settings s;
        // The time part given to dateValue must not reach the file, which holds only dd.MM.yyyy.
        s.persons = {{dateValue(born, 0.4794062963), QStringLiteral("Персона")}};
        QVERIFY(saveSettings(path, s, locale, nullptr));
        QVERIFY(kvtest::readFile(path).contains("Birth1=" + text.toLatin1() + "\r\n"));
        // Text in the file's format must parse under every locale, not only under those that use
        // it.
        QCOMPARE(parseBirthDateText(text, locale), born);

        // A load followed by a second save and load must keep the date, so a save never writes a
        // form a later load misreads.
        const Settings once = loadSettings(path, locale);
        QCOMPARE(datesOf(once), QList<QDate>{born});
        QVERIFY(saveSettings(path, once, locale, nullptr));
        QCOMPARE(datesOf(loadSettings(path, locale)), QList<QDate>{born});
    }

    // A file written under US regional settings (M/d/yyyy), and one written by
    // an earlier save under them with a two-digit year, read back whatever the
    // locale: its own order first, then the other orders.
    void usWrittenFile_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("ru_RU") << Russian;
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    }
    void usWrittenFile()
    {
        QFETCH(QLocale, locale);
        // Four persons, the last two both on 29 February 2000, one of them written with a
        // two-digit year. The dates must come out the same under all three locales.
        const Settings s = loadSettings(kvtest::fixture("us_settings.ini"), locale);
        QCOMPARE(namesOf(s),
                 (QStringList{"March Fourth", "New Year Eve", "Leap Day", "Two-digit year"}));
        QCOMPARE(datesOf(s),
                 (QList<QDate>{{1985, 3, 4}, {1985, 12, 31}, {2000, 2, 29}, {2000, 2, 29}}));
        QCOMPARE(s.line, 1);
    }

    // A file that cannot be read as it stands, and every default or other way
    // out taken while reading it, leave one warning line each; a sound file
    // and a missing one leave none.
    void warningLines_data()
    {
        QTest::addColumn<QByteArray>("content");   // "<dir>" for a folder, "<huge>" for too large
        QTest::addColumn<QStringList>("expected"); // a piece of each line, in order

        // A file with every option and all three keys of one person, which must log nothing. Its
        // source text is UTF-8, and warningLines encodes it to Windows-1251 before writing.
        const QByteArray sound = "[alg]\r\nalgoritm_easy=1\r\nalgoritm_hard=0\r\n[Kol_Vo]\r\n"
                                 "count=1\r\nchecked=1\r\nline=0\r\n[Fio]\r\nBirth1=05.04.1985\r\n"
                                 "FIO1=Анна\r\nBirth_year1=1985\r\n";
        QTest::newRow("sound file") << sound << QStringList{};
        // Empty content leaves the path absent, so the loader takes its defaults and logs nothing.
        QTest::newRow("no file") << QByteArray() << QStringList{};
        QTest::newRow("unreadable") << QByteArray("<dir>") << QStringList{"Unable to read"};
        QTest::newRow("too large") << QByteArray("<huge>") << QStringList{"File too large"};
        QTest::newRow("damaged lines")
            << QByteArray(sound + "garbage without sense\r\n\x01\x02\r\n")
            << QStringList{"2 line(s) that are no section, key or comment, the first line 12"};
        // Content starting with the mark is written unchanged. The bytes after the semicolon are
        // not valid UTF-8, and the loader reports this even though they sit in a comment.
        QTest::newRow("broken UTF-8")
            << QByteArray("\xEF\xBB\xBF" + sound + "; \xFF\xFE\r\n") << QStringList{"not UTF-8"};
        QByteArray odd = sound;
        // count is no integer, so 1 is used, and line=7 then points past the one person. Both
        // lines appear, count first.
        odd.replace("count=1", "count=один").replace("line=0", "line=7");
        QTest::newRow("count and line")
            << odd
            << QStringList{"count = \"один\" is no integer; 1 used", "line = 7 names no person"};
        QByteArray dates = sound;
        // 4/5/1985 is a valid date with either day or month first, so the loader reports the
        // ambiguity and, under Russian, reads day first.
        dates.replace("Birth1=05.04.1985", "Birth1=4/5/1985");
        QTest::newRow("date in either order")
            << dates
            << QStringList{"its birth dates read in more than one order of day and month; read "
                           "in the regional settings' order, day first"};
        dates = sound;
        dates.replace("Birth1=05.04.1985", "Birth1=пятое апреля");
        // An unreadable date falls back to 1976-06-15, which the warning names.
        QTest::newRow("no date") << dates
                                 << QStringList{"Birth1 = \"пятое апреля\" is no date; 1976-06-15"};
        dates = sound;
        dates.replace("Birth1=05.04.1985", "Birth1=29.02.1984");
        // 29.02.1984 is valid, but Birth_year1 1985 moves it to a year without that day.
        QTest::newRow("29 February moved") << dates << QStringList{"1985 has no 29 February"};
        dates = sound;
        dates.replace("Birth_year1=1985", "Birth_year1=0");
        QTest::newRow("no year") << dates << QStringList{"Birth_year1 = 0 is no year"};
        QByteArray missing = sound;
        // Removing FIO1 and setting both algorithm flags gives two warnings, the algorithm one
        // first.
        missing.replace("FIO1=Анна\r\n", "").replace("algoritm_hard=0", "algoritm_hard=1");
        QTest::newRow("missing name, both algorithms")
            << missing << QStringList{"both 1; the more precise algorithm used", "FIO1 is missing"};
        // Options a file lacks (the Windows program leaves some out) are no
        // fault; a damaged one, or a person key within the count, still is.
        QByteArray noOptions = sound;
        noOptions.replace("checked=1\r\n", "");
        QTest::newRow("no checked") << noOptions << QStringList{};
        // The chained replace removes the whole alg section and the line key, on top of checked,
        // which is already gone.
        noOptions.replace("[alg]\r\nalgoritm_easy=1\r\nalgoritm_hard=0\r\n", "")
            .replace("line=0\r\n", "");
        QTest::newRow("no options at all") << noOptions << QStringList{};
        QByteArray damagedOption = sound;
        damagedOption.replace("checked=1", "checked=да");
        QTest::newRow("damaged checked")
            << damagedOption << QStringList{"[Kol_Vo] checked = \"да\" is no integer; 1 used"};
        // Built on noOptions, so its one warning comes from the missing Birth_year1 alone.
        QByteArray noYear = noOptions;
        noYear.replace("Birth_year1=1985\r\n", "");
        QTest::newRow("person key missing within the count")
            << noYear << QStringList{"[Fio] Birth_year1 is missing"};
    }

    // The note on an option a file lacks is there for whoever asks for the
    // category's debug lines, and only for them.
    void missingOptionNotedAtDebugLevel()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        // The file has no checked key and no alg section; each missing option is noted only as a
        // debug line.
        QVERIFY(kvtest::writeFile(path, "[Kol_Vo]\r\ncount=1\r\n[Fio]\r\nBirth1=05.04.1985\r\n"
                                        "FIO1=Anna\r\nBirth_year1=1985\r\n"));
        // The category must start with debug off and warnings on, so the first load shows that
        // nothing reaches debug level by default.
        QVERIFY(!lcSettings().isDebugEnabled());
        QVERIFY(lcSettings().isWarningEnabled());
        // Static because the lambda captures nothing, which it must do to convert to the plain
        // function pointer qInstallMessageHandler takes.
        static QStringList debugLines;
        debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (type == QtDebugMsg && QByteArray(context.category) == "kvental.settings")
                    debugLines << text;
            });
        loadSettings(path, Russian);
        QVERIFY(debugLines.isEmpty());
        // Enables the category's debug lines for the second load only. The empty rule string right
        // after removes the rule again, and the final check confirms debug is off for later tests.
        QLoggingCategory::setFilterRules(QStringLiteral("kvental.settings.debug=true"));
        const Settings s = loadSettings(path, Russian);
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        // The missing options take their defaults: birth dates shown and the easy algorithm.
        QVERIFY(s.showBirthDate);
        QVERIFY(s.algorithmEasy);
        // The expected note is the file path, then the section, the key and the default used.
        QVERIFY2(
            debugLines.contains(path + QStringLiteral(": [Kol_Vo] checked is missing; 1 used")),
            qPrintable(debugLines.join(QLatin1Char('\n'))));
        QVERIFY(!lcSettings().isDebugEnabled());
    }
    void warningLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);

        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        // The two markers make the path a directory, or a file of semicolons one byte over
        // MaxFileSize. Other content is re-encoded to Windows-1251, unless it starts with the
        // UTF-8 mark or holds byte 0x01, in which case the bytes are written unchanged.
        if (content == "<dir>")
            QVERIFY(QDir().mkpath(path));
        else if (content == "<huge>")
            QVERIFY(kvtest::writeFile(path, QByteArray(ProfileFile::MaxFileSize + 1, ';')));
        else if (!content.isEmpty())
            QVERIFY(kvtest::writeFile(path,
                                      content.startsWith("\xEF\xBB\xBF") || content.contains('\x01')
                                          ? content
                                          : cp1251(QString::fromUtf8(content))));

        // The collector lives until the end of the function, so it catches exactly the warnings of
        // this load.
        SettingsWarnings warnings;
        loadSettings(path, Russian);
        const QStringList lines = SettingsWarnings::lines();
        // Lines are matched by position: the counts must agree, and each line must contain its
        // expected piece.
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(lines.at(i).contains(expected.at(i)), qPrintable(lines.at(i)));
            // Each warning stays on one line and, whenever a file or folder was created, names its
            // path.
            QVERIFY(!lines.at(i).contains(QLatin1Char('\n')));
            if (!content.isEmpty())
                QVERIFY2(lines.at(i).contains(path), qPrintable(lines.at(i)));
        }
    }

    void withYearKeepsDayAndMonth_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("plain") << QDate(1976, 6, 15) << 1980 << QDate(1980, 6, 15);
        // 29 February moved to a common year becomes 28 February. 1900 is common because it is a
        // century year not divisible by 400.
        QTest::newRow("29 Feb to common year") << QDate(1976, 2, 29) << 1977 << QDate(1977, 2, 28);
        QTest::newRow("29 Feb to leap year") << QDate(1976, 2, 29) << 2000 << QDate(2000, 2, 29);
        QTest::newRow("29 Feb to 1900") << QDate(2000, 2, 29) << 1900 << QDate(1900, 2, 28);
        // Far years keep day and month unchanged.
        QTest::newRow("31 Dec") << QDate(1999, 12, 31) << 2100 << QDate(2100, 12, 31);
    }
    void withYearKeepsDayAndMonth()
    {
        QFETCH(QDate, date);
        QFETCH(int, year);
        QFETCH(QDate, expected);
        QCOMPARE(withYear(date, year), expected);
    }

    void birthYearOutsideDatesKeepsTextYear()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        // Birth_year values of 0, 10000 and int min are not taken as years, so each person keeps
        // the year 1990 from its Birth text.
        QVERIFY(kvtest::writeFile(
            path, "[Kol_Vo]\r\ncount=3\r\n[Fio]\r\nBirth1=01.02.1990\r\nBirth_year1=0\r\n"
                  "Birth2=01.02.1990\r\nBirth_year2=10000\r\n"
                  "Birth3=01.02.1990\r\nBirth_year3=-2147483648\r\n"));
        const Settings s = loadSettings(path, Russian);
        QCOMPARE(datesOf(s), (QList<QDate>{{1990, 2, 1}, {1990, 2, 1}, {1990, 2, 1}}));
    }

    // The exact bytes: sections in the order the keys are first written,
    // Windows-1251, CR LF.
    void savedFileLayout()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        Settings s;
        // 27926.5044569444 is saved as 15.06.1976 with Birth_year 1976; only the date of the value
        // reaches the file.
        s.persons = {{27926.5044569444, QStringLiteral("Зарен Ольвин")},
                     {dateValue(QDate(2001, 7, 6)), QStringLiteral("Kim")}};
        s.line = 1;
        QString error;
        QVERIFY(saveSettings(path, s, Russian, &error));
        QVERIFY(error.isEmpty());
        // Default Settings give checked=1 and the easy algorithm. Kol_Vo comes first because its
        // keys are written before the algorithm flags, and each person writes Birth, FIO and
        // Birth_year in that order.
        const QString expected = QStringLiteral("[Kol_Vo]\r\n"
                                                "count=2\r\n"
                                                "checked=1\r\n"
                                                "line=1\r\n"
                                                "[alg]\r\n"
                                                "algoritm_easy=1\r\n"
                                                "algoritm_hard=0\r\n"
                                                "[Fio]\r\n"
                                                "Birth1=15.06.1976\r\n"
                                                "FIO1=Зарен Ольвин\r\n"
                                                "Birth_year1=1976\r\n"
                                                "Birth2=06.07.2001\r\n"
                                                "FIO2=Kim\r\n"
                                                "Birth_year2=2001\r\n");
        QCOMPARE(kvtest::readFile(path), cp1251(expected));
    }

    void saveKeepsOtherLinesAndStaleKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        // shrunk.ini holds more person keys than its count, and a comment and a foreign section
        // are appended after it.
        QVERIFY(QFile::copy(kvtest::fixture("shrunk.ini"), path));
        QVERIFY(kvtest::writeFile(path, kvtest::readFile(path) + "; note\r\n[Other]\r\nx=1\r\n"));
        // sample(2) changes the first two persons and the options.
        QVERIFY(saveSettings(path, sample(2), Russian, nullptr));

        const QByteArray bytes = kvtest::readFile(path);
        // FIO5 and FIO3, beyond the new count, stay as they were, while FIO2 gets the new name.
        QVERIFY(bytes.contains(cp1251(QStringLiteral("FIO5=П5\r\n"))));
        QVERIFY(bytes.contains(cp1251(QStringLiteral("FIO3=П3\r\n"))));
        QVERIFY(bytes.contains(cp1251(QStringLiteral("FIO2=Персона 2\r\n"))));
        // The foreign lines stay in place. The alg section, absent before, is appended after them.
        QVERIFY(bytes.endsWith("; note\r\n[Other]\r\nx=1\r\n"
                               "[alg]\r\nalgoritm_easy=0\r\nalgoritm_hard=1\r\n"));
        // Updates reuse the one existing Fio section instead of adding another.
        QCOMPARE(bytes.count("[Fio]"), 1);

        const Settings s = loadSettings(path, Russian);
        // The load reads only count=2 persons, so the stale FIO3 and FIO5 do not come back.
        QCOMPARE(namesOf(s), (QStringList{"Персона 1", "Персона 2"}));
        QVERIFY(!s.standardSet());
        QCOMPARE(s.line, 1);
    }

    // The register emptied in the editor is saved with count 0; the next
    // start brings back the first person of the earlier save.
    void emptiedRegisterBringsBackFirstPerson()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        // sample(2) puts Персона 1, born 1970-01-01, into person 1.
        QVERIFY(saveSettings(path, sample(2), Russian, nullptr));
        Settings empty;
        empty.line = -1;
        // A register with no persons is saved as count 0 and line -1, while person 1's keys from
        // the first save stay in the file.
        QVERIFY(saveSettings(path, empty, Russian, nullptr));
        QVERIFY(kvtest::readFile(path).contains("count=0\r\n"));
        QVERIFY(kvtest::readFile(path).contains("line=-1\r\n"));

        const Settings s = loadSettings(path, Russian);
        QCOMPARE(namesOf(s), QStringList{"Персона 1"});
        QCOMPARE(datesOf(s), QList<QDate>{QDate(1970, 1, 1)});
        QCOMPARE(s.line, 0);
    }

    void controlCharactersCannotAddLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        Settings s;
        // The name holds LF, CR LF, a tab and byte 0x01. Each becomes one blank, CR LF two, giving
        // "A B  [alg] x y".
        s.persons = {{27926.0, QStringLiteral("A\nB\r\n[alg]\tx\x01y")}};
        QVERIFY(saveSettings(path, s, Russian, nullptr));
        // The 11 lines are 3 headers, count, checked, line, two algorithm flags and the person's
        // three keys. Equal counts of CR LF and LF show that no bare LF slipped in.
        QCOMPARE(kvtest::readFile(path).count("\r\n"), 11);
        QCOMPARE(kvtest::readFile(path).count('\n'), 11);
        QVERIFY(kvtest::readFile(path).contains("FIO1=A B  [alg] x y\r\n"));
        const Settings back = loadSettings(path, Russian);
        QCOMPARE(namesOf(back), QStringList{"A B  [alg] x y"});
        // The "[alg]" inside the name starts no section, so the options still load as standard.
        QVERIFY(back.standardSet());
    }

    void characterOutsideWindows1251WritesUtf8_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Polish") << QStringLiteral("Łukasz Żółć");
        QTest::newRow("emoji") << QStringLiteral("Ёлка 😀 и ёж");
        QTest::newRow("CJK") << QStringLiteral("王小明");
        // 19 Cyrillic letters put the emoji's two UTF-16 units at index 19 and 20, so a plain cut
        // at 20 would end on half of it.
        QTest::newRow("emoji at the cut") << QStringLiteral("Абвгдежзийклмнопрст😀xyz");
    }
    void characterOutsideWindows1251WritesUtf8()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        Settings s = sample(2);
        s.persons[1].Fio = name;
        // One value outside Windows-1251 makes the whole file UTF-8 behind the mark, the first
        // person's Cyrillic name included.
        QVERIFY(saveSettings(path, s, Russian, nullptr));
        const QByteArray bytes = kvtest::readFile(path);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains(QStringLiteral("FIO1=Персона 1\r\n").toUtf8()));

        const Settings back = loadSettings(path, Russian);
        // Names come back cut by cutFio, which may shorten them but must not end on a high
        // surrogate.
        QCOMPARE(namesOf(back), (QStringList{"Персона 1", cutFio(name)}));
        QVERIFY(cutFio(name).size() <= name.size());
        QVERIFY(!cutFio(name).back().isHighSurrogate());

        // Once no value needs it the file goes back to Windows-1251.
        s.persons[1].Fio = QStringLiteral("Персона 2");
        QVERIFY(saveSettings(path, s, Russian, nullptr));
        QVERIFY(!kvtest::readFile(path).startsWith("\xEF\xBB\xBF"));
        QVERIFY(kvtest::readFile(path).contains(cp1251(QStringLiteral("FIO1=Персона 1\r\n"))));
    }

    void saveCreatesTheFolder()
    {
        QTemporaryDir dir;
        // Two missing directories lie between the temporary one and the file, and saveSettings
        // must create both.
        const QString path = dir.filePath("config/kvental/MY11.INI");
        QVERIFY(saveSettings(path, sample(1), Russian, nullptr));
        QCOMPARE(namesOf(loadSettings(path, Russian)), QStringList{"Персона 1"});
    }

    void saveIntoFileAsFolderFails()
    {
        QTemporaryDir dir;
        QVERIFY(kvtest::writeFile(dir.filePath("plain"), "not a folder"));
        const QString path = dir.filePath("plain/MY11.INI");
        QString error;
        // A regular file stands where a folder is needed. The save fails with the path in the
        // message, and the file keeps its content.
        QVERIFY(!saveSettings(path, sample(1), Russian, &error));
        QCOMPARE(error, QStringLiteral("Unable to write to ") + path);
        QCOMPARE(kvtest::readFile(dir.filePath("plain")), QByteArray("not a folder"));
    }

    // A write that fails half-way (here: the file size limit, which binds root
    // too) leaves the old file whole.
    void failedWriteLeavesOldFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("MY11.INI");
        QVERIFY(saveSettings(path, sample(2), Russian, nullptr));
        const QByteArray before = kvtest::readFile(path);

        // The file size limit is set to the size of the current file, so a save of 40 persons
        // cannot finish.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // SIGXFSZ would end the process when a write passes the limit. With it ignored, the write
        // fails instead and saveSettings can report it.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = static_cast<rlim_t>(before.size());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool saved = saveSettings(path, sample(40), Russian, &error);
        // Limit and handler are restored before any check, so a failing QVERIFY, which returns,
        // cannot leave them in place.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        QCOMPARE(error, QStringLiteral("Unable to write to ") + path);
        // The old file keeps its bytes, and no other file remains in the directory.
        QCOMPARE(kvtest::readFile(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"MY11.INI"});
    }

    // Random registers come back whole: names cut to 20 characters, the date
    // of every birth date, the order, the selection and the options.
    void saveLoadRoundTrip()
    {
        // A fixed seed makes every run draw the same registers.
        QRandomGenerator rng(20261213);
        const QDate first(1900, 1, 1);
        // daysTo gives the number of days from the first date to the last, so bounded(span + 1)
        // reaches 2100-12-31 itself.
        const qint64 span = first.daysTo(QDate(2100, 12, 31));
        QTemporaryDir dir;
        for (int round = 0; round < 40; ++round) {
            const QString path = dir.filePath(QStringLiteral("MY11-%1.INI").arg(round));
            Settings s;
            s.algorithmEasy = rng.bounded(2);
            s.algorithmHard = !s.algorithmEasy;
            s.showBirthDate = rng.bounded(2);
            // Round 0 tries 255 persons and round 1 just one. Other rounds draw 0 to 255, so empty
            // registers occur too.
            const int count = round == 0 ? 255 : round == 1 ? 1 : rng.bounded(256);
            for (int i = 0; i < count; ++i)
                s.persons.push_back(
                    {dateValue(first.addDays(rng.bounded(span + 1)), rng.generateDouble()),
                     randomName(rng)});
            // An empty register gets line -1; otherwise any person may be selected.
            s.line = count == 0 ? -1 : rng.bounded(count);
            QVERIFY(saveSettings(path, s, Russian, nullptr));

            const Settings back = loadSettings(path, Russian);
            QCOMPARE(back.standardSet(), s.standardSet());
            QCOMPARE(back.showBirthDate, s.showBirthDate);
            if (count == 0) {
                QCOMPARE(namesOf(back), QStringList{DefaultFio});
                QCOMPARE(back.line, 0);
                continue;
            }
            QCOMPARE(back.line, s.line);
            QCOMPARE(back.persons.size(), s.persons.size());
            for (size_t i = 0; i < s.persons.size(); ++i) {
                // Names compare after cutFio, and dates only by calendar day, since the file holds
                // no time part.
                QCOMPARE(back.persons[i].Fio, cutFio(s.persons[i].Fio));
                QCOMPARE(dateOf(back.persons[i].BirthDate), dateOf(s.persons[i].BirthDate));
            }
        }
    }
};

KV_TEST(TestSettings)
#include "tst_settings.moc"
