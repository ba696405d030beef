// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/registerexchange.h"

#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "register/profilefile.h"
#include "register/settings.h"

#include <QCoreApplication>

namespace kv {

namespace {

// A settings file that exists but cannot be read would be saved without the
// lines it holds; refuse to touch it instead.
bool settingsReadable(const QString& settingsPath, QString* error)
{
    ProfileFile file;
    if (file.load(settingsPath))
        return true;
    if (error)
        *error = QCoreApplication::translate("Exchange", "Файл настроек не читается: %1")
                     .arg(settingsPath);
    return false;
}

} // namespace

ImportResult importIntoSettingsFile(const QString& settingsPath, const QString& path,
                                    const QLocale& locale, QDate today)
{
    QString error;
    if (!settingsReadable(settingsPath, &error))
        return ImportResult::failure(error);
    Settings settings = loadSettings(settingsPath, locale);
    ImportResult result = withoutDuplicates(readPersonsFile(path, today), settings.persons);
    if (!result.ok() || result.persons.empty())
        return result;
    settings.persons.insert(settings.persons.end(), result.persons.begin(), result.persons.end());
    if (settings.line < 0)
        settings.line = 0;
    if (!saveSettings(settingsPath, settings, locale, &error))
        return ImportResult::failure(error);
    return result;
}

bool exportFromSettingsFile(const QString& settingsPath, const QString& path, const QLocale& locale,
                            QString* error)
{
    if (!settingsReadable(settingsPath, error))
        return false;
    return exportPersons(path, loadSettings(settingsPath, locale).persons, error);
}

} // namespace kv
