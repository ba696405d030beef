// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "calendar/caldavclient.h"
#include "calendar/keyring.h"
#include "calendar/publishing.h"
#include "inifile.h"
#include "programrun.h"
#include "radicaleserver.h"
#include "register/settingskeeper.h"

#include <QDirIterator>
#include <QLocale>
#include <QTest>

using namespace kv;

// The password in a keyring of the test's own: gnome-keyring-daemon on a
// private session bus, its keyrings in a temporary home.
class TestKeyring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Without a private keyring, every test here is skipped, and the reason goes into the skip
        // message.
        const QString why = startKeyring();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private keyring here: ") + why));
    }
    void cleanupTestCase()
    {
        // The keyring process is stopped first, then the bus, each given ten seconds to exit after
        // terminate.
        for (QProcess* p : {&m_keyring, &m_bus}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                p->waitForFinished(10000);
            }
        }
    }

    void keepsReplacesAndForgets()
    {
        // The key is built from the user and the server URL; the checks below show that another
        // user or another port gives another key.
        const QString key =
            keyringKey(QStringLiteral("anna"), QUrl(QStringLiteral("https://cal.example/dav/")));
        // A fresh keyring in the temporary home holds no entry for the key.
        QCOMPARE(readPassword(key).status, KeyringAnswer::NotFound);
        QString error;
        // A colon and non-ASCII letters in the password check that it comes back unchanged.
        QVERIFY2(writePassword(key, QStringLiteral("first:пароль"), &error), qPrintable(error));
        KeyringAnswer read = readPassword(key);
        QCOMPARE(read.status, KeyringAnswer::Found);
        QCOMPARE(read.password, QStringLiteral("first:пароль"));
        // Writing to the same key again replaces the value that is read back.
        QVERIFY(writePassword(key, QStringLiteral("second"), &error));
        QCOMPARE(readPassword(key).password, QStringLiteral("second"));
        // Another user or server is another entry.
        QCOMPARE(readPassword(keyringKey(QStringLiteral("boris"),
                                         QUrl(QStringLiteral("https://cal.example/"))))
                     .status,
                 KeyringAnswer::NotFound);
        // The same user on another port is a different entry.
        QCOMPARE(readPassword(keyringKey(QStringLiteral("anna"),
                                         QUrl(QStringLiteral("https://cal.example:8443/"))))
                     .status,
                 KeyringAnswer::NotFound);
        QVERIFY(deletePassword(key, &error));
        QCOMPARE(readPassword(key).status, KeyringAnswer::NotFound);
        QVERIFY(deletePassword(key, &error)); // gone already
        // After all writes and deletes, the plain text must be in no file of the temporary home.
        QVERIFY(noFileHolds("second"));
    }

    void publishTakesThePasswordFromTheKeyring()
    {
        RadicaleServer server;
        // The server, the settings file and the password are prepared here, then the program
        // itself runs in publish mode against them.
        const QString why = server.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private Radicale here: ") + why));
        CalDavClient client;
        client.setCredentials(RadicaleServer::User, RadicaleServer::Password);
        // Same preparation as in the window test: an unchecked PROPFIND on the root, then
        // MKCALENDAR, which must answer 201.
        client.send("PROPFIND", server.url(), {}, {{"Depth", "0"}});
        const QUrl calendar = server.url(QStringLiteral("/anna/keyring/"));
        QCOMPARE(client.send("MKCALENDAR", calendar).status, 201);

        // The ini sits in the temporary home, so noFileHolds scans it too.
        const QString ini = m_home.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(kvtest::writeFile(
            ini, kvtest::settingsIni({{QStringLiteral("Анна"), QDate(1976, 6, 15)}})));
        {
            // The keeper lives only in this block, so it is gone before the program reads the same
            // ini.
            SettingsKeeper keeper(ini, QLocale());
            PublishSettings account;
            account.calendar = calendar.toString();
            account.user = RadicaleServer::User;
            QVERIFY(savePublishSettings(keeper, account, nullptr));
        }
        // The password goes into the keyring under the user and the calendar URL, the same URL the
        // settings hold.
        QVERIFY(writePassword(keyringKey(RadicaleServer::User, calendar), RadicaleServer::Password,
                              nullptr));
        // --date fixes today as 2027-01-10. The environment carries the private bus and XDG
        // folders, so the program reaches this test's keyring.
        const kvtest::ProgramRun run =
            kvtest::runProgram({QStringLiteral("--publish"), QStringLiteral("--settings"), ini,
                                QStringLiteral("--date"), QStringLiteral("2027-01-10")},
                               kvtest::programEnvironment(kvtest::StartedAs::Session, {}, m_env));
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Published events show that the program logged in to the server.
        QVERIFY(!client.listOwnEvents(calendar).events.empty());
        QVERIFY(noFileHolds("s3cret"));
    }

private:
    // Returns an empty string when the keyring is up, otherwise the reason to skip.
    QString startKeyring()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            return QStringLiteral("gnome-keyring-daemon is not installed");
        if (!m_home.isValid())
            return QStringLiteral("no temporary folder");
        const QString home = m_home.path();
        for (const char* sub : {"data", "config", "run", "cache"})
            QDir(home).mkpath(QLatin1String(sub));
        // The runtime folder is made owner-only, as the XDG base directory rules ask for
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner |
                                                                 QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
        const QString config = home + QStringLiteral("/bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("no bus configuration");
        // A session bus whose socket lies in the temporary home, with EXTERNAL authentication and
        // a policy that lets any client send and own names.
        file.write(
            QStringLiteral(
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                "Configuration 1.0//EN\" \"http://www.freedesktop.org/standards/"
                "dbus/1.0/busconfig.dtd\">\n<busconfig><type>session</type>"
                "<listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                .arg(home)
                .toUtf8());
        file.close();
        // --print-address writes the bus address as a line on standard output; the loop waits
        // until a whole line can be read.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                     QStringLiteral("--print-address")});
        if (!m_bus.waitForStarted(10000))
            return QStringLiteral("dbus-daemon does not start");
        while (!m_bus.canReadLine()) {
            if (!m_bus.waitForReadyRead(10000))
                return QStringLiteral("dbus-daemon gives no address");
        }
        const QString address = QString::fromUtf8(m_bus.readLine()).trimmed();

        // Starts from the system environment and overrides the bus address, HOME and the XDG
        // folders.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        m_env.insert(QStringLiteral("HOME"), home);
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        m_env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        // This process, too, finds the keyring on that bus from now on.
        for (const QString& name : m_env.keys()) {
            if (name == QLatin1String("DBUS_SESSION_BUS_ADDRESS") ||
                name.startsWith(QLatin1String("XDG_")) || name == QLatin1String("HOME"))
                qputenv(name.toLocal8Bit().constData(), m_env.value(name).toLocal8Bit());
        }

        m_keyring.setProcessEnvironment(m_env);
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(10000))
            return QStringLiteral("gnome-keyring-daemon does not start");
        // With --unlock, the daemon reads the keyring password from standard input, and closing
        // the channel ends that input.
        m_keyring.write("keyring password\n");
        m_keyring.closeWriteChannel();
        // It goes on in the background, and ends with the bus.
        if (!m_keyring.waitForFinished(20000) || m_keyring.exitCode() != 0)
            return QStringLiteral("gnome-keyring-daemon failed: ") +
                   QString::fromLocal8Bit(m_keyring.readAllStandardError());
        // Polls the bus for up to 20 s, every 50 ms, asking whether the Secret Service name has an
        // owner; a reply containing "boolean true" means it is up.
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            QProcess ask;
            ask.start(QStringLiteral("dbus-send"),
                      {QStringLiteral("--bus=") + address, QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=org.freedesktop.DBus"),
                       QStringLiteral("/org/freedesktop/DBus"),
                       QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                       QStringLiteral("string:org.freedesktop.secrets")});
            if (ask.waitForFinished(10000) && ask.readAllStandardOutput().contains("boolean true"))
                return QString();
            QThread::msleep(50);
        }
        return QStringLiteral("the keyring did not come up: ") +
               QString::fromLocal8Bit(m_keyring.readAllStandardError());
    }

    // Whether no file of the temporary home holds the text (the keyring's own
    // files are encrypted), so no plain-file fallback was used.
    bool noFileHolds(const QByteArray& text) const
    {
        // Hidden files are included and subfolders are walked, so config and keyring files are
        // scanned too.
        QDirIterator it(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (kvtest::readFile(path).contains(text)) {
                qWarning() << "found in" << path;
                return false;
            }
        }
        return true;
    }

    // The temporary folder serves as HOME for this process and for the daemons.
    QTemporaryDir m_home;
    QProcess m_bus;
    // Runs the starting gnome-keyring-daemon process, which exits once the daemon runs in the
    // background.
    QProcess m_keyring;
    // Filled by startKeyring and passed to both the keyring and the program run.
    QProcessEnvironment m_env;
};

KV_TEST(TestKeyring)

#include "tst_keyring.moc"
