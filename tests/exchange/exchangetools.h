// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"

#include <QDate>
#include <QString>
#include <vector>

// Person builders of the exchange tests.
namespace exchangetest {

// The day the import tests run on: two-digit years are placed before it.
inline const QDate Today(2026, 3, 15);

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
