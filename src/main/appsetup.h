// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/appinfo.h"

#include <QString>

class QApplication;
class QLocale;
class QTranslator;

namespace kv {

// Before the QApplication exists.
void prepareProcess();
// Names, style, palette, locale and font substitutions; before any widget exists.
// The language is Russian until applyLanguage() chooses another.
void setupApplication(QApplication& app);
// Qt's own texts (file dialogs, context menus, standard buttons) in the
// locale's language. The translator belongs to app (deleting it uninstalls
// it); nullptr when Qt has no translation for that language.
QTranslator* installQtTranslations(QApplication& app, const QLocale& locale);
// MY11.INI in the user's configuration folder (follows XDG_CONFIG_HOME).
QString defaultSettingsPath();

} // namespace kv
