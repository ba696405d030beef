// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/commands.h"
#include "main/appsetup.h"
#include "main/mainwindow.h"
#include "main/termination.h"

#include <QApplication>

namespace {

QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    kv::prepareProcess();
    kv::Clock clock;
    const QStringList arguments = rawArguments(argc, argv);
    const kv::cli::Startup startup = kv::cli::startupFor(arguments);

    // A command prints its result without any window, so it needs no display.
    if (startup == kv::cli::Startup::Console) {
        QCoreApplication app(argc, argv);
        return kv::cli::runCommandLine(app.arguments(), {kv::defaultSettingsPath(), &clock});
    }
    if (startup == kv::cli::Startup::Painting) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        kv::cli::quietSessionNotes();
        QGuiApplication app(argc, argv);
        return kv::cli::runCommandLine(app.arguments(), {kv::defaultSettingsPath(), &clock});
    }

    // A wrong command line is told before a display is needed.
    if (const int exitCode = kv::cli::checkWindowLine(arguments); exitCode >= 0)
        return exitCode;
    QApplication app(argc, argv);
    kv::setupApplication(app);
    QString settingsPath;
    const int exitCode = kv::cli::windowSettings(
        app.arguments(), {kv::defaultSettingsPath(), &clock}, &settingsPath);
    if (exitCode >= 0)
        return exitCode;
    kv::applyLanguage(kv::cli::windowLanguage(app.arguments(), settingsPath));

    kv::TForm1 form(clock, settingsPath);
    kv::closeOnTerminationSignals(form);
    form.show();
    return QApplication::exec();
}
