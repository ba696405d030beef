// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/languagesetting.h"

#include "register/profilefile.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {

const QString Section = QStringLiteral("Kvental");
const QString Key = QStringLiteral("Language");

} // namespace

Language readLanguageSetting(const QString& settingsPath)
{
    ProfileFile ini;
    if (!ini.load(settingsPath))
        return Language::Russian;
    return languageFromCode(ini.readString(Section, Key), Language::Russian);
}

bool writeLanguageSetting(const QString& settingsPath, Language language, QString* error)
{
    ProfileFile ini;
    if (!ini.load(settingsPath, error))
        return false; // a file that cannot be read is not overwritten
    ini.writeString(Section, Key, languageCode(language));
    if (!QDir().mkpath(QFileInfo(settingsPath).absolutePath())) {
        if (error)
            *error = QStringLiteral("Unable to write to ") + settingsPath;
        return false;
    }
    return ini.save(settingsPath, error);
}

} // namespace kv
