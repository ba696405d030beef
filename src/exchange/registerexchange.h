// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "exchange/importresult.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace kv {

// Import and export on the settings file itself, for the command line: the
// register is loaded as the main window loads it, and an import is saved
// through the settings keeper (under its lock, atomically, every other line
// and what another process wrote meanwhile kept). Nothing is written when the
// file to import is refused, when it adds nobody, when the settings file
// exists but cannot be read, or when the persons would make it larger than
// the reader takes; the error then says why.
// today places the two-digit years of tables.
ImportResult importIntoSettingsFile(const QString& settingsPath, const QString& path,
                                    const QLocale& locale, QDate today);

// Why an import was refused that would make the settings file too large.
QString tooLargeText();

// Writes the register of the settings file as CSV into the file at path; the
// settings file is only read. False, with the reason in error, on failure.
bool exportFromSettingsFile(const QString& settingsPath, const QString& path, const QLocale& locale,
                            QString* error);

} // namespace kv
