// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "inifile.h"
#include "main/singleinstance.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kv;

// Registering these types lets a QVariant carry them. QSignalSpy can then store the argument of
// requested, requestAt can read it back with value<>(), and the data columns of requestRoundTrips
// can hold an optional date.
Q_DECLARE_METATYPE(kv::InstanceRequest)
Q_DECLARE_METATYPE(std::optional<QDate>)

namespace {

// Reads the first signal argument of the i-th recorded emission. The caller must first wait until
// the spy holds more than i entries, or at() goes out of range.
InstanceRequest requestAt(const QSignalSpy& spy, int i)
{
    return spy.at(i).at(0).value<InstanceRequest>();
}

// What a crash leaves: a socket file bound to the name that nobody listens on.
bool leaveStaleSocket(const QString& name)
{
    // The copy below leaves a terminating NUL only because address is zero-initialised and the
    // size check keeps at least one byte of sun_path unused. A path as long as sun_path (108 bytes
    // on Linux) or longer is refused rather than cut short.
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    // bind creates the socket file, and closing without listen() or unlink() leaves that file on
    // disk with no process behind it. A connect to it is then refused, as after a crash.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // bind fails when the path already exists, so this never replaces a live listener.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    // Both must hold: the bind succeeded and the file is really there afterwards.
    return bound && QFile::exists(QString::fromLocal8Bit(path));
}

// A listener of another user: prints "ready", then for every connection the
// number of bytes it was sent, and answers as a window would.
constexpr char StrangerListener[] = R"(
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(5)
print("ready", flush=True)
while True:
    c, _ = s.accept()
    c.settimeout(2)
    try:
        data = c.recv(4096)
    except OSError:
        data = b""
    print("got", len(data), flush=True)
    try:
        c.sendall(b"ok\n")
    except OSError:
        pass
    c.close()
)";

// Runs a program as the user nobody, where this test may switch user.
bool canRunAsStranger()
{
    // Changing to another uid through setpriv needs root. The two paths checked here are the exact
    // ones startAsStranger and strangersListenerGetsNothing run.
    return ::getuid() == 0 && QFile::exists(QStringLiteral("/usr/bin/setpriv")) &&
           QFile::exists(QStringLiteral("/usr/bin/python3"));
}

void startAsStranger(QProcess& process, const QStringList& arguments)
{
    // setpriv drops to uid and gid 65534 with no supplementary groups, then runs arguments, whose
    // first entry is the program. plantedFolderIsRefused gives a folder to the same id with chown.
    process.start(QStringLiteral("/usr/bin/setpriv"),
                  QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups")} +
                      arguments);
}

// chmod sets the exact mode regardless of the umask, which the permission rows below depend on.
// Any failure returns false.
bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A running window's instance, answering from a thread of its own while the
// test's thread starts a second one that waits for the answer, as two
// processes would.
class RunningInstance {
public:
    // The thread must already be running before the blocking call below is made. The instance is
    // created without a parent because moveToThread refuses an object that has one.
    RunningInstance(const QString& settingsPath, const QString& folder)
    {
        m_thread.start();
        m_instance = new SingleInstance(settingsPath, folder, nullptr);
        m_instance->moveToThread(&m_thread);
        // With DirectConnection the lambda runs in m_thread, where requested is emitted, so
        // m_requests is guarded by m_mutex against reads from the test thread. Using m_instance as
        // the context ends the connection when the instance is deleted.
        QObject::connect(
            m_instance, &SingleInstance::requested, m_instance,
            [this](const InstanceRequest& request) {
                const QMutexLocker lock(&m_mutex);
                m_requests << request;
            },
            Qt::DirectConnection);
        // listen() runs in the instance's own thread while the constructor waits for it, so
        // listening() has its final value once construction returns. A blocking queued call must
        // never come from m_thread itself.
        QMetaObject::invokeMethod(
            m_instance, [this] { m_listening = m_instance->listen(); },
            Qt::BlockingQueuedConnection);
    }
    // The instance is deleted inside its own thread, where its sockets live, and only then is the
    // event loop quit. If quit came first, the queued delete would never run and the blocking call
    // would not return.
    ~RunningInstance()
    {
        QMetaObject::invokeMethod(
            m_instance, [this] { delete m_instance; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // This needs no lock: m_listening is written only during the constructor's blocking call,
    // which has finished before anyone can read it.
    bool listening() const { return m_listening; }
    // Returns a copy taken under the lock, so QTRY loops in the test thread can poll while the
    // instance thread appends.
    QList<InstanceRequest> requests() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    QThread m_thread;
    // Owned by this object but living in m_thread. It is deleted only in the destructor, through
    // the blocking call.
    SingleInstance* m_instance = nullptr;
    bool m_listening = false;
    // Mutable so that the const requests() can lock it.
    mutable QMutex m_mutex;
    QList<InstanceRequest> m_requests;
};

} // namespace

// Every test keeps its settings files in m_dir. Tests that pass the same file name must reach the
// same socket name, and tests that need their own listener use distinct names.
class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Read when the object is built, before any test changes XDG_RUNTIME_DIR, so that cleanup can
    // put back the value the run started with.
    const QByteArray m_runtime = qgetenv("XDG_RUNTIME_DIR");

    // The default name is shared by the tests that meet on one file. Other names keep the socket
    // names of unrelated tests apart.
    QString settings(const QString& name = QStringLiteral("MY11.INI")) const
    {
        return m_dir.filePath(name);
    }

private Q_SLOTS:
    // The registration lets requested travel across threads in RunningInstance. The default
    // instance folder is prepared up front because several tests pair a SingleInstance built
    // without a folder with one built on instanceFolder(), and expect both to be in that folder.
    void initTestCase()
    {
        qRegisterMetaType<InstanceRequest>();
        QVERIFY(m_dir.isValid());
        QVERIFY(preparePrivateFolder(instanceFolder()));
    }

    // Restored after every test, including one that fails partway, since
    // placeIsPrivateAndIgnoresTmpdir changes the variable before its checks.
    void cleanup() { qputenv("XDG_RUNTIME_DIR", m_runtime); }

    // The name carries the uid and depends on the file as the filesystem resolves it, not on the
    // spelling used.
    void nameIsPerUserAndPerFile()
    {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
        const QString name = instanceServerName(settings());
        QVERIFY2(name.contains(QStringLiteral("/kvental-%1-").arg(::getuid())), qPrintable(name));
        QVERIFY2(name.startsWith(instanceFolder() + QLatin1Char('/')), qPrintable(name));
        // The same file however it is spelt, written or not.
        QCOMPARE(instanceServerName(m_dir.path() + QStringLiteral("/sub/../MY11.INI")), name);
        // Creating the file must not change the name, so a name taken before the first save still
        // matches later ones.
        QVERIFY(QFile(settings()).open(QIODevice::WriteOnly));
        QCOMPARE(instanceServerName(settings()), name);
        // A symlink to the same file leads to the same instance.
        QVERIFY(QFile::link(settings(), settings(QStringLiteral("link.ini"))));
        QCOMPARE(instanceServerName(settings(QStringLiteral("link.ini"))), name);
        // The working directory is restored before the comparison, because a failing QCOMPARE
        // returns at once and would otherwise leave the process in m_dir.
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        const QString relative = instanceServerName(QStringLiteral("MY11.INI"));
        QDir::setCurrent(cwd);
        QCOMPARE(relative, name);
        // Both a different file name and the same name in another folder must give a different
        // instance.
        QVERIFY(instanceServerName(settings(QStringLiteral("other.ini"))) != name);
        QVERIFY(instanceServerName(settings(QStringLiteral("sub/MY11.INI"))) != name);
    }

    // Starts with different TMPDIR meet on one file; a runtime folder that is
    // not the user's own private one is passed over for one named by the uid.
    void placeIsPrivateAndIgnoresTmpdir_data()
    {
        // runtime is the value given to XDG_RUNTIME_DIR. used says whether the socket is expected
        // in that folder or in the uid-named fallback.
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("used");
        QTest::newRow("private runtime folder") << QStringLiteral("runtime") << true;
        // An unset value stays as it is and is never joined to m_dir.
        QTest::newRow("none") << QString() << false;
        // Also left unjoined, so the variable holds a path that is not absolute.
        QTest::newRow("relative") << QStringLiteral("relative") << false;
        QTest::newRow("open to others") << QStringLiteral("wide") << false;
        // A link to a 0700 folder of this user is still passed over.
        QTest::newRow("a link to a private folder") << QStringLiteral("runlink") << false;
        // This folder is named but never created.
        QTest::newRow("missing") << QStringLiteral("missing") << false;
    }

    void placeIsPrivateAndIgnoresTmpdir()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, used);
        QDir dir(m_dir.path());
        // m_dir persists across rows and tests, so mkdir and link fail harmlessly after the first
        // row. Only the chmod results are checked, and they are reapplied each time.
        dir.mkdir(QStringLiteral("runtime"));
        QVERIFY(setMode(m_dir.filePath(QStringLiteral("runtime")), 0700));
        dir.mkdir(QStringLiteral("wide"));
        QVERIFY(setMode(m_dir.filePath(QStringLiteral("wide")), 0755));
        QFile::link(m_dir.filePath(QStringLiteral("runtime")),
                    m_dir.filePath(QStringLiteral("runlink")));
        // For example, the "wide" row gives m_dir/wide, while the "relative" row gives the bare
        // word relative.
        const QString given = runtime.isEmpty() || runtime == QLatin1String("relative")
                                  ? runtime
                                  : m_dir.filePath(runtime);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(given));

        // TMPDIR is saved and restored around two lookups with different values. Equal results
        // show that TMPDIR does not affect the place.
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
        const QString one = instanceServerName(settings());
        qputenv("TMPDIR", "/var/tmp");
        const QString two = instanceServerName(settings());
        qputenv("TMPDIR", tmpdir);
        QCOMPARE(one, two);
        // With a uid of 1000 and the runtime folder refused, the expected folder is
        // /tmp/kvental-1000. That is fixed under /tmp even though TMPDIR pointed elsewhere.
        const QString folder =
            used ? m_dir.filePath(runtime) : QStringLiteral("/tmp/kvental-%1").arg(::getuid());
        QCOMPARE(QFileInfo(one).path(), folder);
    }

    // Without a runtime folder, the one in the shared folder is made the
    // user's own, and two starts meet in it.
    void sharedFallbackIsMadePrivate()
    {
        // Mode 01777, world-writable with the sticky bit, makes this folder stand in for a shared
        // temporary folder.
        QTemporaryDir shared;
        QVERIFY(setMode(shared.path(), 01777));
        // No runtime value is given, so the folder lies in the shared one and is named by the uid.
        const QString folder = instanceFolder(QByteArray(), shared.path());
        QCOMPARE(folder, shared.filePath(QStringLiteral("kvental-%1").arg(::getuid())));
        // The folder is checked only after the first instance listens, which shows the listening
        // start made it.
        RunningInstance first(settings(), folder);
        QVERIFY(first.listening());
        const QFileInfo made(folder);
        QVERIFY(made.isDir() && !made.isSymLink());
        QCOMPARE(made.ownerId(), ::getuid());
        // Qt keeps separate user and owner flags, so both sets are masked away. Any group or other
        // bit still left fails the check.
        QCOMPARE(made.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
                 QFile::Permissions());
        SingleInstance second(settings(), folder, this);
        // The second start finds the first in the same fallback folder and hands over within the
        // 10 s limit.
        QVERIFY(second.handOver({QStringLiteral("A"), std::nullopt}, 10000));
        QTRY_COMPARE(first.requests().size(), 1);
    }

    // What another user may have put in the shared folder first is never used.
    void plantedFolderIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to a private folder") << QStringLiteral("link");
        QTest::newRow("open to others") << QStringLiteral("wide");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("another user's folder") << QStringLiteral("stranger");
    }

    // Each row plants something at the folder's path before preparePrivateFolder runs, then shows
    // that neither connecting nor listening goes through it.
    void plantedFolderIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir shared;
        QVERIFY(setMode(shared.path(), 01777));
        const QString folder = instanceFolder(QByteArray(), shared.path());
        const QString elsewhere = shared.filePath(QStringLiteral("elsewhere"));
        if (kind == QLatin1String("link")) {
            QVERIFY(QDir().mkdir(elsewhere));
            QVERIFY(setMode(elsewhere, 0700));
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (kind == QLatin1String("wide")) {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(setMode(folder, 0777));
        } else if (kind == QLatin1String("file")) {
            QVERIFY(kvtest::writeFile(folder, "x"));
        } else {
            // Giving a folder to another uid through chown needs root, so this one row is skipped
            // for other users.
            if (::getuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(setMode(folder, 0700));
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        }
        QString why;
        // The reason must begin with the folder path and a colon, so a report names the place that
        // was refused.
        QVERIFY(!preparePrivateFolder(folder, &why));
        QVERIFY2(why.startsWith(folder + QLatin1Char(':')), qPrintable(why));
        SingleInstance start(settings(), folder, this);
        // The short 500 ms limit is enough: the refusal is expected before any waiting for a peer.
        QVERIFY(!start.handOver({}, 500));
        QVERIFY(!start.listen());
        // For the link row, nothing may have been created through the link in the folder it points
        // to.
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    // A listener that never answers (a hung process) is not a hand-over: the
    // start opens its own window instead of exiting with nothing shown.
    void silentListenerIsNoHandOver()
    {
        // Built without a folder, so its name lies in the default instance folder prepared in
        // initTestCase.
        SingleInstance start(settings(QStringLiteral("silent.ini")), this);
        QLocalServer hung;
        // A plain QLocalServer takes the name and accepts connections but never answers. A
        // hand-over therefore has to wait for the reply, not just connect.
        QVERIFY(hung.listen(start.serverName()));
        QVERIFY(!start.handOver({QStringLiteral("A"), std::nullopt}, 300));
    }

    // Another user's process behind the name, however it got there, is given
    // nothing: the peer's user is checked before a byte is sent.
    void strangersListenerGetsNothing()
    {
        if (!canRunAsStranger())
            QSKIP("needs root, setpriv and python3 to listen as another user");
        QTemporaryDir base;
        // 0755 lets uid 65534 pass through base to open. Mode 0777 on open lets it create its
        // socket there.
        QVERIFY(setMode(base.path(), 0755));
        const QString open = base.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkdir(open));
        QVERIFY(setMode(open, 0777));
        const QString own = base.filePath(QStringLiteral("own"));
        // The test's own private folder, where the stranger could not bind directly. The socket is
        // moved into it by rename instead.
        QVERIFY(preparePrivateFolder(own));

        QProcess stranger;
        const QString planted = open + QStringLiteral("/socket");
        startAsStranger(stranger, {QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                                   QString::fromLatin1(StrangerListener), planted});
        // Waiting for "ready" means the socket file exists before it is renamed.
        QVERIFY(stranger.waitForReadyRead(30000));
        QCOMPARE(stranger.readLine().trimmed(), QByteArray("ready"));

        SingleInstance victim(settings(QStringLiteral("stranger.ini")), own, this);
        // As root the test moves the stranger's bound socket onto the exact name the victim will
        // use, so the victim connects to a listener run by another uid.
        QVERIFY(::rename(QFile::encodeName(planted).constData(),
                         QFile::encodeName(victim.serverName()).constData()) == 0);
        // The hand-over must fail even though the listener accepts and would reply "ok".
        QVERIFY(!victim.handOver({QStringLiteral("Анна"), QDate(2026, 6, 15)}, 2000));
        // The name is this user's to take back.
        QVERIFY(victim.listen());
        stranger.kill();
        stranger.waitForFinished();
        // Every report from the listener must be "got 0": it may have accepted a connection but
        // received no bytes. Empty entries come from the trailing newline.
        for (const QByteArray& line : stranger.readAllStandardOutput().split('\n'))
            QVERIFY2(line.isEmpty() || line == "got 0", line.constData());
    }

    void requestRoundTrips_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<std::optional<QDate>>("date");
        // The empty person and missing date must survive the round trip as empty and missing, not
        // as defaults.
        QTest::newRow("nothing") << QString() << std::optional<QDate>();
        QTest::newRow("name and date")
            << QStringLiteral("Зарен Ольвин") << std::optional<QDate>(QDate(2026, 6, 15));
        // Year 99 checks that a date under four digits is kept as written.
        QTest::newRow("number, early year")
            << QStringLiteral("2") << std::optional<QDate>(QDate(99, 12, 31));
        // A person containing the header word, a literal %0A and the word date must come back
        // unchanged, so field text is encoded and cannot imitate the format.
        QTest::newRow("marks of the format")
            << QStringLiteral("kvental-instance 1 %0A date 2026") << std::optional<QDate>();
    }

    void requestRoundTrips()
    {
        QFETCH(QString, person);
        QFETCH(std::optional<QDate>, date);
        const InstanceRequest request{person, date};
        // The encoded message must fit the receiver's limit. Exactly one blank line marks its end,
        // so no field can produce a second one.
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
        // Each row breaks a single rule: header version, end marker, the line set and its order,
        // exact date form, percent-encoding, valid UTF-8, no control characters, or size. "no such
        // day" and "loose date" differ in that the first has the right shape but names an invalid
        // day.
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
        // The content is well formed, but the person field alone already equals MaxInstanceMessage
        // bytes.
        QTest::newRow("too long") << QByteArray(
            "kvental-instance 1\nperson " + QByteArray(MaxInstanceMessage, 'A') + "\ndate \n\n");
    }

    void malformedMessagesAreRefused()
    {
        QFETCH(QByteArray, message);
        // Decoding returns an empty optional for every row. Nothing is accepted in part.
        QVERIFY(!decodeInstanceRequest(message));
    }

    void secondStartHandsOver()
    {
        // The listener runs on its own thread, so the blocking handOver in this thread can be
        // answered, as between two processes.
        RunningInstance first(settings(), instanceFolder());
        QVERIFY(first.listening());
        SingleInstance second(settings(), this);
        const InstanceRequest request{QStringLiteral("Анна"), QDate(2026, 6, 15)};
        // Counted only once the window answered.
        QVERIFY(second.handOver(request, 10000));
        QTRY_COMPARE(first.requests().size(), 1);
        // The whole request must arrive unchanged, name and date both.
        QCOMPARE(first.requests().at(0), request);
    }

    void otherFileStartsItsOwn()
    {
        SingleInstance first(settings(), this);
        QVERIFY(first.listen());
        SingleInstance other(settings(QStringLiteral("other.ini")), this);
        // A different file gives a different name with no listener, so the hand-over fails and
        // this start takes the name itself.
        QVERIFY(!other.handOver({}, 1000));
        QVERIFY(other.listen());
    }

    void staleNameDoesNotBlock()
    {
        const QString path = settings(QStringLiteral("crashed.ini"));
        // A leftover socket file with no listener sits at the name, as a crash would leave it.
        QVERIFY(leaveStaleSocket(instanceServerName(path)));
        SingleInstance instance(path, this);
        // Connecting to the stale file is refused, so the hand-over fails quickly instead of
        // counting as a running window.
        QVERIFY(!instance.handOver({}, 1000));
        // Listening must still succeed with the stale file present.
        QVERIFY(instance.listen());
        QSignalSpy requested(&instance, &SingleInstance::requested);
        QLocalSocket client;
        client.connectToServer(instance.serverName());
        QTRY_COMPARE(client.state(), QLocalSocket::ConnectedState);
        // A raw client plays the second start: it writes one encoded request and expects the
        // server to answer and close.
        client.write(encodeInstanceRequest({QStringLiteral("1"), std::nullopt}));
        QTRY_COMPARE(requested.size(), 1);
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        // The reply stays readable after the server has closed the connection.
        QCOMPARE(client.readAll(), QByteArray("ok\n"));
    }

    void serverIgnoresMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("garbage") << QByteArray("\x01\x02 open /etc/passwd\n\n");
        QTest::newRow("other version") << QByteArray("kvental-instance 9\nperson A\ndate \n\n");
        // This is a run of bytes with no end marker that goes past the limit. The server must stop
        // reading rather than buffer without bound.
        QTest::newRow("endless") << QByteArray(MaxInstanceMessage + 10, 'x');
        // The shape is valid, but the blank line comes only after MaxInstanceMessage bytes.
        QTest::newRow("end past the limit") << QByteArray(
            "kvental-instance 1\nperson " + QByteArray(MaxInstanceMessage, 'A') + "\ndate \n\n");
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
        // The server closes a bad connection instead of leaving it open.
        QTRY_COMPARE(bad.state(), QLocalSocket::UnconnectedState);
        // No "ok" goes back, so a sender of bad input cannot count it as a hand-over.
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

    // A start that connects and then says no more is let go, and the window
    // goes on serving.
    void silentPeerIsLetGo()
    {
        const QString path = settings(QStringLiteral("quiet.ini"));
        RunningInstance first(path, instanceFolder());
        QVERIFY(first.listening());
        QLocalSocket quiet;
        quiet.connectToServer(instanceServerName(path));
        QTRY_COMPARE(quiet.state(), QLocalSocket::ConnectedState);
        // A message cut before its end marker, after which the client sends nothing more.
        quiet.write("kvental-instance 1\nperson A\n");
        // The listener itself must drop the silent peer, within 30 s. Nothing on the client side
        // closes it.
        QTRY_COMPARE_WITH_TIMEOUT(quiet.state(), QLocalSocket::UnconnectedState, 30000);
        QVERIFY(quiet.readAll().isEmpty());
        QVERIFY(first.requests().isEmpty());
        SingleInstance second(path, this);
        // After the silent peer is dropped, a proper hand-over still gets through.
        QVERIFY(second.handOver({QStringLiteral("B"), std::nullopt}, 10000));
        QTRY_COMPARE(first.requests().size(), 1);
        QCOMPARE(first.requests().at(0).person, QStringLiteral("B"));
    }

    // Only this user may connect to the socket, whatever the umask; the file
    // goes with the window that made it, but not one another start put there.
    void socketFileIsTheListenersOwn()
    {
        const QString path = settings(QStringLiteral("own.ini"));
        // With the umask at 0, the socket mode cannot come from the umask. The umask is put back
        // before any check so a failure cannot leave it at 0 for later tests.
        const mode_t umask = ::umask(0);
        auto first = std::make_unique<SingleInstance>(path, this);
        const bool listening = first->listen();
        ::umask(umask);
        QVERIFY(listening);
        struct stat info {};
        // lstat is used so that whatever sits at the name is examined as it is, without following
        // a link.
        QCOMPARE(::lstat(QFile::encodeName(first->serverName()).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        // Only read and write for the user, whatever the umask was.
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        // Destroying the listener removes its own socket file.
        first.reset();
        QVERIFY(!QFile::exists(instanceServerName(path)));

        first = std::make_unique<SingleInstance>(path, this);
        QVERIFY(first->listen());
        // The listener's file is swapped for one another start could have left. Destruction must
        // then leave that file in place, since it is not the listener's own.
        QVERIFY(QFile::remove(first->serverName()));
        QVERIFY(leaveStaleSocket(first->serverName()));
        first.reset();
        QVERIFY(QFile::exists(instanceServerName(path)));
    }

    // A folder so deep that the socket's path does not fit an address: no
    // single window, told once, and the start goes on to open its own.
    void pathTooLongForASocket()
    {
        // Two 60-character folder names plus the temporary folder's path and the file name push
        // the socket path past the 108 bytes of sun_path.
        const QString deep = m_dir.filePath(QString(60, QLatin1Char('d')) + QLatin1Char('/') +
                                            QString(60, QLatin1Char('e')));
        QVERIFY(QDir().mkpath(QFileInfo(deep).path()));
        QVERIFY(preparePrivateFolder(deep));
        SingleInstance start(settings(QStringLiteral("deep.ini")), deep, this);
        QVERIFY(QFile::encodeName(start.serverName()).size() > 108);
        // No connection is possible on such a name, so the hand-over fails and the start goes on.
        QVERIFY(!start.handOver({QStringLiteral("A"), std::nullopt}, 1000));
        // The warning must be emitted, and it must be the one warning expected here.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^no single window for the file: ") +
                                                QRegularExpression::escape(start.serverName())));
        QVERIFY(!start.listen());
        // The deep folder must stay empty, so no socket file was left behind.
        QVERIFY(QDir(deep).isEmpty());
    }

    // The real program, started a second time for a file whose window is open,
    // gives its person and date to that window and exits without a window.
    void programHandsOverAndExits()
    {
        const QString path = settings(QStringLiteral("program.ini"));
        // The test process itself plays the running window. The real program is only the second
        // start.
        SingleInstance running(path, this);
        QVERIFY(running.listen());
        QSignalSpy requested(&running, &SingleInstance::requested);

        QProcess second;
        // --person and --date are passed with = and a space inside the name. The request must
        // carry them exactly.
        kvtest::startProgram(second,
                             {QStringLiteral("--settings"), path,
                              QStringLiteral("--person=Анна Ли"),
                              QStringLiteral("--date=2026-06-15")},
                             kvtest::programEnvironment(kvtest::StartedAs::Window, m_dir.path()));
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(requested.size(), 1, 30000);
        QCOMPARE(requestAt(requested, 0),
                 (InstanceRequest{QStringLiteral("Анна Ли"), QDate(2026, 6, 15)}));
        // Exit code 0 with a normal exit means the hand-over counted as success, not as a failed
        // start.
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
        // The socket file is taken as the sign that the first window is listening.
        const QString socketFile = instanceServerName(path);
        QProcess first;
        kvtest::startProgram(first, {QStringLiteral("--settings"), path},
                             kvtest::programEnvironment(kvtest::StartedAs::Window, m_dir.path()));
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketFile), 30000);

        QProcess second;
        // Only a person is given, so the request carries no date.
        kvtest::startProgram(second,
                             {QStringLiteral("--settings"), path, QStringLiteral("--person=Борис")},
                             kvtest::programEnvironment(kvtest::StartedAs::Window, m_dir.path()));
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitCode(), 0);
        // The first window must still be running after the hand-over.
        QCOMPARE(first.state(), QProcess::Running);

        // The first window is ended with SIGTERM. A normal exit shows the program handled the
        // signal and saved.
        first.terminate();
        QTRY_COMPARE_WITH_TIMEOUT(first.state(), QProcess::NotRunning, 30000);
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        const QByteArray saved = kvtest::readFile(path);
        // Борис is the second of the two persons, index 1. line=1 in the saved file, with CRLF
        // endings, shows the request's person became the selection of the first window.
        QVERIFY2(saved.contains("line=1\r\n"), saved.constData());
        // The first window removes its socket file when it closes.
        QVERIFY(!QFile::exists(socketFile));
    }
};

KV_TEST(TestSingleInstance)
#include "tst_singleinstance.moc"
