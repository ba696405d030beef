#pragma once

#include "core/appinfo.h"

#include <QString>

class QApplication;

namespace kv {

// Before the QApplication exists.
void prepareProcess();
// Names, style, palette, locale and font substitutions; before any widget exists.
void setupApplication(QApplication& app);
// MY11.INI in the user's configuration folder (follows XDG_CONFIG_HOME).
QString defaultSettingsPath();

} // namespace kv
