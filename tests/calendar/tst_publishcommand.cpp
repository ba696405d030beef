// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "calendar/caldavclient.h"
#include "calendar/publishing.h"
#include "cli/options.h"
#include "inifile.h"
#include "programrun.h"
#include "radicaleserver.h"
#include "register/settingskeeper.h"

#include <QLocale>
#include <QTest>

using namespace kv;

namespace {

// The one fixed day handed to every run as --date, so the program and the expected events are
// worked out from the same "today".
const QDate Today(2027, 1, 10);

// No keyring reachable: a session bus that is not there.
QProcessEnvironment withoutKeyring(const QString& config)
{
    // Keeps the ordinary test environment for the given config folder and only points the session
    // bus at a socket path inside it that nothing creates, so any keyring lookup over D-Bus finds
    // no bus.
    QProcessEnvironment env = kvtest::programEnvironment(kvtest::StartedAs::Session, config);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + config + QStringLiteral("/no-bus"));
    return env;
}

} // namespace

// kvental --publish as a script or the log-in runs it, against a Radicale of its own.
class TestPublishCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test here needs the server, so a failed start skips the whole case with the reason
    // that start() gave; an empty string means it started.
    void initTestCase()
    {
        const QString why = m_server.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private Radicale here: ") + why));
        m_client.setCredentials(RadicaleServer::User, RadicaleServer::Password);
        // The reply to this PROPFIND at the root is ignored; it is sent before MKCALENDAR, as
        // makeCalendar in the Radicale tests also does, so the user's principal exists first.
        m_client.send("PROPFIND", m_server.url(), {}, {{"Depth", "0"}});
        m_calendar = m_server.url(QStringLiteral("/anna/cli/"));
        // 201 Created is required, so the calendar must be new on this server instance; each test
        // case starts its own server.
        QCOMPARE(m_client.send("MKCALENDAR", m_calendar).status, 201);
        // The INI lives in m_dir, which lasts for the whole test case, so every program run below
        // reads and writes the same file.
        m_ini = m_dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(kvtest::writeFile(
            m_ini, kvtest::settingsIni({{QStringLiteral("Анна"), QDate(1976, 6, 15)},
                                        {QStringLiteral("Борис"), QDate(1990, 2, 1)}})));
        // The account as the window keeps it, with one person chosen.
        SettingsKeeper keeper(m_ini, QLocale());
        // Only Анна is chosen (allPersons is false), Critical is added to the default kinds and
        // the alarm is 7:15; publishesWhatTheWindowChose checks exactly these choices on the
        // server.
        PublishSettings account;
        account.server = m_server.url().toString();
        account.calendar = m_calendar.toString();
        account.user = RadicaleServer::User;
        account.allPersons = false;
        account.persons = {
            publishedPersonId(QStringLiteral("Анна"), dateValue(QDate(1976, 6, 15)))};
        account.kinds = DefaultReminderKinds | ReminderKind::Critical;
        account.alarm = QTime(7, 15);
        // The account must be written before any program run, because the runs get only --settings
        // and read the account from there.
        QVERIFY(savePublishSettings(keeper, account, nullptr));
    }
    void cleanupTestCase() { m_server.stop(); }

    void publishesWhatTheWindowChose()
    {
        // An empty argument list means the password from the helper's default and nothing
        // overridden; stderr must stay empty on success.
        const kvtest::ProgramRun run = publish({});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(run.err.isEmpty());
        // Expected events use the same person, kinds and range (Today to Today plus three months)
        // as the saved account and --date, so counts and UIDs must agree one for one.
        const std::vector<PublishedEvent> expected = wantedEvents(
            {{dateValue(QDate(1976, 6, 15)), QStringLiteral("Анна")}}, periods(PeriodSet::Standard),
            DefaultReminderKinds | ReminderKind::Critical, Today, Today.addMonths(3));
        // An empty expectation would let the count check and the loop pass with nothing published.
        QVERIFY(!expected.empty());
        const EventListing listing = m_client.listOwnEvents(m_calendar);
        QCOMPARE(listing.events.size(), expected.size());
        for (const PublishedEvent& e : expected) {
            const auto found =
                std::find_if(listing.events.begin(), listing.events.end(),
                             [&](const ServerEvent& s) { return s.content.uid == e.uid; });
            QVERIFY(found != listing.events.end());
            QVERIFY(sameContent(found->content, e, QTime(7, 15)));
        }
        // The persons published are kept; the password never is.
        const QByteArray ini = kvtest::readFile(m_ini);
        // Every expected event belongs to Анна, so the front one's personId is the id the run must
        // record under caldav_published.
        QVERIFY(ini.contains("caldav_published=" + expected.front().personId.toLatin1()));
        QVERIFY(!ini.contains(RadicaleServer::Password.toUtf8()));
        QVERIFY(!ini.contains("s3cret"));

        // A second identical run must report zero added, changed and deleted, which shows that
        // publishing again against an unchanged calendar sends no changes.
        const kvtest::ProgramRun again = publish({});
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(
            again.out.contains(QStringLiteral("Добавлено: 0, изменено: 0, удалено: 0").toUtf8()),
            again.out.constData());
    }

    void optionsOverrideTheAccount()
    {
        // --only and --calendar for this run: a calendar of its own, fewer kinds.
        const QUrl other = m_server.url(QStringLiteral("/anna/cli-only/"));
        // A fresh calendar holds nothing from earlier runs, so every event listed there comes from
        // this run with --only.
        QCOMPARE(m_client.send("MKCALENDAR", other).status, 201);
        const kvtest::ProgramRun run =
            publish({QStringLiteral("--calendar"), other.toString(), QStringLiteral("--only"),
                     QStringLiteral("triple,double")});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // --only triple,double narrows the kinds for this run alone, and every event it leaves
        // carries "критический" (critical) in its summary.
        for (const ServerEvent& e : m_client.listOwnEvents(other).events)
            QVERIFY2(e.content.summary.contains(QStringLiteral("критический")),
                     qPrintable(e.content.summary));
    }

    void failuresSayWhy_data()
    {
        // Each row gives extra arguments, the exact bytes written to stdin, and a phrase stderr
        // must contain.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("reason");
        // The account's own calendar with a wrong password; the message must say the server
        // refused the user name or password.
        QTest::newRow("wrong password")
            << QStringList{} << QByteArray("guess\n") << "не принял имя пользователя или пароль";
        // The user's home collection exists but is not a calendar, so the run must say there is no
        // calendar.
        QTest::newRow("not a calendar")
            << QStringList{"--calendar", m_server.url(QStringLiteral("/anna/")).toString()}
            << RadicaleServer::Password.toUtf8() << "нет календаря";
        // A plain-http address on another host is refused before any password is used, with a
        // message that mentions https.
        QTest::newRow("plain http elsewhere")
            << QStringList{"--calendar", "http://cal.example/dav/"}
            << RadicaleServer::Password.toUtf8() << "https";
    }
    void failuresSayWhy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, password);
        QFETCH(QString, reason);
        const kvtest::ProgramRun run = publish(arguments, password);
        // Exit code 1 marks a failure of the publishing itself, as opposed to 2 for a command line
        // that does not parse.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.err).contains(reason), run.err.constData());
        // trimmed() drops the row's trailing newline, so the check looks for the password itself;
        // for the last two rows that is the real password.
        QVERIFY(!run.err.contains(password.trimmed()));
    }

    void noKeyringNoPassword()
    {
        // Without --password-stdin the password could only come from the keyring, and
        // withoutKeyring leaves none reachable.
        const kvtest::ProgramRun run =
            kvtest::runProgram({QStringLiteral("--publish"), QStringLiteral("--settings"), m_ini,
                                QStringLiteral("--date"), Today.toString(Qt::ISODate)},
                               withoutKeyring(m_dir.path()));
        QCOMPARE(run.exitCode, 1);
        // The message must point the user to --password-stdin as the way round a missing keyring.
        QVERIFY2(run.err.contains("--password-stdin"), run.err.constData());
    }

    void usageErrors_data()
    {
        // Each row is a command line that is wrong on its own, so neither a server nor a password
        // is needed.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("calendar without publish") << QStringList{"--calendar", "https://h/"};
        QTest::newRow("user without publish") << QStringList{"--forecast", "--user", "anna"};
        QTest::newRow("password without publish") << QStringList{"--password-stdin"};
        QTest::newRow("output") << QStringList{"--publish", "-o", "x"};
        QTest::newRow("empty calendar") << QStringList{"--publish", "--calendar="};
        QTest::newRow("unknown kind") << QStringList{"--publish", "--only", "max4"};
        QTest::newRow("publish and another command") << QStringList{"--publish", "--forecast"};
    }
    // Checks the same arguments twice: the parser must refuse them, and the whole program must
    // then exit with 2 and say why on stderr.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const cli::ParseResult parsed =
            cli::parseArguments(QStringList{QStringLiteral("kvental")} + arguments);
        QVERIFY(!parsed.ok());
        const kvtest::ProgramRun run = kvtest::runProgram(arguments, withoutKeyring(m_dir.path()));
        // 2 is the usage-error code, distinct from the 1 of failuresSayWhy.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.err.isEmpty());
    }

    void logInRunsBoth()
    {
        // --publish together with --notify is allowed and kept as one Publish request that also
        // notifies, unlike --publish with --forecast, which is a usage error.
        const cli::ParseResult parsed = cli::parseArguments(
            {QStringLiteral("kvental"), QStringLiteral("--publish"), QStringLiteral("--notify")});
        QVERIFY(parsed.ok());
        QCOMPARE(parsed.request.command, cli::Command::Publish);
        QVERIFY(parsed.request.alsoNotify);
    }

private:
    // Runs the program on the shared INI with the fixed date and --password-stdin; extra arguments
    // are appended after these, so later options such as --calendar can override the account.
    kvtest::ProgramRun publish(const QStringList& more, const QByteArray& password = {})
    {
        // A null password (the default) means the real password plus a newline; any non-null value
        // is sent exactly as given, so "guess\n" reaches stdin unchanged and an empty but non-null
        // value sends nothing.
        const QByteArray input =
            password.isNull() ? RadicaleServer::Password.toUtf8() + '\n' : password;
        return kvtest::runProgram(QStringList{QStringLiteral("--publish"),
                                              QStringLiteral("--settings"), m_ini,
                                              QStringLiteral("--date"), Today.toString(Qt::ISODate),
                                              QStringLiteral("--password-stdin")} +
                                      more,
                                  withoutKeyring(m_dir.path()), input);
    }

    // One private server per test case, started in initTestCase and stopped in cleanupTestCase.
    RadicaleServer m_server;
    // Talks to the server directly, to make calendars and read back what the program published.
    CalDavClient m_client;
    // Holds the INI and the path of the bus that never exists.
    QTemporaryDir m_dir;
    // The account's calendar, made in initTestCase; tests that need another make their own.
    QUrl m_calendar;
    QString m_ini;
};

KV_TEST(TestPublishCommand)

#include "tst_publishcommand.moc"
