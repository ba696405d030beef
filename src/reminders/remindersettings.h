// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "reminders/reminders.h"

#include <QString>

namespace kv {

class SettingsKeeper;

// The reminder options, kept in the [Kvental] section of the settings file
// beside the window's own options.
struct ReminderSettings {
    bool atLogin = false;
    ReminderKinds kinds = DefaultReminderKinds;
};

// Missing or unreadable values give the defaults above.
ReminderSettings loadReminderSettings(const QString& settingsPath);
ReminderSettings reminderSettings(const SettingsKeeper& keeper);
// Writes the two keys at once and keeps every other line of the file. On
// failure the old file stays whole and error holds the reason.
bool saveReminderSettings(SettingsKeeper& keeper, const ReminderSettings& settings, QString* error);
bool saveReminderSettings(const QString& settingsPath, const ReminderSettings& settings,
                          QString* error);

} // namespace kv
