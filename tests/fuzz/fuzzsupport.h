// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kvfuzz {

// The readers warn about every damaged line; the fuzzer's output stays its own.
inline void quiet()
{
    static const bool done = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
        return true;
    }();
    (void)done;
}

// An oracle that does not hold is a crash the fuzzer keeps.
inline void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "oracle failed: %s\n", what);
        std::abort();
    }
}

inline bool samePersons(const std::vector<kv::TFIO>& a, const std::vector<kv::TFIO>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Fio != b[i].Fio || kv::dateOf(a[i].BirthDate) != kv::dateOf(b[i].BirthDate))
            return false;
    return true;
}

} // namespace kvfuzz
