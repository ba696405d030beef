// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// The freedesktop autostart entry that sends the reminders at log-in.

// $XDG_CONFIG_HOME/autostart (~/.config/autostart when it is not set).
QString defaultAutostartFolder();
inline const QString AutostartFileName = QStringLiteral("kvental-notify.desktop");

// How the entry starts the program: "kvental" when that name on the search path
// is this very program, else the program's full path.
QString programCommand();

// The Exec line's value for a command and its arguments, each quoted as the
// Desktop Entry Specification wants where it has to be.
QString desktopExec(const QStringList& command);

// The entry's text: Exec=<program> --notify, with --settings when the register
// is not the default one (settingsPath empty); with `publish`, --publish too
// (or alone, without `notify`).
QString autostartEntry(const QString& program, const QString& settingsPath, bool notify = true,
                       bool publish = false);

// The own-section key that says whether the calendar is published at log-in,
// which the entry runs beside the reminders.
inline const QString PublishAtLoginKey = QStringLiteral("caldav_publish");

// Writes the entry into folder (creating it), or removes it. False, with the
// reason in Russian in error, when that fails.
bool writeAutostart(const QString& folder, const QString& entry, QString* error);
bool removeAutostart(const QString& folder, QString* error);
// The entry that runs what is on, or none when nothing is.
bool updateAutostart(const QString& folder, const QString& settingsPath, bool notify, bool publish,
                     QString* error);

} // namespace kv
