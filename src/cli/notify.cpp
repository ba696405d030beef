// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/notify.h"

#include "reminders/notifications.h"
#include "reminders/remindernotice.h"
#include "reminders/remindersettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>

namespace kv::cli {

Outcome notifyCommand(const Request& r, const Settings& settings, const Periods& periods,
                      QDate date, const QString& settingsPath)
{
    const ReminderKinds kinds = r.notifyKinds.value_or(loadReminderSettings(settingsPath).kinds);
    const std::vector<Reminder> reminders = remindersOn(settings.persons, date, periods, kinds);
    if (reminders.empty())
        return {};

    // The window opens in a process of its own, so that this one stays free
    // of any window and ends as soon as the notice is answered.
    const auto openWindow = [&](int person) {
        QStringList arguments = windowArguments(settings.persons, person, date, r.settingsPath);
        // The window speaks the language of the notice that opened it.
        if (r.language)
            arguments << QStringLiteral("--lang=") + languageCode(*r.language);
        QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    };
    DesktopNotifications server(QDBusConnection::sessionBus());
    QString error;
    if (!sendReminderNotice(server, reminders, settings.persons, openWindow, NoticeClickWait,
                            &error))
        return {ExitUnmet, {}, error};
    return {};
}

} // namespace kv::cli
