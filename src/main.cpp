// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/commands.h"
#include "main/activation.h"
#include "main/appsetup.h"
#include "main/mainwindow.h"
#include "main/singleinstance.h"
#include "main/termination.h"
#include "register/personmodel.h"

#include <QApplication>
#include <cstdio>

namespace {

// Converts argv with the local 8-bit encoding before any application object exists, so that
// startupFor() can choose which kind of application to build.
QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void showRequest(kv::TForm1& form, const kv::InstanceRequest& request)
{
    // A request naming neither a person nor a date leaves the window as it is.
    if (request.person.isEmpty() && !request.date)
        return;
    QStringList names;
    for (const kv::TFIO& person : form.persons().persons())
        names << person.Fio;
    // The index stays -1 both when no person was asked for and when the name matched no one in the
    // register.
    const int index = request.person.isEmpty() ? -1 : kv::cli::personIndex(names, request.person);
    if (!request.person.isEmpty() && index < 0)
        std::fputs(kv::cli::CommandLineText::tr("kvental: нет личности «%1»; показана выбранная\n")
                       .arg(request.person)
                       .toUtf8()
                       .constData(),
                   stderr);
    // A request without a date passes a null QDate.
    form.showPersonOn(index, request.date.value_or(QDate()));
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
        // Qt chooses the platform plugin when the application object is built, so the variable
        // must be set first; painting then needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        kv::cli::quietSessionNotes();
        QGuiApplication app(argc, argv);
        return kv::cli::runCommandLine(app.arguments(), {kv::defaultSettingsPath(), &clock});
    }

    // A wrong command line is told before a display is needed.
    if (!kv::cli::windowLineIsGood(arguments)) {
        QCoreApplication app(argc, argv);
        return kv::cli::checkWindowLine(app.arguments(), kv::defaultSettingsPath());
    }
    QApplication app(argc, argv);
    kv::setupApplication(app);
    kv::cli::WindowStart start;
    const int exitCode =
        kv::cli::windowStart(app.arguments(), {kv::defaultSettingsPath(), &clock}, &start);
    // A non-negative code ends the program with that code; a negative one goes on to open the
    // window.
    if (exitCode >= 0)
        return exitCode;
    kv::applyLanguage(kv::cli::windowLanguage(app.arguments(), start.settingsPath));

    // One window per settings file: two would each write back their own register.
    kv::SingleInstance instance(start.settingsPath, &app);
    const kv::InstanceRequest own{start.person, start.date, kv::ownActivationToken()};
    // The first hand-over reaches a window that is already running. If listening fails, a second
    // hand-over is tried. If either hand-over succeeds, this process exits with 0. Otherwise it
    // opens its own window.
    if (instance.handOver(own) || (!instance.listen() && instance.handOver(own))) {
        kv::noteHandOver(own.activationToken);
        return 0;
    }

    kv::TForm1 form(clock, start.settingsPath);
    kv::closeOnTerminationSignals(form);
    form.show();
    // After the first show, which makes today the current date.
    showRequest(form, {start.person, start.date});
    // Requests from later starts show their person and date, then raise the window with the token
    // they passed over.
    QObject::connect(&instance, &kv::SingleInstance::requested, &form,
                     [&form](const kv::InstanceRequest& request) {
                         showRequest(form, request);
                         kv::bringForward(form, request.activationToken);
                     });
    return QApplication::exec();
}
