// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QStringList>
#include <memory>

namespace kv {

namespace {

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

ModuleEntry moduleEntry(const QString& fileName, const char* entry, QString* why)
{
    // Never unloaded: what the modules made lives on to the end.
    static QHash<QString, std::shared_ptr<QLibrary>> loaded;
    if (const auto found = loaded.constFind(fileName); found != loaded.cend())
        return reinterpret_cast<ModuleEntry>((*found)->resolve(entry));
    QStringList tried;
    for (const QString& folder : moduleFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        auto library = std::make_shared<QLibrary>(path);
        if (const auto function = reinterpret_cast<ModuleEntry>(library->resolve(entry))) {
            loaded.insert(fileName, library);
            return function;
        }
        tried << library->errorString();
    }
    if (why)
        *why = tried.isEmpty() ? fileName + QStringLiteral(" not found") : tried.join(u"; ");
    return nullptr;
}

} // namespace kv
