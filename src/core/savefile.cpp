// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

// A folder anyone may create names in, where only the owner of a name may
// remove or replace it: /tmp and its likes.
bool isSharedSticky(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

bool statOf(const QString& path, struct stat* info, bool followLink)
{
    const QByteArray name = QFile::encodeName(path);
    return (followLink ? ::stat(name.constData(), info) : ::lstat(name.constData(), info)) == 0;
}

struct PathCheck {
    QString plantedLink; // the first link another user may have planted
    bool shared = false; // the path passes through a shared sticky folder
};

PathCheck checkPath(const QString& path)
{
    PathCheck check;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString prefix;
    for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString folder = prefix.isEmpty() ? QStringLiteral("/") : prefix;
        prefix += QLatin1Char('/') + part;
        struct stat link {};
        if (!statOf(prefix, &link, false))
            break; // the rest is still to be made
        if (!S_ISLNK(link.st_mode))
            continue;
        struct stat dir {};
        if (!statOf(folder, &dir, true) || !isSharedSticky(dir))
            continue;
        check.shared = true;
        if (link.st_uid != ::getuid() && link.st_uid != dir.st_uid) {
            check.plantedLink = prefix;
            return check;
        }
    }
    struct stat parent {};
    if (statOf(QFileInfo(absolute).path(), &parent, true) && isSharedSticky(parent))
        check.shared = true;
    return check;
}

// QSaveFile resolves a link at the destination itself, out of the kernel's
// sight, and writes where it points. Here the new file is made beside the
// destination and renamed over it: a link there is replaced, never followed.
bool renameIntoPlace(const QString& path, const QByteArray& bytes, QString* reason)
{
    QTemporaryFile temp(QFileInfo(path).absolutePath() + QStringLiteral("/.kvental-XXXXXX"));
    const auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!temp.open())
        return fail(temp.errorString());
    if (temp.write(bytes) != bytes.size() || !temp.flush() || ::fsync(temp.handle()) != 0)
        return fail(temp.errorString());
    // A file of this user's keeps its mode; a new one is readable by others,
    // as a file written by QSaveFile under the usual umask is.
    mode_t mode = 0644;
    struct stat old {};
    if (statOf(path, &old, false) && S_ISREG(old.st_mode) && old.st_uid == ::getuid())
        mode = old.st_mode & 07777;
    if (::fchmod(temp.handle(), mode) != 0)
        return fail(qt_error_string(errno));
    temp.close();
    if (::rename(QFile::encodeName(temp.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0)
        return fail(qt_error_string(errno));
    temp.setAutoRemove(false);
    return true;
}

} // namespace

QString plantedLinkReason(const QString& path)
{
    const QString link = checkPath(path).plantedLink;
    if (link.isEmpty())
        return QString();
    return QCoreApplication::translate("SaveFile",
                                       "«%1» — символическая ссылка другого пользователя в общей "
                                       "папке; запись по ней заменила бы файл, на который она "
                                       "указывает")
        .arg(QDir::toNativeSeparators(link));
}

bool saveAtomically(const QString& path, const QByteArray& bytes, QString* reason)
{
    const PathCheck check = checkPath(path);
    if (!check.plantedLink.isEmpty()) {
        if (reason)
            *reason = plantedLinkReason(path);
        return false;
    }
    if (check.shared)
        return renameIntoPlace(path, bytes, reason);

    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, the file size limit)
    // shows here: a buffered QSaveFile lets commit() keep a file cut short.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace kv
