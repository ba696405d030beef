// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "register/tfio.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

// Whole-file helpers and person builders of the exchange tests.
namespace exchangetest {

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

inline kv::TFIO person(const QString& name, int year, int month, int day)
{
    return kv::TFIO{kv::dateValue(QDate(year, month, day)), name};
}

inline bool samePersons(const std::vector<kv::TFIO>& a, const std::vector<kv::TFIO>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Fio != b[i].Fio || a[i].BirthDate != b[i].BirthDate)
            return false;
    return true;
}

} // namespace exchangetest
