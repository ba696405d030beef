// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/registerexchange.h"

#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "register/settingskeeper.h"

#include <QCoreApplication>

namespace kv {

namespace {

QString unreadableText(const QString& settingsPath)
{
    return QCoreApplication::translate("Exchange", "Файл настроек не читается: %1")
        .arg(settingsPath);
}

} // namespace

QString tooLargeText()
{
    return QCoreApplication::translate(
        "Exchange", "Со всеми новыми личностями файл настроек стал бы слишком большим.");
}

// The keeper is opened first and must have read the whole file, so that duplicates are judged
// against the register as it stands on disk. A file that would add nobody returns before the size
// check and the commit.
ImportResult importIntoSettingsFile(const QString& settingsPath, const QString& path,
                                    const QLocale& locale, QDate today)
{
    // A settings file that exists but cannot be read would be saved without
    // the lines it holds; it is not touched.
    SettingsKeeper keeper(settingsPath, locale);
    if (!keeper.whole())
        return ImportResult::failure(unreadableText(settingsPath));
    ImportResult result =
        withoutDuplicates(readPersonsFile(path, today), keeper.persons().persons());
    // A refused or empty result is returned as it was read, skip counts included, so that the
    // report can still say why nobody was added.
    if (!result.ok() || result.persons.empty())
        return result;
    // wouldFit is asked about all new persons at once, before any is appended, so an import goes
    // in whole or not at all.
    if (!keeper.wouldFit(result.persons))
        return ImportResult::failure(tooLargeText());
    for (const TFIO& person : result.persons)
        keeper.persons().append(person.Fio, person.BirthDate);
    // A negative line is replaced by 0 once the register holds the new persons; a line of 0 or
    // more is left as it was.
    if (keeper.settings().line < 0)
        keeper.setLine(0);
    QString error;
    // Only a successful commit returns the persons as added; when it fails, the keeper's error
    // becomes the failure.
    if (!keeper.commit(&error))
        return ImportResult::failure(error);
    return result;
}

bool exportFromSettingsFile(const QString& settingsPath, const QString& path, const QLocale& locale,
                            QString* error)
{
    // A settings file that is only partly read is refused, so a CSV never holds part of a
    // register.
    const StoredSettings stored = readStoredSettings(settingsPath, locale);
    if (!stored.whole) {
        if (error)
            *error = unreadableText(settingsPath);
        return false;
    }
    return exportPersons(path, stored.settings.persons, error);
}

} // namespace kv
