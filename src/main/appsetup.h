// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/appinfo.h"

#include <QString>

class QApplication;
class QLocale;

namespace kv {

// Before the QApplication exists.
void prepareProcess();
// Names, style, palette, locale and font substitutions; before any widget exists.
// The language is Russian until applyLanguage() chooses another.
void setupApplication(QApplication& app);
// MY11.INI in the user's configuration folder (follows XDG_CONFIG_HOME).
QString defaultSettingsPath();

} // namespace kv
