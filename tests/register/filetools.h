// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QString>

// Whole-file helpers of the register tests; the settings are read under a
// Russian locale whatever the machine runs.
namespace registertest {

inline const QLocale Russian(QLocale::Russian, QLocale::Russia);

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace registertest
