// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "reminders/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace kv {

QString defaultAutostartFolder()
{
    // The folder may not exist yet; writeAutostart creates it before writing.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString programCommand()
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("kvental"));
    // Canonical paths resolve symbolic links, so a link on the search path that leads to this
    // binary also gives the short name.
    if (!onPath.isEmpty() &&
        QFileInfo(onPath).canonicalFilePath() == QFileInfo(self).canonicalFilePath())
        return QStringLiteral("kvental");
    return self;
}

QString desktopExec(const QStringList& command)
{
    QStringList words;
    for (const QString& argument : command) {
        // A field code is written %%, also inside quotes.
        QString word = argument;
        // Percent signs are doubled first, so that a literal "50%" reaches the program unchanged
        // and is not taken for a field code.
        word.replace(QLatin1Char('%'), QStringLiteral("%%"));
        static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
        // An empty argument or one with any reserved character is put in double quotes; "/home/a
        // b/x.ini" becomes "\"/home/a b/x.ini\"".
        const bool quote = word.isEmpty() || std::any_of(word.cbegin(), word.cend(), [](QChar c) {
                               return reserved.contains(c);
                           });
        if (quote) {
            QString quoted;
            for (QChar c : word) {
                // Inside the quotes only these four characters take a backslash; the spec lets the
                // rest stand as they are.
                if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                    quoted += u'\\';
                quoted += c;
            }
            word = u'"' + quoted + u'"';
        }
        words << word;
    }
    // The file format escapes the backslash once more in every string value,
    // and a line break too.
    return words.join(QLatin1Char(' '))
        .replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString autostartEntry(const QString& program, const QString& settingsPath, bool notify,
                       bool publish)
{
    // With both flags false this still adds --notify; updateAutostart never gets that far, because
    // it removes the entry instead.
    QStringList command{program};
    if (publish)
        command << QStringLiteral("--publish");
    if (notify || !publish)
        command << QStringLiteral("--notify");
    // The settings path goes in as its own argument after --settings, and desktopExec quotes it
    // when it has spaces or other reserved characters.
    if (!settingsPath.isEmpty())
        command << QStringLiteral("--settings") << settingsPath;
    // The name and comment in the language installed when the entry is written.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Comment=%2\n"
                          "Exec=%3\n"
                          "Icon=kvental\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(QCoreApplication::translate("Reminders", "Квенталь: напоминания"),
             QCoreApplication::translate("Reminders",
                                         "Напоминает об особых днях биоритмов при входе в систему"),
             desktopExec(command));
}

bool writeAutostart(const QString& folder, const QString& entry, QString* error)
{
    const QString path = QDir(folder).filePath(AutostartFileName);
    // QSaveFile writes a temporary file and replaces the entry only on commit, so a failed write
    // leaves the earlier entry as it was.
    QSaveFile file(path);
    const QByteArray bytes = entry.toUtf8();
    // The chain stops at the first failure; a short write skips commit, and the uncommitted
    // temporary file is discarded.
    if (QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) &&
        file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error =
            QCoreApplication::translate("Reminders", "Не удалось записать файл автозапуска «%1»")
                .arg(path);
    return false;
}

bool removeAutostart(const QString& folder, QString* error)
{
    const QString path = QDir(folder).filePath(AutostartFileName);
    QFile file(path);
    // A missing file counts as removed, so removing twice succeeds.
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error =
            QCoreApplication::translate("Reminders", "Не удалось удалить файл автозапуска «%1»")
                .arg(path);
    return false;
}

bool updateAutostart(const QString& folder, const QString& settingsPath, bool notify, bool publish,
                     QString* error)
{
    // With neither feature on, the entry would have nothing to run, so it is removed rather than
    // written.
    if (!notify && !publish)
        return removeAutostart(folder, error);
    return writeAutostart(folder, autostartEntry(programCommand(), settingsPath, notify, publish),
                          error);
}

} // namespace kv
