// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "reminders/reminders.h"

#include <chrono>
#include <functional>

namespace kv {

class DesktopNotifications;

// How long a notice waits for its click: a notice left in the server's list
// past this opens nothing any more.
inline constexpr std::chrono::minutes NoticeClickWait{15};

// Sends the reminders as one notice titled "Квенталь", one line a person.
// When the server offers actions and openPerson is set, waits until the notice
// is clicked, closed or wait runs out; a click calls openPerson with the
// register index of the person chosen and the activation token the server sent
// with the click (empty when it sent none). False, with the reason in Russian in
// error, when no server shows the notice.
bool sendReminderNotice(DesktopNotifications& server, const std::vector<Reminder>& reminders,
                        const std::vector<TFIO>& persons,
                        const std::function<void(int, const QString&)>& openPerson,
                        std::chrono::milliseconds wait, QString* error);

} // namespace kv
