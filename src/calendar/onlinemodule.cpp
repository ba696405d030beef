// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/onlinemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace kv {

namespace {

const QString ModuleFile = QStringLiteral("kvental-online.so");

// Beside the program (a build tree), then where the package installs it
// relative to the program; KVENTAL_MODULE_DIR first, for the tests.
QStringList moduleFolders()
{
    QStringList folders;
    if (const QString chosen = qEnvironmentVariable("KVENTAL_MODULE_DIR"); !chosen.isEmpty())
        folders << chosen;
    const QString program = QCoreApplication::applicationDirPath();
    folders << program << QDir::cleanPath(program + QStringLiteral("/../" KVENTAL_MODULE_SUBDIR));
    return folders;
}

} // namespace

OnlineModule* onlineModule(QString* why)
{
    static OnlineModule* loaded = nullptr;
    if (loaded)
        return loaded;
    QStringList tried;
    for (const QString& folder : moduleFolders()) {
        const QString path = QDir(folder).filePath(ModuleFile);
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: sessions and answers made by it live on.
        static QLibrary library;
        library.setFileName(path);
        const auto entry =
            reinterpret_cast<OnlineModuleFunction>(library.resolve(OnlineModuleEntry));
        if (entry) {
            if (OnlineModule* module = entry(OnlineModuleVersion)) {
                loaded = module;
                return loaded;
            }
            tried << path + QStringLiteral(": another version");
        } else {
            tried << library.errorString();
        }
        library.unload();
    }
    if (why)
        *why = tried.isEmpty() ? ModuleFile + QStringLiteral(" not found") : tried.join(u"; ");
    return nullptr;
}

} // namespace kv
