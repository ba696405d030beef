// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/languagesetting.h"

#include "register/profilefile.h"
#include "register/settingskeeper.h"

namespace kv {

namespace {

const QString Key = QStringLiteral("Language");

} // namespace

Language readLanguageSetting(const QString& settingsPath)
{
    // Only this key is wanted: the register is not read for it.
    ProfileFile ini;
    if (!ini.load(settingsPath))
        return Language::Russian;
    return languageFromCode(ini.readString(OwnSection, Key), Language::Russian);
}

Language languageSetting(const SettingsKeeper& keeper)
{
    return languageFromCode(keeper.ownValue(Key), Language::Russian);
}

bool writeLanguageSetting(SettingsKeeper& keeper, Language language, QString* error)
{
    keeper.setOwnValue(Key, languageCode(language));
    return keeper.commit(error);
}

bool writeLanguageSetting(const QString& settingsPath, Language language, QString* error)
{
    SettingsKeeper keeper(settingsPath, QLocale());
    return writeLanguageSetting(keeper, language, error);
}

} // namespace kv
