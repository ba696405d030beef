// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "clitools.h"
#include "exchange/personexport.h"
#include "filetools.h"
#include "register/languagesetting.h"
#include "strangertools.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace clitools;

// The program started as a script starts it: command lines against their
// output, exit code and messages.
class TestCliProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // QTemporaryDir creates its folder when the fixture is constructed, so an invalid one
        // means no test below has anywhere to put its settings file.
        QVERIFY(m_dir.isValid());
        m_settings = m_dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(writeFixture(m_settings));
        // The bytes of the settings file are kept here so each test can check afterwards that no
        // run rewrote it.
        m_fixture = kvtest::readFile(m_settings);
        // A separate, initially empty configuration folder is handed to every run; commandLines
        // checks that it stays empty, so nothing is stored there behind the test's back.
        m_config = m_dir.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(m_config));
    }

    // Each row is one command line run against the shared settings file: its exit code, a piece
    // expected in standard output on success, and a piece expected in standard error on failure.
    void commandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // a part of standard output
        QTest::addColumn<QString>("message"); // a part of standard error

        // The heading keeps the program's own doubled spaces and trailing space, so the match must
        // be exact.
        const QString heading = QStringLiteral(" На экране отображены  Квенталь  ");
        // The date is fixed so the expected forecasts do not depend on the day the test runs.
        const QStringList forecast{QStringLiteral("--forecast"), QStringLiteral("--date"),
                                   QStringLiteral("2026-06-15")};
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                                 << QStringLiteral("kvental " KVENTAL_VERSION "\n") << QString();
        QTest::newRow("version, short")
            << QStringList{QStringLiteral("-v")} << 0
            << QStringLiteral("kvental " KVENTAL_VERSION "\n") << QString();
        // Help lists options with their value placeholder, so a piece of one such line is enough
        // to show the full help was printed.
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                              << QStringLiteral("      --month-pdf ФАЙЛ") << QString();
        // -h comes after a command and still wins: exit 0 and the usage line, with no forecast.
        QTest::newRow("help, short, wins over a command")
            << QStringList{QStringLiteral("--forecast"), QStringLiteral("-h")} << 0
            << QStringLiteral("Использование: kvental [параметры]\n") << QString();
        // With no --person the forecast is for the person stored as selected in the settings file;
        // the expected text ends in a blank line after the heading line.
        QTest::newRow("forecast of the stored selection")
            << forecast << 0
            << heading + QStringLiteral("Анна Каренина (08.03.1990) за 15.06.2026\n\n")
            << QString();
        // The dd.mm.yyyy form is accepted besides the ISO form used elsewhere.
        QTest::newRow("date as written here")
            << QStringList{QStringLiteral("--forecast"), QStringLiteral("--date=15.06.2026")} << 0
            << heading + QStringLiteral("Анна Каренина (08.03.1990) за 15.06.2026\n") << QString();
        // Number 1 picks the first stored person, Зарен Ольвин.
        QTest::newRow("person by number")
            << forecast + QStringList{QStringLiteral("--person"), QStringLiteral("1")} << 0
            << heading + QStringLiteral("Зарен Ольвин (15.06.1976)") << QString();
        QTest::newRow("person by name")
            << forecast + QStringList{QStringLiteral("--person"), QStringLiteral("Зарен Ольвин")}
            << 0 << heading + QStringLiteral("Зарен Ольвин (15.06.1976)") << QString();
        // One stored person is literally named "2", born 29.02.2000, and the name match is taken
        // before the number.
        QTest::newRow("a name wins over a number")
            << forecast + QStringList{QStringLiteral("--person"), QStringLiteral("2")} << 0
            << heading + QStringLiteral("2 (29.02.2000)") << QString();
        // 18262 days: whole turns of 23 in the standard set, 22 days into the precise one.
        QTest::newRow("standard set")
            << forecast + QStringList{QStringLiteral("--person=1"), QStringLiteral("--standard")}
            << 0 << QStringLiteral("физицеский цикл = 0,00              0 День") << QString();
        // Without --standard the forecast uses the period set stored in the settings file.
        QTest::newRow("stored precise set")
            << forecast + QStringList{QStringLiteral("--person=1")} << 0
            << QStringLiteral("              22 День физицеского цикла") << QString();
        // 15.06.1976 to 08.03.1990 is 13 years with three leap days (4748 days) plus 266 days,
        // which gives the 5014 days in the expected line.
        QTest::newRow("compare") << QStringList{QStringLiteral("--compare"),
                                                QStringLiteral("Анна Каренина"),
                                                QStringLiteral("--person"), QStringLiteral("1")}
                                 << 0
                                 << QStringLiteral(
                                        "Зарен Ольвин Старше Анна Каренина  на 5014  Дней  \n")
                                 << QString();
        // Number 3 and the name "2" reach the same person, which is why the difference is 0 days
        // and the compatibility 100%.
        QTest::newRow("compare with oneself")
            << QStringList{QStringLiteral("--compare"), QStringLiteral("3"),
                           QStringLiteral("--person"), QStringLiteral("2")}
            << 0
            << QStringLiteral("2разница в возрасте  0 Дней  \nСовместимость физического "
                              "биоритма 100%\n")
            << QString();

        // With --date and no --from/--to the range runs three months from that date, and --only
        // keeps just double and triple critical days.
        QTest::newRow("special days, three months from --date")
            << QStringList{QStringLiteral("--special-days"), QStringLiteral("--person=1"),
                           QStringLiteral("--standard"),     QStringLiteral("--date=2026-06-15"),
                           QStringLiteral("--only"),         QStringLiteral("double, triple")}
            << 0
            << QStringLiteral("Особые дни: Зарен Ольвин (15.06.1976), 15.06.2026 — 15.09.2026\n"
                              "21.07.2026 вт  Двойной критический день: эмоциональный и "
                              "интеллектуальный\n")
            << QString();
        // An explicit --from/--to range with no matching days still succeeds and says so rather
        // than printing nothing.
        QTest::newRow("special days, none in range")
            << QStringList{QStringLiteral("--special-days"), QStringLiteral("--person=1"),
                           QStringLiteral("--from=2026-06-16"), QStringLiteral("--to=2026-06-20"),
                           QStringLiteral("--only=triple")}
            << 0 << QStringLiteral("16.06.2026 — 20.06.2026\nОсобых дней нет.\n") << QString();
        // Only the calendar header is checked here; the CR LF endings are checked for every row in
        // commandLines.
        QTest::newRow("special days as iCalendar")
            << QStringList{QStringLiteral("--special-days"), QStringLiteral("--format=ics"),
                           QStringLiteral("--from=2026-06-15"), QStringLiteral("--to=2026-06-15")}
            << 0 << QStringLiteral("BEGIN:VCALENDAR\r\n") << QString();

        // Bad usage: exit 2.
        const auto usage = [](const char* name, const QStringList& arguments, const char* message) {
            // Usage errors expect no standard output, so the output column is left empty.
            QTest::newRow(name) << arguments << 2 << QString() << QString::fromUtf8(message);
        };
        // Every usage message is checked only as a part of standard error; commandLines adds the
        // check that the help hint follows it.
        usage("unknown option", {QStringLiteral("--forecast"), QStringLiteral("--bogus")},
              "неизвестный параметр --bogus");
        usage("unknown short option", {QStringLiteral("-x")}, "неизвестный параметр -x");
        usage("unknown option alone", {QStringLiteral("--bogus")}, "неизвестный параметр --bogus");
        usage("missing value", {QStringLiteral("--forecast"), QStringLiteral("--date")},
              "у параметра --date нет значения");
        usage("value for a switch", {QStringLiteral("--forecast=yes")},
              "параметр --forecast не принимает значения");
        // 31 February is rejected in both accepted forms, with the given text quoted back.
        usage(
            "31.02.2026",
            {QStringLiteral("--forecast"), QStringLiteral("--date"), QStringLiteral("31.02.2026")},
            "нет такой даты: «31.02.2026»");
        usage("2026-02-31", {QStringLiteral("--forecast"), QStringLiteral("--date=2026-02-31")},
              "нет такой даты: «2026-02-31»");
        // 2025 is not a leap year, so 29 February does not exist there.
        usage("2025-02-29", {QStringLiteral("--forecast"), QStringLiteral("--date=2025-02-29")},
              "нет такой даты");
        // A month/day/year form is neither of the two accepted forms, so it is refused as a date
        // that does not exist.
        usage("date in another form",
              {QStringLiteral("--forecast"), QStringLiteral("--date=6/15/26")}, "нет такой даты");
        // Years below 100 are refused even though the form is valid.
        usage("year before 100",
              {QStringLiteral("--forecast"), QStringLiteral("--date=0099-12-31")},
              "нет такой даты");
        usage("from after to",
              {QStringLiteral("--special-days"), QStringLiteral("--from"),
               QStringLiteral("2026-03-01"), QStringLiteral("--to"), QStringLiteral("2026-02-28")},
              "начало периода (--from) позже его конца (--to)");
        // --from and --to belong to --special-days only; --forecast takes a single --date.
        usage("range without special days",
              {QStringLiteral("--forecast"), QStringLiteral("--to=2026-01-01")}, "--from и --to");
        usage("two commands", {QStringLiteral("--forecast"), QStringLiteral("--overview")},
              "можно задать только одну команду");
        usage("both period sets",
              {QStringLiteral("--forecast"), QStringLiteral("--standard"),
               QStringLiteral("--precise")},
              "--standard и --precise");
        // --forecast has one output form, so any --format with it is a usage error.
        usage("format of a one-format command",
              {QStringLiteral("--forecast"), QStringLiteral("--format=csv")}, "--format не нужен");
        usage("unknown format", {QStringLiteral("--special-days"), QStringLiteral("--format=xml")},
              "неизвестный формат «xml»");
        // --month-pdf names its own output file, so -o beside it is refused.
        usage("output beside a file of its own",
              {QStringLiteral("--month-pdf=a.pdf"), QStringLiteral("-o"), QStringLiteral("b")},
              "-o не нужен");
        // --date and --person also tell the window what to show first.
        usage("option without a command", {QStringLiteral("--standard")},
              "--standard действует только вместе с командой");
        // Kinds of days given to --only must be known names such as double, triple or max.
        usage("unknown kind of day",
              {QStringLiteral("--special-days"), QStringLiteral("--only=big")},
              "--only: неизвестный вид дней «big»");
        usage("kinds without special days",
              {QStringLiteral("--forecast"), QStringLiteral("--only=max")},
              "--only выбирает виды только для --special-days");
        usage("iCalendar of the register",
              {QStringLiteral("--overview"), QStringLiteral("--format=ics")},
              "--overview не пишет в формате ics");
        usage("stray argument", {QStringLiteral("--forecast"), QStringLiteral("extra")},
              "лишний аргумент «extra»");
        // An empty --person value is a usage error (exit 2), not an unknown person (exit 1).
        usage("empty person", {QStringLiteral("--forecast"), QStringLiteral("--person=")},
              "пустое значение");

        // Requests that cannot be met: exit 1.
        const auto unmet = [](const char* name, const QStringList& arguments, const char* message) {
            // Unmet requests are well-formed lines whose data or files fail, so they exit 1 and
            // carry no help hint.
            QTest::newRow(name) << arguments << 1 << QString() << QString::fromUtf8(message);
        };
        // The message lists the valid number range from the count of stored persons, here three.
        unmet("unknown person", forecast + QStringList{QStringLiteral("--person=Никто")},
              "нет личности «Никто»: укажите имя, как оно записано, или номер от 1 до 3");
        // Numbers count from 1, so both 4 and 0 fall outside the three persons.
        unmet("number past the count", forecast + QStringList{QStringLiteral("--person=4")},
              "нет личности «4»");
        unmet("number zero", forecast + QStringList{QStringLiteral("--person=0")},
              "нет личности «0»");
        unmet("unknown second person", {QStringLiteral("--compare=Никто")}, "нет личности «Никто»");
        unmet("missing settings file",
              forecast + QStringList{QStringLiteral("--settings=/nonexistent/MY11.INI")},
              "не удаётся прочитать файл настроек «/nonexistent/MY11.INI»");
        // The root folder exists but cannot be read as a settings file, which must fail as cleanly
        // as a missing one.
        unmet("settings file is a folder", forecast + QStringList{QStringLiteral("--settings=/")},
              "не удаётся прочитать файл настроек");
        // The output file cannot be created, and the run fails with nothing printed in its place.
        unmet("unwritable output",
              forecast + QStringList{QStringLiteral("-o"), QStringLiteral("/nonexistent/out.txt")},
              "не удалось записать файл «/nonexistent/out.txt»");
        unmet("unwritable export", {QStringLiteral("--export=/nonexistent/persons.csv")},
              "/nonexistent/persons.csv");
        unmet("missing import", {QStringLiteral("--import=/nonexistent/persons.vcf")},
              "/nonexistent/persons.vcf");
        unmet("unwritable month page", {QStringLiteral("--month-pdf=/nonexistent/page.pdf")},
              "не удалось записать PDF-файл «/nonexistent/page.pdf»");
    }

    // Runs one row of commandLines_data and checks the exit code, the two streams and that neither
    // the settings file nor the configuration folder changed.
    void commandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, message);

        // The shared settings file is put in front unless the row names its own; joining and
        // searching also catches the --settings=value form.
        if (!arguments.join(u' ').contains(QLatin1String("--settings")))
            arguments = QStringList{QStringLiteral("--settings"), m_settings} + arguments;
        const Run run = runProgram(arguments, m_config);
        QCOMPARE(run.exitCode, exitCode);
        const QString out = QString::fromUtf8(run.out);
        const QString err = QString::fromUtf8(run.err);
        // Success and failure are checked by different rules: success prints to standard output
        // only, failure to standard error only.
        if (exitCode == 0) {
            QVERIFY2(out.contains(output), qPrintable(out));
            QVERIFY2(err.isEmpty(), qPrintable(err));
            // Every successful output ends with a newline, whatever the command.
            QVERIFY(out.endsWith(u'\n'));
            // iCalendar lines end in CR LF by its own rule; every other output in LF.
            QCOMPARE(out.contains(u'\r'), out.startsWith(QStringLiteral("BEGIN:VCALENDAR")));
            // fromUtf8 replaces invalid byte sequences, so re-encoding only gives the raw bytes
            // back when they were valid UTF-8.
            QCOMPARE(out.toUtf8(), run.out); // well-formed UTF-8
        } else {
            // Nothing is written on failure; the message says what went wrong.
            QVERIFY2(run.out.isEmpty(), run.out.constData());
            // Every error message carries the program-name prefix, whatever the exit code.
            QVERIFY2(err.startsWith(QStringLiteral("kvental: ")) && err.contains(message),
                     qPrintable(err));
            // The hint to run kvental --help appears on usage errors (exit 2) and never on unmet
            // requests (exit 1).
            QCOMPARE(err.contains(QStringLiteral("kvental --help")), exitCode == 2);
        }
        // The settings file is only ever read.
        QCOMPARE(kvtest::readFile(m_settings), m_fixture);
        // Runs must not create files in the configuration folder, even when they only read
        // settings.
        QVERIFY(QDir(m_config).isEmpty());
    }

    // Every line of the table again in English: the same exit code, and not a
    // Russian word but the names of the persons and what the line itself gave.
    void commandLinesInEnglish_data() { commandLines_data(); }

    // Runs the same rows with --lang=en and checks only the exit code, the streams and that no
    // Cyrillic appears except in the allowed texts.
    void commandLinesInEnglish()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);

        if (!arguments.join(u' ').contains(QLatin1String("--settings")))
            arguments = QStringList{QStringLiteral("--settings"), m_settings} + arguments;
        // The allowed texts are the stored person names plus every argument and the part after its
        // '=', since the program may quote them back.
        QStringList quoted = fixtureNames();
        for (const QString& word : arguments)
            quoted << word << word.section(u'=', 1);
        // --lang=en goes first so it applies before any later option is read.
        const Run run = runProgram(QStringList{QStringLiteral("--lang=en")} + arguments, m_config);
        QCOMPARE(run.exitCode, exitCode);
        const QString out = QString::fromUtf8(run.out);
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(!hasCyrillic(out, quoted), qPrintable(out));
        QVERIFY2(!hasCyrillic(err, quoted), qPrintable(err));
        if (exitCode == 0) {
            QVERIFY2(err.isEmpty(), qPrintable(err));
            QVERIFY(!out.isEmpty());
        } else {
            QVERIFY(run.out.isEmpty());
            QVERIFY2(err.startsWith(QStringLiteral("kvental: ")), qPrintable(err));
            // The English hint replaces the Russian one and, as in commandLines, appears only on
            // usage errors.
            QCOMPARE(err.contains(QStringLiteral("Try 'kvental --help' for more information.\n")),
                     exitCode == 2);
        }
        QCOMPARE(kvtest::readFile(m_settings), m_fixture);
    }

    // English rows that check an exact piece of text, taken from standard output on success and
    // from standard error otherwise.
    void englishOutputs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected"); // a part of standard output, else of standard error

        // The English help starts with its usage line.
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                              << QStringLiteral("Usage: kvental [options]\n");
        // The value placeholder is translated too: FILE instead of ФАЙЛ.
        QTest::newRow("help lists values")
            << QStringList{QStringLiteral("-h")} << 0 << QStringLiteral("      --month-pdf FILE  ");
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                                 << QStringLiteral("kvental " KVENTAL_VERSION "\n");
        // Person names are stored data, not text of the program, so they stay in Russian.
        QTest::newRow("forecast") << QStringList{QStringLiteral("--forecast"),
                                                 QStringLiteral("--date=2026-06-15")}
                                  << 0 << QStringLiteral("Анна Каренина");
        // In English, dates are written in ISO form and ranges use an en dash instead of the
        // Russian dd.mm.yyyy and em dash.
        QTest::newRow("special days")
            << QStringList{QStringLiteral("--special-days"), QStringLiteral("--person=1"),
                           QStringLiteral("--standard"), QStringLiteral("--date=2026-06-15"),
                           QStringLiteral("--only=double")}
            << 0
            << QStringLiteral("Special days: Зарен Ольвин (1976-06-15), 2026-06-15 – 2026-09-15\n"
                              "2026-07-21 Tue  Double critical day: emotional and intellectual\n");
        // The iCalendar product identifier carries the program version and ends in CR LF.
        QTest::newRow("special days as iCalendar")
            << QStringList{QStringLiteral("--special-days"), QStringLiteral("--format=ics"),
                           QStringLiteral("--from=2026-06-15"), QStringLiteral("--to=2026-06-15")}
            << 0 << QStringLiteral("PRODID:-//Kvental//Kvental " KVENTAL_VERSION "//EN\r\n");
        QTest::newRow("compare") << QStringList{QStringLiteral("--compare=2"),
                                                QStringLiteral("--person=1")}
                                 << 0 << QStringLiteral("Physical compatibility ");
        // --overview prints a heading for the date and then a table header starting with Name.
        QTest::newRow("overview") << QStringList{QStringLiteral("--overview"),
                                                 QStringLiteral("--date=2026-06-15")}
                                  << 0 << QStringLiteral("Everyone on 2026-06-15\nName");
        QTest::newRow("no special days")
            << QStringList{QStringLiteral("--special-days"), QStringLiteral("--from=2026-06-16"),
                           QStringLiteral("--to=2026-06-20"), QStringLiteral("--only=triple")}
            << 0 << QStringLiteral("2026-06-16 – 2026-06-20\nNo special days.\n");
        // The unknown name is quoted back in straight double quotes, and the count of three
        // persons is still given.
        QTest::newRow("unknown person")
            << QStringList{QStringLiteral("--forecast"), QStringLiteral("--person=Никто")} << 1
            << QStringLiteral(
                   "kvental: no person \"Никто\": give the name as it is written or a number "
                   "from 1 to 3\n");
        QTest::newRow("missing settings file")
            << QStringList{QStringLiteral("--forecast"),
                           QStringLiteral("--settings=/nonexistent/MY11.INI")}
            << 1 << QStringLiteral("cannot read the settings file \"/nonexistent/MY11.INI\"");
        QTest::newRow("unwritable month page")
            << QStringList{QStringLiteral("--month-pdf=/nonexistent/page.pdf")} << 1
            << QStringLiteral("could not write the PDF file \"/nonexistent/page.pdf\"");
        // A usage error in English ends with the English help hint on its own line.
        QTest::newRow("usage error")
            << QStringList{QStringLiteral("--forecast"), QStringLiteral("--bogus")} << 2
            << QStringLiteral(
                   "kvental: unknown option --bogus\nTry 'kvental --help' for more information.\n");
        // The command-only rule is enforced before anything else can start, even in English.
        QTest::newRow("option for a command only, before the window")
            << QStringList{QStringLiteral("--standard")} << 2
            << QStringLiteral("kvental: --standard works only together with a command");
    }

    // Runs each English row and checks its expected text in the stream the exit code picks.
    void englishOutputs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);

        if (!arguments.join(u' ').contains(QLatin1String("--settings")))
            arguments = QStringList{QStringLiteral("--settings"), m_settings} + arguments;
        // Here --lang and en are separate arguments, beside the --lang=en form used in
        // commandLinesInEnglish.
        const Run run = runProgram(
            QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + arguments, m_config);
        QCOMPARE(run.exitCode, exitCode);
        // On success the expected text is in standard output, otherwise in standard error.
        const QString shown = QString::fromUtf8(exitCode == 0 ? run.out : run.err);
        QVERIFY2(shown.contains(expected), qPrintable(shown));
        // The unknown name Никто is allowed too, since the program echoes it back in its error.
        QVERIFY2(!hasCyrillic(shown, fixtureNames() << QStringLiteral("Никто")), qPrintable(shown));
    }

    // Without --lang the command line speaks the language kept in the settings file.
    void languageOfTheSettingsFile()
    {
        // The language is stored in a private copy so the shared settings file is never written.
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(QFile::copy(m_settings, settings));
        // The copy is made owner-writable so writeLanguageSetting can store English in it.
        QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(kv::writeLanguageSetting(settings, kv::Language::English));
        const QStringList line{
            QStringLiteral("--settings"),      settings,
            QStringLiteral("--special-days"),  QStringLiteral("--from=2026-06-16"),
            QStringLiteral("--to=2026-06-20"), QStringLiteral("--only=triple")};

        const Run english = runProgram(line, m_config);
        QCOMPARE(english.exitCode, 0);
        QVERIFY2(english.out.endsWith("No special days.\n"), english.out.constData());
        // Usage errors follow the stored language as well.
        const Run wrong = runProgram(line + QStringList{QStringLiteral("--bogus")}, m_config);
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.err.startsWith("kvental: unknown option --bogus"), wrong.err.constData());

        // An explicit --lang overrides the language stored in the file.
        const Run russian = runProgram(line + QStringList{QStringLiteral("--lang=ru")}, m_config);
        QCOMPARE(russian.exitCode, 0);
        QVERIFY2(russian.out.endsWith("Особых дней нет.\n"), russian.out.constData());
    }

    // An import in English reports its counts in English; the CSV uses semicolons and CR LF line
    // ends.
    void importTellsItsCountInEnglish()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(QFile::copy(m_settings, settings));
        QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner));
        const QString csv = dir.filePath(QStringLiteral("persons.csv"));
        QFile table(csv);
        QVERIFY(table.open(QIODevice::WriteOnly));
        // Зарен Ольвин is already in the fixture, so only Вера Павловна is new, hence Added: 1.
        table.write("Name;Birth date\r\nВера Павловна;01.02.1983\r\nЗарен Ольвин;15.06.1976\r\n");
        table.close();
        const Run imported = runProgram({QStringLiteral("--lang=en"), QStringLiteral("--import"),
                                         csv, QStringLiteral("--settings"), settings},
                                        m_config);
        QCOMPARE(imported.exitCode, 0);
        const QString out = QString::fromUtf8(imported.out);
        QVERIFY2(out.startsWith(QStringLiteral("Added: 1")), qPrintable(out));
        QVERIFY2(!hasCyrillic(out, fixtureNames()), qPrintable(out));
    }

    // With -o the program writes the same bytes it would print, replaces an existing file whole,
    // and leaves it alone when the run fails.
    void outputFileHoldsWhatStandardOutputShows()
    {
        const QStringList forecast{QStringLiteral("--forecast"),
                                   QStringLiteral("--date=2026-01-02"),
                                   QStringLiteral("--settings"), m_settings};
        // This run without -o gives the reference bytes the file must hold later.
        const Run shown = runProgram(forecast, m_config);
        QCOMPARE(shown.exitCode, 0);

        QTemporaryDir dir;
        // A Cyrillic file name checks that non-ASCII paths are handled.
        const QString path = dir.filePath(QStringLiteral("прогноз.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old contents are longer than an empty file, so a write that did not truncate would
        // leave a tail and fail the comparison.
        old.write("old contents that are longer than nothing\n");
        old.close();
        const Run written =
            runProgram(forecast + QStringList{QStringLiteral("-o"), path}, m_config);
        QCOMPARE(written.exitCode, 0);
        // When -o is given, nothing goes to standard output.
        QVERIFY(written.out.isEmpty());
        QCOMPARE(kvtest::readFile(path), shown.out);
        // Replaced in one step: no scratch file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("прогноз.txt")});

        // A request that fails leaves the old file as it was.
        const Run failed = runProgram(
            forecast + QStringList{QStringLiteral("--person=Никто"), QStringLiteral("-o"), path},
            m_config);
        QCOMPARE(failed.exitCode, 1);
        // The file still holds the earlier good output, unchanged by the failed run.
        QCOMPARE(kvtest::readFile(path), shown.out);
    }

    // Without --settings the program reads MY11.INI from a kvental folder inside the configuration
    // folder it is given, and never writes it.
    void settingsComeFromTheConfigurationFolder()
    {
        QTemporaryDir config;
        const QString folder = config.filePath(QStringLiteral("kvental"));
        QVERIFY(QDir().mkpath(folder));
        const QString stored = folder + QStringLiteral("/MY11.INI");
        QVERIFY(QFile::copy(m_settings, stored));
        // The modification time is kept to show the file was not even rewritten with the same
        // bytes.
        const QDateTime modified = QFileInfo(stored).lastModified();

        const Run run = runProgram(
            {QStringLiteral("--forecast"), QStringLiteral("--date=2026-06-15")}, config.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(" На экране отображены  Квенталь  Анна Каренина"));
        // Both the bytes and the time stay as they were.
        QCOMPARE(kvtest::readFile(stored), m_fixture);
        QCOMPARE(QFileInfo(stored).lastModified(), modified);

        // No settings file at all: the window's default person, and still nothing written.
        QTemporaryDir empty;
        // An empty configuration folder holds no settings at all, so the forecast falls back to
        // Зарен Ольвин.
        const Run fresh = runProgram(
            {QStringLiteral("--forecast"), QStringLiteral("--date=2026-06-15")}, empty.path());
        QCOMPARE(fresh.exitCode, 0);
        QVERIFY(fresh.out.startsWith(" На экране отображены  Квенталь  Зарен Ольвин (15.06.1976)"));
        // Even with no settings to read, the program creates nothing in the configuration folder.
        QVERIFY(QDir(empty.path()).isEmpty());
    }

    // Export writes the stored persons as CSV; import adds only the persons not already there, and
    // a refused import changes nothing.
    void exportWritesTheRegisterAndImportAddsToIt()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("persons.csv"));
        const Run exported = runProgram(
            {QStringLiteral("--export"), csv, QStringLiteral("--settings"), m_settings}, m_config);
        QCOMPARE(exported.exitCode, 0);
        QVERIFY(exported.out.isEmpty());
        // The exported file must match, byte for byte, what personsCsv produces for the fixture's
        // persons.
        QCOMPARE(kvtest::readFile(csv), kv::personsCsv(fixtureSettings().persons));
        QCOMPARE(kvtest::readFile(m_settings), m_fixture);

        // Import into a copy: one new person, the three others already there.
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(QFile::copy(m_settings, settings));
        QFile table(csv);
        // Appending to the exported file keeps its header and three existing rows, adding one new
        // row with CR LF like the others.
        QVERIFY(table.open(QIODevice::Append));
        table.write("Вера Павловна;01.02.1983\r\n");
        table.close();
        const Run imported = runProgram(
            {QStringLiteral("--import"), csv, QStringLiteral("--settings"), settings}, m_config);
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.out.startsWith("Добавлено: 1"), imported.out.constData());
        // Reading the file back shows the new person was added at the end of the list with the
        // birth date parsed from dd.mm.yyyy.
        const kv::Settings after = kv::loadSettings(settings, kv::appLocale());
        QCOMPARE(after.persons.size(), std::size_t(4));
        QCOMPARE(after.persons.back().Fio, QStringLiteral("Вера Павловна"));
        QCOMPARE(kv::dateOf(after.persons.back().BirthDate), QDate(1983, 2, 1));

        // A refused file changes nothing.
        const QByteArray kept = kvtest::readFile(settings);
        // The settings file itself is given as the import file; it is refused with exit 1.
        const Run refused = runProgram(
            {QStringLiteral("--import"), m_settings, QStringLiteral("--settings"), settings},
            m_config);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.out.isEmpty());
        QCOMPARE(kvtest::readFile(settings), kept);
    }

    // --import may name a settings file that does not exist yet, as long as its folder does; only
    // the folder is created beforehand.
    void importCreatesANamedSettingsFileThatIsNotThereYet()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("persons.csv"));
        QFile table(csv);
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write("Имя;Дата рождения\r\nВера Павловна;01.02.1983\r\n");
        table.close();
        const QString settings = dir.filePath(QStringLiteral("new/MY11.INI"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("new"))));
        const Run imported = runProgram(
            {QStringLiteral("--import"), csv, QStringLiteral("--settings"), settings}, m_config);
        QCOMPARE(imported.exitCode, 0);
        const kv::Settings after = kv::loadSettings(settings, kv::appLocale());
        // The new file must hold at least one person, and the imported one comes last.
        QVERIFY(!after.persons.empty());
        QCOMPARE(after.persons.back().Fio, QStringLiteral("Вера Павловна"));
    }

    // --month-pdf writes a one-month page as a PDF file and prints nothing on either stream.
    void monthPageIsAnA4PdfWithoutADisplay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("март.pdf"));
        // --date picks the month shown, here March 2026.
        const Run run =
            runProgram({QStringLiteral("--month-pdf"), path, QStringLiteral("--date=2026-03-10"),
                        QStringLiteral("--settings"), m_settings},
                       m_config);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QByteArray pdf = kvtest::readFile(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains("/MediaBox [0 0 595.000000 842.000000]")); // A4 in points
        // No scratch file is left beside the PDF.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("март.pdf")});
        QCOMPARE(kvtest::readFile(m_settings), m_fixture);
    }

    // A command never writes its result over the settings file it reads,
    // however the file is named; nothing is written and the file stays.
    void resultNeverReplacesTheSettingsFile_data()
    {
        // The @ in each argument list is replaced with the target path inside the test's own
        // folder.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("target");
        const QStringList exportTo{QStringLiteral("--export"), QStringLiteral("@")};
        const QStringList output{QStringLiteral("--overview"), QStringLiteral("--date=2026-01-02"),
                                 QStringLiteral("-o"), QStringLiteral("@")};
        const QStringList pdf{QStringLiteral("--month-pdf"), QStringLiteral("@"),
                              QStringLiteral("--date=2026-03-10")};
        // The target is named directly here, then through a symbolic link and through a path that
        // takes a detour.
        QTest::newRow("--export") << exportTo << QStringLiteral("MY11.INI");
        QTest::newRow("--export through a link") << exportTo << QStringLiteral("alias.ini");
        QTest::newRow("-o") << output << QStringLiteral("MY11.INI");
        QTest::newRow("-o by a longer way") << output << QStringLiteral("sub/../MY11.INI");
        QTest::newRow("--month-pdf") << pdf << QStringLiteral("MY11.INI");
    }

    // Each row points a writing command at the settings file it reads; the run must end with a
    // usage error and leave the file's bytes as they were.
    void resultNeverReplacesTheSettingsFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(QFile::copy(m_settings, settings));
        // alias.ini is a symbolic link to the settings copy, used by the link row.
        QVERIFY(QFile::link(settings, dir.filePath(QStringLiteral("alias.ini"))));
        // sub exists so that sub/../MY11.INI resolves to the settings file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        arguments.replace(arguments.indexOf(QStringLiteral("@")), dir.filePath(target));
        const Run run =
            runProgram(arguments + QStringList{QStringLiteral("--settings"), settings}, m_config);
        // Writing over the settings file is a usage error, exit 2, and the message says the target
        // is the settings file.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("это файл настроек")),
                 run.err.constData());
        QCOMPARE(kvtest::readFile(settings), m_fixture);
    }

    // A link another user planted in a shared folder is not written through,
    // by any command that writes a file, and the message says why.
    void plantedLinkIsNotWrittenThrough_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--export") << QStringList{QStringLiteral("--export"), QStringLiteral("@")};
        QTest::newRow("-o") << QStringList{QStringLiteral("--overview"), QStringLiteral("-o"),
                                           QStringLiteral("@")};
        QTest::newRow("--month-pdf")
            << QStringList{QStringLiteral("--month-pdf"), QStringLiteral("@")};
    }

    // Each writing command is pointed at a symbolic link owned by another user in a shared folder;
    // the run must fail with exit 1, say the target is a symbolic link, and leave both the link
    // and the file it points to as they were.
    void plantedLinkIsNotWrittenThrough()
    {
        QFETCH(QStringList, arguments);
        // Planting a link as another user needs root and setpriv, so the test is skipped where
        // they are missing.
        if (!kvtest::canActAsStranger())
            QSKIP("needs root and setpriv to plant a link as another user");
        kvtest::PlantedLink planted(QStringLiteral("persons.csv"));
        QVERIFY(planted.plant());
        const QString& link = planted.link;
        arguments.replace(arguments.indexOf(QStringLiteral("@")), link);
        const Run run =
            runProgram(arguments + QStringList{QStringLiteral("--settings"), m_settings}, m_config);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("символическая ссылка")),
                 run.err.constData());
        QVERIFY(planted.victimUntouched());
        // The link still belongs to the other user, so it was neither replaced nor taken over by
        // the run.
        QCOMPARE(kvtest::ownerOf(link), kvtest::StrangerId);
    }

    // Days after the year 3000 come out with their dates, not as 00000000.
    void farCalendarDaysKeepTheirDates()
    {
        // The range runs from December 3000 to March 3001, so its events fall on both sides of the
        // year boundary.
        const Run run =
            runProgram({QStringLiteral("--special-days"), QStringLiteral("--format=ics"),
                        QStringLiteral("--from=3000-12-01"), QStringLiteral("--to=3001-03-01"),
                        QStringLiteral("--settings"), m_settings},
                       m_config);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.out.contains("00000000"));
        // At least one event starts in 3001 with its full year in the date.
        QVERIFY(run.out.contains("DTSTART;VALUE=DATE:3001"));
    }

private:
    // Holds the shared settings file for the whole test case and is removed when the test object
    // is destroyed.
    QTemporaryDir m_dir;
    QString m_settings;
    // The original bytes of the shared settings file, compared after every run that reads it.
    QByteArray m_fixture;
    // The configuration folder given to runs that name their own settings file; it is expected to
    // stay empty.
    QString m_config;
};

KV_TEST(TestCliProcess)
#include "tst_cliprocess.moc"
