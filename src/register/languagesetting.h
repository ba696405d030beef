// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/language.h"

#include <QString>

namespace kv {

class SettingsKeeper;

// The language kept as [Kvental] Language=ru|en in the settings file; Russian
// when the file, the key or a known value is missing.
Language readLanguageSetting(const QString& settingsPath);
Language languageSetting(const SettingsKeeper& keeper);
// Writes that one key at once, keeping every other line of the file.
bool writeLanguageSetting(SettingsKeeper& keeper, Language language, QString* error = nullptr);
bool writeLanguageSetting(const QString& settingsPath, Language language, QString* error = nullptr);

} // namespace kv
