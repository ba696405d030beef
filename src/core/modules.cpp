// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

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
    QStringList tried;
    for (const QString& folder : moduleFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        // A QLibrary going out of scope leaves its library loaded.
        QLibrary library(path);
        if (const auto function = reinterpret_cast<ModuleEntry>(library.resolve(entry)))
            return function;
        tried << library.errorString();
    }
    if (why)
        *why = tried.isEmpty() ? fileName + QStringLiteral(" not found") : tried.join(u"; ");
    return nullptr;
}

} // namespace kv
