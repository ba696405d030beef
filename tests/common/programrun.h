// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Starting the built program (KVENTAL_PROGRAM, which the test folder's
// CMakeLists.txt defines) from a test. The started program gets this test's
// environment, whose home and XDG folders are the ctest entry's own (see
// tests/CMakeLists.txt), with its configuration folder where the test says.
namespace kvtest {

// How the program is started, which decides what it finds of a session.
enum class StartedAs {
    // A command line of cron: no display of any kind and no runtime folder.
    Cron,
    // A command line of the desktop session (at log-in, from a terminal): no
    // display, but the session's runtime folder and bus.
    Session,
    // A window: the offscreen platform and the session's runtime folder, where
    // its instance socket lives.
    Window,
};

inline QProcessEnvironment
programEnvironment(StartedAs how, const QString& configHome = QString(),
                   QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    if (how == StartedAs::Window) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }
    if (how == StartedAs::Cron)
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return env;
}

// Starts the program; the caller waits for it.
inline void startProgram(QProcess& process, const QStringList& arguments,
                         const QProcessEnvironment& env)
{
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KVENTAL_PROGRAM), arguments);
}

struct ProgramRun {
    // -1 when the program did not end by itself (a crash, a hang).
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end with input on its standard input. The time
// allowed only guards against a hang.
inline ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& env,
                             const QByteArray& input = QByteArray())
{
    QProcess process;
    startProgram(process, arguments, env);
    ProgramRun run;
    if (!process.waitForStarted(30000))
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace kvtest
