// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/raisedpopupmenu.h"
#include "core/clock.h"
#include "fakeprinthost.h"
#include "print/printwindow.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;

namespace {

// sway refuses to run as root; there it runs as the user nobody.
constexpr uid_t Nobody = 65534;

// A window of the compositor's tree: the process that owns it and whether it
// has the focus.
struct View {
    qint64 pid = 0;
    bool focused = false;
    QString name;
    qint64 id = 0; // the compositor's, for as long as the window is mapped
};

void collectViews(const QJsonObject& node, QList<View>& views)
{
    if (node.contains(QStringLiteral("pid")) && node.value(QStringLiteral("type")) == "con")
        views << View{node.value(QStringLiteral("pid")).toInteger(),
                      node.value(QStringLiteral("focused")).toBool(),
                      node.value(QStringLiteral("name")).toString(),
                      node.value(QStringLiteral("id")).toInteger()};
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
            collectViews(child.toObject(), views);
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

// The program on sway's headless compositor, which has popup constraints and
// xdg-activation: its window is mapped, a second start hands over (swaymsg
// tells which window has the focus), and the menu opened near the bottom of
// the output stays on it. Skipped where sway cannot start.
class TestSwayHeadless : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (onWayland())
            return; // the menu probe, started by menuStaysOnTheOutput
        const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
        if (sway.isEmpty())
            QSKIP("sway is not installed");
        const bool root = ::getuid() == 0;
        if (root && !QFile::exists(QStringLiteral("/usr/bin/setpriv")))
            QSKIP("sway does not run as root, and setpriv is missing to run it as another user");
        QVERIFY(m_runtime.isValid());
        QVERIFY(::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700) == 0);
        if (root)
            QVERIFY(::chown(QFile::encodeName(m_runtime.path()).constData(), Nobody, Nobody) == 0);
        QFile config(m_runtime.filePath(QStringLiteral("config")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("xwayland disable\n"
                     "output HEADLESS-1 resolution 800x600 position 0 0\n"
                     "focus_on_window_activation focus\n");
        config.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "SWAYSOCK"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        m_sway.setProcessEnvironment(env);
        const QStringList arguments{QStringLiteral("-c"), config.fileName()};
        if (root)
            m_sway.start(QStringLiteral("/usr/bin/setpriv"),
                         QStringList{QStringLiteral("--reuid=65534"),
                                     QStringLiteral("--regid=65534"),
                                     QStringLiteral("--clear-groups"), sway} +
                             arguments);
        else
            m_sway.start(sway, arguments);
        if (!m_sway.waitForStarted())
            QSKIP("sway could not be started");
        QTRY_VERIFY_WITH_TIMEOUT(ready() || m_sway.state() == QProcess::NotRunning, 20000);
        if (!ready())
            QSKIP(qPrintable(QStringLiteral("sway did not start: ") +
                             QString::fromLocal8Bit(m_sway.readAllStandardError().right(400))));
    }

    void cleanupTestCase()
    {
        for (QProcess* program : m_programs)
            stop(*program);
        qDeleteAll(m_programs);
        m_programs.clear();
        if (m_sway.state() != QProcess::NotRunning) {
            m_sway.terminate();
            if (!m_sway.waitForFinished(10000))
                m_sway.kill();
        }
    }

    // A second start for the same file gives its request to the running
    // window and exits; the token of the start goes with it, and without one
    // both processes say so, and the compositor leaves the focus where it was.
    void secondStartHandsOver_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("without a token") << QString();
        QTest::newRow("with a token") << QStringLiteral("kvental-test-token");
    }
    void secondStartHandsOver()
    {
        skipUnlessSway();
        QFETCH(QString, token);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QProcess* first = startProgram({QStringLiteral("--settings"), settings(tag + "-a.ini")});
        QTRY_VERIFY_WITH_TIMEOUT(viewOf(first->processId()), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(focusedPid(), first->processId(), 10000);
        QVERIFY(!viewOf(first->processId())->name.isEmpty());

        // Another window takes the focus.
        QProcess* other = startProgram({QStringLiteral("--settings"), settings(tag + "-b.ini")});
        QTRY_VERIFY_WITH_TIMEOUT(viewOf(other->processId()), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(focusedPid(), other->processId(), 10000);

        QProcess second;
        QProcessEnvironment env = programEnvironment();
        if (!token.isEmpty())
            env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(KVENTAL_PROGRAM),
                     {QStringLiteral("--settings"), settings(tag + "-a.ini")});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        for (const View& view : views()) // no window of its own
            QVERIFY(view.pid == first->processId() || view.pid == other->processId());
        const QByteArray secondSays = second.readAllStandardError();
        QCOMPARE(secondSays.contains("started without XDG_ACTIVATION_TOKEN"), token.isEmpty());

        // The first window took the request: without a token it says so.
        QByteArray firstSays;
        if (token.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(
                (firstSays += first->readAllStandardError()).contains("no activation token"),
                10000);
        QTest::qWait(1000); // the compositor's turn
        firstSays += first->readAllStandardError();
        QCOMPARE(firstSays.contains("no activation token was handed over"), token.isEmpty());
        // A token that the compositor never issued raises nothing either: the
        // focus stays with the other window, as swaymsg shows.
        QCOMPARE(focusedPid(), other->processId());
        QVERIFY(viewOf(first->processId()));
        stop(*first);
        stop(*other);
    }

    // The menu opened near the bottom of the output stays inside it: the test
    // executable itself, started on the compositor, opens it and checks it.
    void menuStaysOnTheOutput()
    {
        skipUnlessSway();
        QProcess probe;
        QProcessEnvironment env = programEnvironment();
        env.insert(QStringLiteral("KVENTAL_MENU_PROBE"), QStringLiteral("1"));
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-class"), QStringLiteral("TestSwayHeadless"),
                     QStringLiteral("menuProbe")});
        QVERIFY(probe.waitForFinished(60000));
        const QByteArray said = probe.readAllStandardOutput() + probe.readAllStandardError();
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
                 said.constData());
        QVERIFY2(said.contains("PASS   : TestSwayHeadless::menuProbe()"), said.constData());
        QVERIFY2(said.contains("inside 0,0 800x600"), said.constData());
    }

    // Run by menuStaysOnTheOutput on the compositor, not on its own.
    void menuProbe()
    {
        if (!onWayland() || !qEnvironmentVariableIsSet("KVENTAL_MENU_PROBE"))
            QSKIP("started on sway by menuStaysOnTheOutput");
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RaisedPopupMenu menu(&window);
        for (int i = 1; i <= 8; ++i)
            menu.addAction(QStringLiteral("Пункт %1").arg(i));
        QScreen* screen = window.screen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        const QPoint anchor(area.center().x(), area.bottom() - 4);
        menu.popupAt(anchor);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTRY_VERIFY(!menu.isAnimating());
        const QRect placed = menu.geometry();
        std::printf("menu %d,%d %dx%d at %d,%d inside %d,%d %dx%d\n", placed.x(), placed.y(),
                    placed.width(), placed.height(), anchor.x(), anchor.y(), area.x(), area.y(),
                    area.width(), area.height());
        std::fflush(stdout);
        QVERIFY(placed.height() > 100);
        QVERIFY(area.contains(placed));
        QCOMPARE(placed.bottom(), anchor.y() - 1); // flipped up, ending at the point
    }

    // The print window opens as the oval alone, without a frame, and once
    // the oval covers it gets its frame back while staying the same window on
    // the compositor (sway frames every window that does not negotiate its
    // decorations, so the frame itself does not show in its tree).
    void printWindowFrameReturnsWhenWhole()
    {
        skipUnlessSway();
        QTemporaryDir marks;
        QProcess probe;
        QProcessEnvironment env = programEnvironment();
        env.insert(QStringLiteral("KVENTAL_PRINT_PROBE"), marks.path());
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-class"), QStringLiteral("TestSwayHeadless"),
                     QStringLiteral("printWindowProbe")});
        QVERIFY(probe.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marks.filePath(QStringLiteral("oval"))), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(viewOf(probe.processId()), 10000);
        const qint64 mapped = viewOf(probe.processId())->id;
        QVERIFY(QFile(marks.filePath(QStringLiteral("grow"))).open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marks.filePath(QStringLiteral("whole"))), 30000);
        QTest::qWait(500); // the compositor's turn
        QVERIFY2(viewOf(probe.processId()), probe.readAll().constData());
        QCOMPARE(viewOf(probe.processId())->id, mapped);
        QVERIFY(QFile(marks.filePath(QStringLiteral("done"))).open(QIODevice::WriteOnly));
        QVERIFY(probe.waitForFinished(30000));
        const QByteArray said = probe.readAllStandardOutput() + probe.readAllStandardError();
        QVERIFY2(said.contains("PASS   : TestSwayHeadless::printWindowProbe()"), said.constData());
    }

    // Run by printWindowFrameReturnsWhenWhole on the compositor.
    void printWindowProbe()
    {
        const QString marks = qEnvironmentVariable("KVENTAL_PRINT_PROBE");
        if (!onWayland() || marks.isEmpty())
            QSKIP("started on sway by printWindowFrameReturnsWhenWhole");
        const QDir dir(marks);
        kvtest::FakeHost host;
        Clock clock;
        clock.setFixedToday(QDate(2026, 6, 15));
        TForm3 form(host, clock);
        QVERIFY(form.paintedShape());
        form.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.windowHandle()->flags() & Qt::FramelessWindowHint);
        QVERIFY(QFile(dir.filePath(QStringLiteral("oval"))).open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(dir.exists(QStringLiteral("grow")), 30000);
        // The window's own timer, with the event loop between its ticks.
        form.findChild<QTimer*>(QStringLiteral("Timer1"))->start();
        QTRY_VERIFY_WITH_TIMEOUT((QRegion(form.rect()) - form.shownRegion()).isEmpty(), 20000);
        QVERIFY(!(form.windowHandle()->flags() & Qt::FramelessWindowHint));
        QVERIFY(QFile(dir.filePath(QStringLiteral("whole"))).open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(dir.exists(QStringLiteral("done")), 30000);
    }

private:
    bool ready() const
    {
        const QDir dir(m_runtime.path());
        return !waylandSocket().isEmpty() &&
               !dir.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System).isEmpty();
    }
    QString waylandSocket() const
    {
        const QDir dir(m_runtime.path());
        for (const QString& name : dir.entryList({QStringLiteral("wayland-*")}, QDir::System))
            if (!name.endsWith(QLatin1String(".lock")))
                return dir.filePath(name);
        return QString();
    }
    QString swaySocket() const
    {
        const QDir dir(m_runtime.path());
        const QStringList found = dir.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        return found.isEmpty() ? QString() : dir.filePath(found.constFirst());
    }
    void skipUnlessSway()
    {
        if (onWayland() || m_sway.state() != QProcess::Running)
            QSKIP("no headless sway");
    }
    QString settings(const QString& name) const { return m_files.filePath(name); }

    // The program's world: native Wayland on the test's sway, settings and
    // instance sockets of the test's own.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_files.path());
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DISPLAY"));
        return env;
    }
    QProcess* startProgram(const QStringList& arguments)
    {
        auto* program = new QProcess;
        m_programs << program;
        program->setProcessEnvironment(programEnvironment());
        program->start(QStringLiteral(KVENTAL_PROGRAM), arguments);
        program->waitForStarted();
        return program;
    }
    void stop(QProcess& program)
    {
        if (program.state() == QProcess::NotRunning)
            return;
        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
    }

    QList<View> views() const
    {
        QProcess swaymsg;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SWAYSOCK"), swaySocket());
        swaymsg.setProcessEnvironment(env);
        swaymsg.start(QStringLiteral("swaymsg"),
                      {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
        QList<View> found;
        if (!swaymsg.waitForFinished(10000))
            return found;
        collectViews(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object(), found);
        return found;
    }
    std::optional<View> viewOf(qint64 pid) const
    {
        for (const View& view : views())
            if (view.pid == pid)
                return view;
        return std::nullopt;
    }
    qint64 focusedPid() const
    {
        for (const View& view : views())
            if (view.focused)
                return view.pid;
        return 0;
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_files;
    QProcess m_sway;
    QList<QProcess*> m_programs;
};

KV_TEST(TestSwayHeadless)
#include "tst_swayheadless.moc"
