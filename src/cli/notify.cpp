// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/notify.h"

#include "reminders/notifications.h"
#include "reminders/remindernotice.h"
#include "reminders/remindersettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <cstdio>

namespace kv::cli {

QProcessEnvironment windowEnvironment(QProcessEnvironment environment, const QString& token)
{
    // The click's token lets a Wayland compositor raise the window it opens
    // (or the one already open, to which that start hands over).
    const QString variable = QStringLiteral("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty()) {
        environment.insert(variable, token);
    } else {
        environment.remove(variable);
        if (environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
            std::fputs("kvental: the notification server sent no activation token; the window "
                       "may open behind other windows\n",
                       stderr);
    }
    return environment;
}

Outcome notifyCommand(const Request& r, const Settings& settings, const Periods& periods,
                      QDate date, const QString& settingsPath)
{
    const ReminderKinds kinds = r.notifyKinds.value_or(loadReminderSettings(settingsPath).kinds);
    const std::vector<Reminder> reminders = remindersOn(settings.persons, date, periods, kinds);
    if (reminders.empty())
        return {};

    // The window opens in a process of its own, so that this one stays free
    // of any window and ends as soon as the notice is answered.
    const auto openWindow = [&](int person, const QString& token) {
        QStringList arguments = windowArguments(settings.persons, person, date, r.settingsPath);
        // The window speaks the language of the notice that opened it.
        if (r.language)
            arguments << QStringLiteral("--lang=") + languageCode(*r.language);
        QProcess window;
        window.setProgram(QCoreApplication::applicationFilePath());
        window.setArguments(arguments);
        window.setProcessEnvironment(
            windowEnvironment(QProcessEnvironment::systemEnvironment(), token));
        window.startDetached();
    };
    DesktopNotifications server(QDBusConnection::sessionBus());
    QString error;
    if (!sendReminderNotice(server, reminders, settings.persons, openWindow, NoticeClickWait,
                            &error))
        return {ExitUnmet, {}, error};
    return {};
}

} // namespace kv::cli
