// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "filetools.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

// Another user on the same machine, for the tests of what a stranger can do:
// the user nobody, reached with setpriv where the tests run as root (as CI
// does); elsewhere such tests skip.
namespace kvtest {

inline constexpr uid_t StrangerId = 65534;

inline bool canActAsStranger()
{
    return ::getuid() == 0 && QFile::exists(QStringLiteral("/usr/bin/setpriv"));
}

inline QStringList asStranger(const QStringList& command)
{
    return QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")} +
           command;
}

// Runs the command as the stranger to its end; true when it succeeded.
inline bool runAsStranger(const QStringList& command)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/setpriv"), asStranger(command));
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The owner of the name itself, a link's own rather than its target's.
inline uid_t ownerOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

inline bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A folder like /tmp: everyone may make names in it, only their owner may
// remove them. Its own parent lets everyone through.
struct SharedFolder {
    QTemporaryDir base;
    QString path;
    SharedFolder() : path(base.filePath(QStringLiteral("pub")))
    {
        setMode(base.path(), 0755);
        ::mkdir(QFile::encodeName(path).constData(), 0700);
        setMode(path, 01777);
    }
    bool isValid() const { return base.isValid() && QFile::exists(path); }
    QString filePath(const QString& name) const { return path + QLatin1Char('/') + name; }
};

// A link named name that the stranger planted in a shared folder, pointing at
// a file of the user's (a stand-in for ~/.bashrc) that must stay "original\n".
struct PlantedLink {
    SharedFolder pub;
    QTemporaryDir home;
    QString victim = home.filePath(QStringLiteral(".bashrc"));
    QString link;

    explicit PlantedLink(const QString& name) : link(pub.filePath(name)) {}
    // False when the folder, the file or the link could not be made.
    bool plant()
    {
        return pub.isValid() && writeFile(victim, "original\n") &&
               runAsStranger({QStringLiteral("ln"), QStringLiteral("-s"), victim, link});
    }
    bool victimUntouched() const { return readFile(victim) == "original\n"; }
};

} // namespace kvtest
