// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "reminders/remindernotice.h"

#include "core/appinfo.h"
#include "reminders/notifications.h"

#include <QEventLoop>
#include <QTimer>

namespace kv {

// Sends the reminders as one desktop notice and, only when a click can be handled, blocks in a
// local event loop until the notice is clicked or closed, or the wait runs out. The handlers match
// answers by the id that notify returns, and they store the activation token and the chosen
// register index. openPerson runs only after the loop has ended.
bool sendReminderNotice(DesktopNotifications& server, const std::vector<Reminder>& reminders,
                        const std::vector<TFIO>& persons,
                        const std::function<void(int, const QString&)>& openPerson,
                        std::chrono::milliseconds wait, QString* error)
{
    if (!server.connectToServer(error))
        return false;
    const bool clickable = openPerson && server.supportsActions() && wait.count() > 0;
    const QStringList actions = clickable ? reminderActions(reminders, persons) : QStringList();

    QEventLoop loop;
    uint id = 0;
    std::optional<int> chosen;
    QString token;
    QObject::connect(&server, &DesktopNotifications::activationToken, &loop,
                     [&](uint notice, const QString& sent) {
                         // id stays 0 until notify returns, and 0 is also the failure value, so
                         // signals about any other notice, or signals that arrive before the id is
                         // known, are ignored.
                         if (notice == id && id != 0)
                             token = sent;
                     });
    // Answers may come as soon as the notice is out: listen first.
    QObject::connect(&server, &DesktopNotifications::actionInvoked, &loop,
                     [&](uint notice, const QString& key) {
                         if (notice != id || id == 0)
                             return;
                         chosen = personOfAction(key, reminders);
                         loop.quit();
                     });
    QObject::connect(&server, &DesktopNotifications::closed, &loop, [&](uint notice) {
        if (notice == id && id != 0)
            loop.quit();
    });
    id =
        server.notify(appTitle(), reminderBody(reminders, server.supportsMarkup()), actions, error);
    if (id == 0)
        return false;
    // Without buttons there is nothing to wait for, so the call returns right after sending.
    if (!clickable)
        return true;

    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(wait);
    loop.exec();
    if (chosen)
        openPerson(*chosen, token);
    return true;
}

} // namespace kv
