#pragma once

#include <QLocale>
#include <QString>

class QApplication;

namespace kv {

inline const QString AppTitle = QStringLiteral("Квенталь");

// Before the QApplication exists.
void prepareProcess();
// Names, style, palette, locale and font substitutions; before any widget exists.
void setupApplication(QApplication& app);
// The locale of dates, month and weekday names and numbers: the system's, or
// Russian where the system has only the bare C locale.
QLocale appLocale();
// MY11.INI in the user's configuration folder (follows XDG_CONFIG_HOME).
QString defaultSettingsPath();

} // namespace kv
