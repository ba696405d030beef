// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/appinfo.h"
#include "core/datevalue.h"
#include "filetools.h"
#include "privatebus.h"
#include "programrun.h"
#include "register/settings.h"

#include <QDir>
#include <QJsonArray>
#include <QTest>

using namespace remindertest;

namespace {

using Run = kvtest::ProgramRun;

// The program as the desktop starts it at log-in, with the session bus given.
Run runNotify(const QStringList& arguments, const QProcessEnvironment& base, const QString& config)
{
    // "--notify" always goes first, ahead of the caller's arguments. The environment starts from
    // base, normally the private bus's, so the program finds that bus as its session bus, and it
    // gets the config folder shared by every run of this test.
    return kvtest::runProgram(QStringList{QStringLiteral("--notify")} + arguments,
                              kvtest::programEnvironment(kvtest::StartedAs::Session, config, base));
}

// Names are kept in the given order, and that order is the order of lines in a notice body. A name
// missing from the table gets QHash::value's default, an invalid QDate. An empty list gives a
// register with no persons. The dates are those of fixtureRegister in tst_reminders.cpp, so the
// same dates give the same lines in both tests.
kv::Settings registerOf(const QStringList& names)
{
    const QHash<QString, QDate> births{
        {QStringLiteral("Зарен Ольвин"), QDate(1976, 6, 15)},
        {QStringLiteral("Анна Каренина"), QDate(1990, 3, 8)},
        {QStringLiteral("Пётр <Первый> & Co"), QDate(1985, 1, 1)},
    };
    kv::Settings s;
    for (const QString& name : names)
        s.persons.push_back({kv::dateValue(births.value(name)), name});
    return s;
}

} // namespace

// kvental --notify against a notification server on a bus of the test's own.
class TestNotifyProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests: one private bus serves every row. Each row starts and stops its
    // own notification server on that bus.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // When dbus-daemon cannot be started, the message names the setup script that installs the
        // test tools.
        QVERIFY2(m_bus.start(), "dbus-daemon did not start: scripts/setup.sh test");
        m_config = m_dir.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(m_config));
    }

    void notices_data()
    {
        QTest::addColumn<QStringList>("persons");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("body"); // empty: no notice at all

        // The third name carries <, > and &, which only the markup row expects escaped.
        const QStringList three{QStringLiteral("Зарен Ольвин"), QStringLiteral("Анна Каренина"),
                                QStringLiteral("Пётр <Первый> & Co")};
        // Gives "--date" and the date as two separate arguments; the other tests also use the
        // one-argument "--date=..." form.
        const auto on = [](const char* date) {
            return QStringList{QStringLiteral("--date"), QLatin1String(date)};
        };
        QTest::newRow("ordinary day")
            << three << on("2026-03-02") << QStringLiteral("close") << QString();
        QTest::newRow("one line a person")
            << three << on("2026-04-30") << QStringLiteral("close")
            << QStringLiteral(
                   "Зарен Ольвин — двойной критический день: физический и интеллектуальный\n"
                   "Анна Каренина — двойной критический день: физический и эмоциональный");
        // In this mode the server advertises only "body", so the notice must come without actions.
        // The server also never closes it.
        QTest::newRow("three maxima, server without actions")
            << three << on("2026-07-14") << QStringLiteral("plain")
            << QStringLiteral("Зарен Ольвин — три максимума");
        QTest::newRow("triple critical")
            << three << on("2026-11-12") << QStringLiteral("close")
            << QStringLiteral("Анна Каренина — тройной критический день");
        // Uses the one-argument "--only=critical" form; the next row uses the two-argument "--only
        // max" form. In markup mode the server advertises body-markup, so the expected body has
        // &lt;, &gt; and &amp;.
        QTest::newRow("only critical days, markup escaped")
            << three << on("2026-03-03") + QStringList{QStringLiteral("--only=critical")}
            << QStringLiteral("markup")
            << QStringLiteral("Анна Каренина — физический критический день\n"
                              "Пётр &lt;Первый&gt; &amp; Co — эмоциональный критический день");
        // Same date as "ordinary day", which gives no notice with the default kinds. Here one
        // maximum is enough, because only maxima were asked for.
        QTest::newRow("only maxima: the single one is worth it")
            << three
            << on("2026-03-02") + QStringList{QStringLiteral("--only"), QStringLiteral("max")}
            << QStringLiteral("close")
            << QStringLiteral("Анна Каренина — интеллектуальный максимум");
        // On this date only the second person has a triple critical day, and she is not in this
        // register, so nothing is sent.
        QTest::newRow("a register without that person")
            << QStringList{QStringLiteral("Зарен Ольвин")} << on("2026-11-12")
            << QStringLiteral("close") << QString();
        // As in the window, a register saved empty reads as the default person.
        QTest::newRow("register saved empty")
            << QStringList() << on("2026-04-30") << QStringLiteral("close")
            << QStringLiteral(
                   "Зарен Ольвин — двойной критический день: физический и интеллектуальный");
    }
    // For each row: write the register, start a server in the row's mode, run the program once,
    // then compare the log with the expected body.
    void notices()
    {
        QFETCH(QStringList, persons);
        QFETCH(QStringList, arguments);
        QFETCH(QString, mode);
        QFETCH(QString, body);
        // One file serves all rows; saveSettings rewrites it each time.
        const QString settings = m_dir.filePath(QStringLiteral("notices.ini"));
        QString error;
        QVERIFY(kv::saveSettings(settings, registerOf(persons), kv::appLocale(), &error));
        const QByteArray before = kvtest::readFile(settings);
        const QString log = m_dir.filePath(QStringLiteral("notices.log"));
        // Clears the previous row's log. The fake server opens the log only inside Notify, and
        // loggedNotices returns an empty list for a missing file, so the no-notice rows see zero
        // entries.
        QFile::remove(log);
        QVERIFY(m_bus.startServer(mode, log));

        const Run run = runNotify(arguments + QStringList{QStringLiteral("--settings"), settings},
                                  m_bus.environment(), m_config);
        // The server writes the log line before Notify returns, so a notice the program got an
        // answer for is already in the file. Stopping here leaves the bus free for the next row's
        // server.
        m_bus.stopServer();
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray());
        // The settings file is read, never written.
        QCOMPARE(kvtest::readFile(settings), before);

        const QList<QJsonObject> notices = loggedNotices(log);
        if (body.isEmpty()) {
            QCOMPARE(notices.size(), 0);
            return;
        }
        // All persons of the day share one notice, their lines joined by newlines.
        QCOMPARE(notices.size(), 1);
        const QJsonObject& notice = notices.front();
        QCOMPARE(notice.value(QStringLiteral("summary")).toString(), QStringLiteral("Квенталь"));
        QCOMPARE(notice.value(QStringLiteral("body")).toString(), body);
        QCOMPARE(notice.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("kvental"));
        // A click opens the first person where the server offers actions.
        const QJsonArray actions = notice.value(QStringLiteral("actions")).toArray();
        // In modes other than plain the server offers actions; the first key must be "default",
        // the one a click on the notice body sends.
        if (mode == QLatin1String("plain"))
            QVERIFY(actions.isEmpty());
        else
            QCOMPARE(actions.first().toString(), QStringLiteral("default"));
    }

    // On 2026-03-02 the default kinds give nothing, so a notice here shows that the stored "max"
    // was used.
    void storedKindsAreTheDefault()
    {
        // The kinds chosen in the window count when --only is not given.
        const QString settings = m_dir.filePath(QStringLiteral("kinds.ini"));
        QString error;
        QVERIFY(kv::saveSettings(settings, registerOf({QStringLiteral("Анна Каренина")}),
                                 kv::appLocale(), &error));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::Append));
        // Appends a [Kvental] section after the file saveSettings wrote, with CRLF line ends as in
        // the settings tests.
        file.write("[Kvental]\r\nreminder_kinds=max\r\n");
        file.close();
        const QString log = m_dir.filePath(QStringLiteral("kinds.log"));
        QVERIFY(m_bus.startServer(QStringLiteral("close"), log));
        const Run run =
            runNotify({QStringLiteral("--date=2026-03-02"), QStringLiteral("--settings"), settings},
                      m_bus.environment(), m_config);
        m_bus.stopServer();
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> notices = loggedNotices(log);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.front().value(QStringLiteral("body")).toString(),
                 QStringLiteral("Анна Каренина — интеллектуальный максимум"));
    }

    // Two failures: a live bus on which no test server was started, and an address pointing at a
    // socket that does not exist.
    void withoutServer_data()
    {
        QTest::addColumn<bool>("busRunning");
        QTest::addColumn<QString>("message");
        QTest::newRow("bus without a notification server")
            << true
            << QStringLiteral("kvental: на сеансовой шине D-Bus нет службы уведомлений "
                              "рабочего стола (org.freedesktop.Notifications)\n");
        QTest::newRow("no bus at all")
            << false
            << QStringLiteral("kvental: нет сеансовой шины D-Bus, поэтому уведомление "
                              "показать нельзя\n");
    }
    void withoutServer()
    {
        QFETCH(bool, busRunning);
        QFETCH(QString, message);
        const QString settings = m_dir.filePath(QStringLiteral("noserver.ini"));
        QString error;
        QVERIFY(kv::saveSettings(settings, registerOf({QStringLiteral("Анна Каренина")}),
                                 kv::appLocale(), &error));
        QProcessEnvironment env = m_bus.environment();
        // The path under the temporary folder is never created, so connecting fails.
        if (!busRunning)
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")));
        const Run run =
            runNotify({QStringLiteral("--date=2026-11-12"), QStringLiteral("--settings"), settings},
                      env, m_config);
        // A day with something to tell exits 1 and prints exactly the one line given in the row.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err), message);

        // Nothing to tell needs no server.
        const Run quiet =
            runNotify({QStringLiteral("--date=2026-03-02"), QStringLiteral("--settings"), settings},
                      env, m_config);
        QCOMPARE(quiet.exitCode, 0);
        QCOMPARE(quiet.err, QByteArray());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown kind")
            << QStringList{QStringLiteral("--only=max4")}
            << QStringLiteral("kvental: --only: неизвестный вид дней «max4»");
        QTest::newRow("no output to write")
            << QStringList{QStringLiteral("-o"), QStringLiteral("x.txt")}
            << QStringLiteral("kvental: --notify ничего не выводит; -o не нужен");
    }
    // No --settings or --date is given. Only the start of stderr is compared, so text after the
    // first line is free.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runNotify(arguments, m_bus.environment(), m_config);
        // Usage errors exit 2, apart from exit 1 for a missing server.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).startsWith(message), run.err.constData());
    }

private:
    // Holds the config folder and every settings file and log of the test, and is removed at the
    // end.
    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first; its destructor stops the server and the
    // daemon.
    PrivateBus m_bus;
    QString m_config;
};

KV_TEST(TestNotifyProcess)
#include "tst_notifyprocess.moc"
