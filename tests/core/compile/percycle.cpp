// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// Compiled by the percycle tests: with ENTRIES at the cycle count it compiles,
// with one entry missing it must not.
#include "core/cycles.h"

struct Place {
    const char* name;
    int top;
};

#if ENTRIES == 4
const auto places = kv::perCycle<Place>({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
#else
const auto places = kv::perCycle<Place>({{"a", 1}, {"b", 2}, {"c", 3}});
#endif

int main()
{
    return places[0].top == 1 ? 0 : 1;
}
