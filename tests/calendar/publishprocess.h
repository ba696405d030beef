// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// The program run as a command line runs it, with what it reads on standard input.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ProgramRun runProgram(const QStringList& arguments, const QByteArray& input,
                             const QProcessEnvironment& env)
{
    QProcess process;
    QProcessEnvironment clean = env;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        clean.remove(QLatin1String(name));
    clean.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(clean);
    process.start(QStringLiteral(KVENTAL_PROGRAM), arguments);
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
