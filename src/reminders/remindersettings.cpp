// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "reminders/remindersettings.h"

#include "register/profilefile.h"
#include "register/settingskeeper.h"

#include <QLocale>

namespace kv {

namespace {

const QString AtLoginKey = QStringLiteral("reminders");
const QString KindsKey = QStringLiteral("reminder_kinds");

// The options from the stored values; a null kind list when the key is missing.
ReminderSettings fromValues(const QString& atLogin, const QString& kindList)
{
    ReminderSettings settings;
    bool ok = false;
    if (const int value = atLogin.trimmed().toInt(&ok); ok)
        settings.atLogin = value != 0;
    if (!kindList.isNull()) {
        // An empty list is a choice of its own: no kind at all.
        if (kindList.trimmed().isEmpty())
            settings.kinds = {};
        else if (const std::optional<ReminderKinds> kinds = parseReminderKinds(kindList))
            settings.kinds = *kinds;
    }
    return settings;
}

} // namespace

ReminderSettings loadReminderSettings(const QString& settingsPath)
{
    ProfileFile file;
    file.load(settingsPath);
    const auto value = [&file](const QString& key) {
        return file.contains(OwnSection, key) ? file.readString(OwnSection, key) : QString();
    };
    return fromValues(value(AtLoginKey), value(KindsKey));
}

ReminderSettings reminderSettings(const SettingsKeeper& keeper)
{
    return fromValues(keeper.ownValue(AtLoginKey), keeper.ownValue(KindsKey));
}

bool saveReminderSettings(SettingsKeeper& keeper, const ReminderSettings& settings, QString* error)
{
    keeper.setOwnValue(AtLoginKey, settings.atLogin ? QStringLiteral("1") : QStringLiteral("0"));
    keeper.setOwnValue(KindsKey, reminderKindList(settings.kinds));
    return keeper.commit(error);
}

bool saveReminderSettings(const QString& settingsPath, const ReminderSettings& settings,
                          QString* error)
{
    SettingsKeeper keeper(settingsPath, QLocale());
    return saveReminderSettings(keeper, settings, error);
}

} // namespace kv
