// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "inifile.h"
#include "main/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kv;

Q_DECLARE_METATYPE(kv::InstanceRequest)
Q_DECLARE_METATYPE(std::optional<QDate>)

namespace {

QProcessEnvironment programEnvironment(const QString& configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

InstanceRequest requestAt(const QSignalSpy& spy, int i)
{
    return spy.at(i).at(0).value<InstanceRequest>();
}

// What a crash leaves: a socket file bound to the name that nobody listens on.
bool leaveStaleSocket(const QString& name)
{
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + name);
    sockaddr_un address{};
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(QString::fromLocal8Bit(path));
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString settings(const QString& name = QStringLiteral("MY11.INI")) const
    {
        return m_dir.filePath(name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<InstanceRequest>();
        QVERIFY(m_dir.isValid());
    }

    void nameIsPerUserAndPerFile()
    {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
        const QString name = instanceServerName(settings());
        QVERIFY2(name.contains(QStringLiteral("-%1-").arg(::getuid())), qPrintable(name));
        // The same file however it is spelt, written or not.
        QCOMPARE(instanceServerName(m_dir.path() + QStringLiteral("/sub/../MY11.INI")), name);
        QVERIFY(QFile(settings()).open(QIODevice::WriteOnly));
        QCOMPARE(instanceServerName(settings()), name);
        QVERIFY(QFile::link(settings(), settings(QStringLiteral("link.ini"))));
        QCOMPARE(instanceServerName(settings(QStringLiteral("link.ini"))), name);
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        const QString relative = instanceServerName(QStringLiteral("MY11.INI"));
        QDir::setCurrent(cwd);
        QCOMPARE(relative, name);
        QVERIFY(instanceServerName(settings(QStringLiteral("other.ini"))) != name);
        QVERIFY(instanceServerName(settings(QStringLiteral("sub/MY11.INI"))) != name);
    }

    void requestRoundTrips_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<std::optional<QDate>>("date");
        QTest::newRow("nothing") << QString() << std::optional<QDate>();
        QTest::newRow("name and date")
            << QStringLiteral("Зарен Ольвин") << std::optional<QDate>(QDate(2026, 6, 15));
        QTest::newRow("number, early year")
            << QStringLiteral("2") << std::optional<QDate>(QDate(99, 12, 31));
        QTest::newRow("marks of the format")
            << QStringLiteral("kvental-instance 1 %0A date 2026") << std::optional<QDate>();
    }

    void requestRoundTrips()
    {
        QFETCH(QString, person);
        QFETCH(std::optional<QDate>, date);
        const InstanceRequest request{person, date};
        const QByteArray message = encodeInstanceRequest(request);
        QVERIFY(message.size() <= MaxInstanceMessage);
        QCOMPARE(message.count("\n\n"), 1);
        const std::optional<InstanceRequest> decoded = decodeInstanceRequest(message);
        QVERIFY(decoded);
        QCOMPARE(decoded->person, person);
        QCOMPARE(decoded->date, date);
    }

    void malformedMessagesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other version") << QByteArray("kvental-instance 2\nperson A\ndate \n\n");
        QTest::newRow("no end") << QByteArray("kvental-instance 1\nperson A\ndate \n");
        QTest::newRow("extra line")
            << QByteArray("kvental-instance 1\nperson A\ndate \ncommand rm\n\n");
        QTest::newRow("lines swapped") << QByteArray("kvental-instance 1\ndate \nperson A\n\n");
        QTest::newRow("no such day")
            << QByteArray("kvental-instance 1\nperson A\ndate 2026-02-30\n\n");
        QTest::newRow("loose date")
            << QByteArray("kvental-instance 1\nperson A\ndate 2026-2-3\n\n");
        QTest::newRow("unencoded blank") << QByteArray("kvental-instance 1\nperson A B\ndate \n\n");
        QTest::newRow("bad utf-8") << QByteArray("kvental-instance 1\nperson %FF%FE\ndate \n\n");
        QTest::newRow("control character")
            << QByteArray("kvental-instance 1\nperson A%0AB\ndate \n\n");
        QTest::newRow("command line") << QByteArray("kvental --person A --date 2026-06-15\n\n");
        QTest::newRow("too long") << QByteArray(
            "kvental-instance 1\nperson " + QByteArray(MaxInstanceMessage, 'A') + "\ndate \n\n");
    }

    void malformedMessagesAreRefused()
    {
        QFETCH(QByteArray, message);
        QVERIFY(!decodeInstanceRequest(message));
    }

    void secondStartHandsOver()
    {
        SingleInstance first(settings(), this);
        QVERIFY(first.listen());
        QSignalSpy requested(&first, &SingleInstance::requested);
        // The server answers from this thread's event loop, so the second start
        // runs beside it as its own process would.
        SingleInstance second(settings(), this);
        const InstanceRequest request{QStringLiteral("Анна"), QDate(2026, 6, 15)};
        bool handed = false;
        QTimer::singleShot(0, this, [&] { handed = second.handOver(request, 200); });
        QTRY_COMPARE(requested.size(), 1);
        QCOMPARE(requestAt(requested, 0), request);
        QTRY_VERIFY(handed);
    }

    void otherFileStartsItsOwn()
    {
        SingleInstance first(settings(), this);
        QVERIFY(first.listen());
        SingleInstance other(settings(QStringLiteral("other.ini")), this);
        QVERIFY(!other.handOver({}, 1000));
        QVERIFY(other.listen());
    }

    void staleNameDoesNotBlock()
    {
        const QString path = settings(QStringLiteral("crashed.ini"));
        QVERIFY(leaveStaleSocket(instanceServerName(path)));
        SingleInstance instance(path, this);
        QVERIFY(!instance.handOver({}, 1000));
        QVERIFY(instance.listen());
        QSignalSpy requested(&instance, &SingleInstance::requested);
        QLocalSocket client;
        client.connectToServer(instance.serverName());
        QTRY_COMPARE(client.state(), QLocalSocket::ConnectedState);
        client.write(encodeInstanceRequest({QStringLiteral("1"), std::nullopt}));
        QTRY_COMPARE(requested.size(), 1);
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(client.readAll(), QByteArray("ok\n"));
    }

    void serverIgnoresMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("garbage") << QByteArray("\x01\x02 open /etc/passwd\n\n");
        QTest::newRow("other version") << QByteArray("kvental-instance 9\nperson A\ndate \n\n");
        QTest::newRow("endless") << QByteArray(MaxInstanceMessage + 10, 'x');
    }

    void serverIgnoresMalformedInput()
    {
        QFETCH(QByteArray, message);
        SingleInstance instance(settings(QStringLiteral("server.ini")), this);
        QVERIFY(instance.listen());
        QSignalSpy requested(&instance, &SingleInstance::requested);
        QLocalSocket bad;
        bad.connectToServer(instance.serverName());
        QTRY_COMPARE(bad.state(), QLocalSocket::ConnectedState);
        bad.write(message);
        QTRY_COMPARE(bad.state(), QLocalSocket::UnconnectedState);
        QVERIFY(!bad.readAll().contains("ok"));
        QCOMPARE(requested.size(), 0);

        // And goes on serving.
        QLocalSocket good;
        good.connectToServer(instance.serverName());
        QTRY_COMPARE(good.state(), QLocalSocket::ConnectedState);
        good.write(encodeInstanceRequest({QStringLiteral("B"), QDate(2026, 1, 2)}));
        QTRY_COMPARE(requested.size(), 1);
        QCOMPARE(requestAt(requested, 0).person, QStringLiteral("B"));
    }

    // The real program, started a second time for a file whose window is open,
    // gives its person and date to that window and exits without a window.
    void programHandsOverAndExits()
    {
        const QString path = settings(QStringLiteral("program.ini"));
        SingleInstance running(path, this);
        QVERIFY(running.listen());
        QSignalSpy requested(&running, &SingleInstance::requested);

        QProcess second;
        second.setProcessEnvironment(programEnvironment(m_dir.path()));
        second.start(QStringLiteral(KVENTAL_PROGRAM),
                     {QStringLiteral("--settings"), path, QStringLiteral("--person=Анна Ли"),
                      QStringLiteral("--date=2026-06-15")});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(requested.size(), 1, 30000);
        QCOMPARE(requestAt(requested, 0),
                 (InstanceRequest{QStringLiteral("Анна Ли"), QDate(2026, 6, 15)}));
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // It never wrote the file the running window owns.
        QVERIFY(!QFile::exists(path));
    }

    // Two real windows' worth of starts: the second one's person ends up chosen
    // in the first window, which alone writes the file when it closes.
    void runningProgramTakesTheRequest()
    {
        const QString path = settings(QStringLiteral("two.ini"));
        QVERIFY(kvtest::writeFile(
            path, kvtest::settingsIni({{QStringLiteral("Анна"), QDate(1980, 2, 1)},
                                       {QStringLiteral("Борис"), QDate(1975, 7, 9)}})));
        const QString socketFile = QDir::tempPath() + QLatin1Char('/') + instanceServerName(path);
        QProcess first;
        first.setProcessEnvironment(programEnvironment(m_dir.path()));
        first.start(QStringLiteral(KVENTAL_PROGRAM), {QStringLiteral("--settings"), path});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketFile), 30000);

        QProcess second;
        second.setProcessEnvironment(programEnvironment(m_dir.path()));
        second.start(QStringLiteral(KVENTAL_PROGRAM),
                     {QStringLiteral("--settings"), path, QStringLiteral("--person=Борис")});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QTRY_COMPARE_WITH_TIMEOUT(first.state(), QProcess::NotRunning, 30000);
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        const QByteArray saved = kvtest::readFile(path);
        QVERIFY2(saved.contains("line=1\r\n"), saved.constData());
        QVERIFY(!QFile::exists(socketFile));
    }
};

KV_TEST(TestSingleInstance)
#include "tst_singleinstance.moc"
