// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "reminders/remindersettings.h"

#include "register/profilefile.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {

const QString Section = QStringLiteral("Kvental");
const QString AtLoginKey = QStringLiteral("reminders");
const QString KindsKey = QStringLiteral("reminder_kinds");

} // namespace

ReminderSettings loadReminderSettings(const QString& settingsPath)
{
    ProfileFile file;
    file.load(settingsPath);
    ReminderSettings settings;
    settings.atLogin = file.readBool(Section, AtLoginKey, settings.atLogin);
    if (file.contains(Section, KindsKey)) {
        // An empty list is a choice of its own: no kind at all.
        const QString list = file.readString(Section, KindsKey);
        if (list.trimmed().isEmpty())
            settings.kinds = {};
        else if (const std::optional<ReminderKinds> kinds = parseReminderKinds(list))
            settings.kinds = *kinds;
    }
    return settings;
}

bool saveReminderSettings(const QString& settingsPath, const ReminderSettings& settings,
                          QString* error)
{
    ProfileFile file;
    // A file that cannot be read is not overwritten with two keys alone.
    if (!file.load(settingsPath, error))
        return false;
    file.writeBool(Section, AtLoginKey, settings.atLogin);
    file.writeString(Section, KindsKey, reminderKindList(settings.kinds));
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());
    return file.save(settingsPath, error);
}

} // namespace kv
