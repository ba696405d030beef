// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "languagescope.h"

#include "core/datevalue.h"
#include "core/daystate.h"
#include "register/profilefile.h"
#include "reminders/autostart.h"
#include "reminders/reminders.h"
#include "reminders/remindersettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

// Lets the flag types serve as QTest columns and be read with QFETCH.
Q_DECLARE_METATYPE(kv::ReminderKinds)
Q_DECLARE_METATYPE(kv::SpecialKinds)

namespace {

// The register of the reminder tests; the third name needs escaping as markup.
std::vector<TFIO> fixtureRegister()
{
    // The order gives the person indices 0, 1 and 2 used by Reminder, by action keys and by
    // windowArguments. The birth dates fix which dates below are special days.
    return {
        {dateValue(QDate(1976, 6, 15)), QStringLiteral("Зарен Ольвин")},
        {dateValue(QDate(1990, 3, 8)), QStringLiteral("Анна Каренина")},
        {dateValue(QDate(1985, 1, 1)), QStringLiteral("Пётр <Первый> & Co")},
    };
}

// Drops each reminder's person index and keeps the lines in order, so rows compare text and order
// only.
QStringList linesOf(const std::vector<Reminder>& reminders)
{
    QStringList lines;
    for (const Reminder& reminder : reminders)
        lines << reminder.line;
    return lines;
}

} // namespace

// Which persons a reminder names on which day, its kinds, its settings and its
// autostart entry.
class TestReminders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseKinds_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<ReminderKinds>("kinds");
        // The four names that make up DefaultReminderKinds.
        QTest::newRow("the default spelled out")
            << QStringLiteral("double,triple,max3,min3") << true << DefaultReminderKinds;
        // Blanks around names and upper case are accepted. "MAX3" gives ThreeMaxima and "min"
        // gives Minimum.
        QTest::newRow("blanks and case")
            << QStringLiteral(" MAX3 , min ") << true
            << (ReminderKinds(ReminderKind::ThreeMaxima) | ReminderKind::Minimum);
        // All eight names give AllReminderKinds.
        QTest::newRow("every name")
            << QStringLiteral("critical,double,triple,max3,min3,max,min,intuitive") << true
            << AllReminderKinds;
        // The kinds column is not read for invalid rows; an empty list fails just like an empty
        // item or an unknown name.
        QTest::newRow("empty") << QString() << false << ReminderKinds();
        QTest::newRow("empty name") << QStringLiteral("double,,triple") << false << ReminderKinds();
        QTest::newRow("unknown") << QStringLiteral("max4") << false << ReminderKinds();
    }
    void parseKinds()
    {
        QFETCH(QString, list);
        QFETCH(bool, valid);
        QFETCH(ReminderKinds, kinds);
        QString error;
        // Each failure must give std::nullopt and fill error.
        const std::optional<ReminderKinds> parsed = parseReminderKinds(list, &error);
        QCOMPARE(parsed.has_value(), valid);
        if (valid) {
            QCOMPARE(*parsed, kinds);
            QVERIFY(error.isEmpty());
            // The list written back reads as the same set.
            QCOMPARE(parseReminderKinds(reminderKindList(kinds)), parsed);
        } else {
            // The message ends with the accepted names in this fixed order, the same order as the
            // "every name" row.
            QVERIFY2(error.endsWith(QStringLiteral(
                         "допустимы: critical, double, triple, max3, min3, max, min, intuitive")),
                     qPrintable(error));
        }
    }

    // The result is the set of special kinds to report on that day. DoubleCritical and
    // TripleCritical come with the default kinds whatever the values are. Rows one and two differ
    // only in the second and third values, and only 98, 100, 99 add Maximum.
    void specialKindsOfADay_data()
    {
        QTest::addColumn<CycleValues>("values");
        QTest::addColumn<ReminderKinds>("kinds");
        QTest::addColumn<SpecialKinds>("special");
        QTest::newRow("three maxima ask for maxima on their day")
            << CycleValues{98, 100, 99, 0} << DefaultReminderKinds
            << (SpecialKinds(SpecialKind::DoubleCritical) | SpecialKind::TripleCritical |
                SpecialKind::Maximum);
        QTest::newRow("one maximum does not")
            << CycleValues{98, 50, 50, 0} << DefaultReminderKinds
            << (SpecialKinds(SpecialKind::DoubleCritical) | SpecialKind::TripleCritical);
        QTest::newRow("three minima")
            << CycleValues{-98, -100, -99, 0} << ReminderKinds(ReminderKind::ThreeMinima)
            << SpecialKinds(SpecialKind::Minimum);
        // With Maximum asked for, Maximum is in the result even for values 50, 50, 50, where no
        // cycle is at a maximum.
        QTest::newRow("any maximum")
            << CycleValues{50, 50, 50, 0} << ReminderKinds(ReminderKind::Maximum)
            << SpecialKinds(SpecialKind::Maximum);
    }
    void specialKindsOfADay()
    {
        QFETCH(CycleValues, values);
        QFETCH(ReminderKinds, kinds);
        QFETCH(SpecialKinds, special);
        QCOMPARE(specialKindsFor(kinds, DayState(values)), special);
    }

    // Each expected line is the person's name, a dash and the day's kinds. Persons come in
    // register order.
    void remindersOn_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<ReminderKinds>("kinds");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("ordinary day") << QDate(2026, 3, 2) << DefaultReminderKinds << QStringList();
        QTest::newRow("a single maximum when asked for")
            << QDate(2026, 3, 2) << ReminderKinds(ReminderKind::Maximum)
            << QStringList{QStringLiteral("Анна Каренина — интеллектуальный максимум")};
        QTest::newRow("two persons, register order")
            << QDate(2026, 4, 30) << DefaultReminderKinds
            << QStringList{
                   QStringLiteral(
                       "Зарен Ольвин — двойной критический день: физический и интеллектуальный"),
                   QStringLiteral(
                       "Анна Каренина — двойной критический день: физический и эмоциональный")};
        // On 2026-03-03 the first person also has an intellectual maximum. With the default kinds
        // that single maximum is left out.
        QTest::newRow("double without the single maximum of that day")
            << QDate(2026, 3, 3) << DefaultReminderKinds
            << QStringList{QStringLiteral(
                   "Зарен Ольвин — двойной критический день: физический и эмоциональный")};
        // Asking for maxima appends it after "; " on the same line.
        QTest::newRow("double with the maximum when maxima are asked for")
            << QDate(2026, 3, 3)
            << (ReminderKinds(ReminderKind::DoubleCritical) | ReminderKind::Maximum)
            << QStringList{QStringLiteral("Зарен Ольвин — двойной критический день: физический и "
                                          "эмоциональный; интеллектуальный максимум")};
        // On the same date with Critical only, the other two persons are listed. The first person,
        // whose day is a double critical one, is not.
        QTest::newRow("single critical days")
            << QDate(2026, 3, 3) << ReminderKinds(ReminderKind::Critical)
            << QStringList{QStringLiteral("Анна Каренина — физический критический день"),
                           QStringLiteral("Пётр <Первый> & Co — эмоциональный критический день")};
        QTest::newRow("three maxima")
            << QDate(2026, 7, 14) << DefaultReminderKinds
            << QStringList{QStringLiteral("Зарен Ольвин — три максимума")};
        QTest::newRow("triple critical")
            << QDate(2026, 11, 12) << DefaultReminderKinds
            << QStringList{QStringLiteral("Анна Каренина — тройной критический день")};
        QTest::newRow("three minima") << QDate(2027, 7, 28) << DefaultReminderKinds
                                      << QStringList{QStringLiteral("Зарен Ольвин — три минимума")};
        // Asking for no kind gives no line even on a day with two double critical days.
        QTest::newRow("no kind chosen") << QDate(2026, 4, 30) << ReminderKinds() << QStringList();
    }
    void remindersOn()
    {
        QFETCH(QDate, date);
        QFETCH(ReminderKinds, kinds);
        QFETCH(QStringList, lines);
        // Uses the standard set of periods.
        const std::vector<Reminder> reminders =
            kv::remindersOn(fixtureRegister(), date, periods(PeriodSet::Standard), kinds);
        QCOMPARE(linesOf(reminders), lines);
    }

    // reminderBody joins lines with newlines and escapes <, > and & only when markup is true.
    // reminderActions gives key and label pairs. personOfAction maps a key back to a register
    // index.
    void bodyAndActions()
    {
        const std::vector<TFIO> persons = fixtureRegister();
        // Person index 2 is the third fixture person, whose name needs escaping.
        const std::vector<Reminder> one{{2, QStringLiteral("Пётр <Первый> & Co — три минимума")}};
        QCOMPARE(reminderBody(one, false), one.front().line);
        QCOMPARE(reminderBody(one, true),
                 QStringLiteral("Пётр &lt;Первый&gt; &amp; Co — три минимума"));
        // A single reminder gets only the "default" pair.
        QCOMPARE(reminderActions(one, persons),
                 (QStringList{QStringLiteral("default"), QStringLiteral("Открыть")}));
        // "default" opens the person of the first reminder, here register index 2.
        QCOMPARE(personOfAction(QStringLiteral("default"), one), std::optional<int>(2));

        const std::vector<Reminder> two{{0, QStringLiteral("a")}, {1, QStringLiteral("b")}};
        QCOMPARE(reminderBody(two, false), QStringLiteral("a\nb"));
        // With several reminders, each also gets "person-N" with N its register index, labelled
        // with the person's name.
        QCOMPARE(reminderActions(two, persons),
                 (QStringList{QStringLiteral("default"), QStringLiteral("Открыть"),
                              QStringLiteral("person-0"), QStringLiteral("Зарен Ольвин"),
                              QStringLiteral("person-1"), QStringLiteral("Анна Каренина")}));
        QCOMPARE(personOfAction(QStringLiteral("default"), two), std::optional<int>(0));
        QCOMPARE(personOfAction(QStringLiteral("person-1"), two), std::optional<int>(1));
        // Keys of persons the notice does not name, and strangers, open nothing.
        QCOMPARE(personOfAction(QStringLiteral("person-2"), two), std::nullopt);
        QCOMPARE(personOfAction(QStringLiteral("person-x"), two), std::nullopt);
        QCOMPARE(personOfAction(QStringLiteral("inline-reply"), two), std::nullopt);
        // No reminders gives no actions at all.
        QCOMPARE(reminderActions({}, persons), QStringList());
        // Only the labels change with the language; the keys stay the same.
        const LanguageScope in(Language::English);
        QCOMPARE(reminderActions(one, persons),
                 (QStringList{QStringLiteral("default"), QStringLiteral("Open")}));
    }

    void windowArgumentsNameThePerson()
    {
        std::vector<TFIO> persons = fixtureRegister();
        const QDate date(2026, 4, 30);
        // A unique name goes by name, with the date in ISO form.
        QCOMPARE(windowArguments(persons, 1, date, QString()),
                 (QStringList{QStringLiteral("--person=Анна Каренина"),
                              QStringLiteral("--date=2026-04-30")}));
        // Namesakes go by number; a register of its own by path.
        persons.push_back(persons[1]);
        // The copy added at index 3 shares its name with index 1, so it goes as "--person=4", one
        // more than the index. The register path comes first, in the "--settings=" form.
        QCOMPARE(windowArguments(persons, 3, date, QStringLiteral("/tmp/-x/MY11.INI")),
                 (QStringList{QStringLiteral("--settings=/tmp/-x/MY11.INI"),
                              QStringLiteral("--person=4"), QStringLiteral("--date=2026-04-30")}));
    }

    void settingsKeepTheirSectionAndTheRest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MY11.INI"));
        // Nothing stored: off, the default kinds.
        ReminderSettings loaded = loadReminderSettings(path);
        QVERIFY(!loaded.atLogin);
        QCOMPARE(loaded.kinds, DefaultReminderKinds);

        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A foreign section, a comment line and CRLF ends must all survive the save.
            file.write("[Kol_Vo]\r\ncount=2\r\n; note\r\n[Kvental]\r\nwindow_x=10\r\n");
        }
        QString error;
        const ReminderKinds kinds =
            ReminderKinds(ReminderKind::Critical) | ReminderKind::ThreeMaxima;
        QVERIFY2(saveReminderSettings(path, {true, kinds}, &error), qPrintable(error));
        // The new keys go to the end of the existing [Kvental] section. Other lines keep their
        // bytes and order.
        QCOMPARE(kvtest::readFile(path), QByteArray("[Kol_Vo]\r\ncount=2\r\n; note\r\n[Kvental]\r\n"
                                                    "window_x=10\r\nreminders=1\r\n"
                                                    "reminder_kinds=critical,max3\r\n"));
        loaded = loadReminderSettings(path);
        QVERIFY(loaded.atLogin);
        QCOMPARE(loaded.kinds, kinds);

        // No kind at all is a choice kept as such; a damaged list gives the default.
        QVERIFY(saveReminderSettings(path, {false, {}}, &error));
        // An empty set saved reads back as empty, not as the default.
        QCOMPARE(loadReminderSettings(path).kinds, ReminderKinds());
        ProfileFile file;
        QVERIFY(file.load(path));
        file.writeString(QStringLiteral("Kvental"), QStringLiteral("reminder_kinds"),
                         QStringLiteral("max4"));
        QVERIFY(file.save(path));
        // A list that does not parse falls back to the default kinds, not to an empty set.
        QCOMPARE(loadReminderSettings(path).kinds, DefaultReminderKinds);
    }

    void autostartEntryValidates_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("settingsPath");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<Language>("language");
        // With no settings path, Exec has no --settings.
        QTest::newRow("installed, default register")
            << QStringLiteral("kvental") << QString() << QStringLiteral("kvental --notify")
            << Language::Russian;
        QTest::newRow("register with blanks")
            << QStringLiteral("kvental") << QStringLiteral("/home/a b/MY11.INI")
            << QStringLiteral("kvental --notify --settings \"/home/a b/MY11.INI\"")
            << Language::Russian;
        // The program path has a blank and is quoted. Each of $, ` and " in the path gets a
        // backslash, and that backslash is doubled. The path's backslash becomes four, and %
        // becomes %%.
        QTest::newRow("characters the Exec key reserves")
            << QStringLiteral("/opt/k v/kvental") << QStringLiteral("/h/$x`\"\\100%.ini")
            << QStringLiteral("\"/opt/k v/kvental\" --notify --settings "
                              "\"/h/\\\\$x\\\\`\\\\\"\\\\\\\\100%%.ini\"")
            << Language::Russian;
        // % doubling also covers "%1": "/h/%1 %%.ini" is written as "/h/%%1 %%%%.ini".
        QTest::newRow("English, characters the Exec key reserves")
            << QStringLiteral("/opt/k v/kvental") << QStringLiteral("/h/%1 %%.ini")
            << QStringLiteral("\"/opt/k v/kvental\" --notify --settings \"/h/%%1 %%%%.ini\"")
            << Language::English;
    }
    // Builds the entry in the row's language, checks it, writes it, runs desktop-file-validate on
    // the file, then removes it.
    void autostartEntryValidates()
    {
        QFETCH(QString, program);
        QFETCH(QString, settingsPath);
        QFETCH(QString, exec);
        QFETCH(Language, language);
        const LanguageScope in(language);
        const QString entry = autostartEntry(program, settingsPath);
        // Exec must be a whole line of its own.
        QVERIFY2(entry.contains(u'\n' + QStringLiteral("Exec=") + exec + u'\n'), qPrintable(entry));
        // The name and comment in the language of the run that wrote the entry.
        QVERIFY2(
            entry.contains(language == Language::English
                               ? QStringLiteral("\nName=Kvental: reminders\nComment=Reminds you "
                                                "of special biorhythm days when you log in\n")
                               : QStringLiteral("\nName=Квенталь: напоминания\nComment="
                                                "Напоминает об особых днях биоритмов при "
                                                "входе в систему\n")),
            qPrintable(entry));
        // A Russian entry contains Cyrillic; an English one has none.
        QCOMPARE(hasCyrillic(entry), language == Language::Russian);

        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("autostart"));
        QString error;
        // The autostart folder does not exist yet; writeAutostart must create it.
        QVERIFY2(writeAutostart(folder, entry, &error), qPrintable(error));
        const QString path = QDir(folder).filePath(QStringLiteral("kvental-notify.desktop"));
        // The file holds exactly the entry, as UTF-8.
        QCOMPARE(QString::fromUtf8(kvtest::readFile(path)), entry);

        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // A missing validator fails the test rather than skipping it.
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing: scripts/setup.sh test");
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {path});
        QVERIFY(validate.waitForFinished(30000));
        const QByteArray said = validate.readAll();
        // Channels are merged, so any warning output fails the test, not just a nonzero exit.
        QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());

        QVERIFY2(removeAutostart(folder, &error), qPrintable(error));
        QVERIFY(!QFile::exists(path));
        // Turning off what is already off is no error.
        QVERIFY(removeAutostart(folder, &error));
    }

    void autostartFolderFollowsXdgConfigHome()
    {
        // A null result from qgetenv means the variable was unset, which is restored differently
        // from an empty value.
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/tmp/kvental-config-test");
        const QString folder = defaultAutostartFolder();
        // Restored before QCOMPARE, because a failing compare returns at once and would otherwise
        // leave the variable set for later tests.
        if (old.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", old);
        // The folder is XDG_CONFIG_HOME with "/autostart" appended.
        QCOMPARE(folder, QStringLiteral("/tmp/kvental-config-test/autostart"));
    }
};

KV_TEST(TestReminders)
#include "tst_reminders.moc"
