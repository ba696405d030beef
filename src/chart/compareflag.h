// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

namespace kv {

// Per-cycle comparison flags.
enum CompareFlag : int {
    CompareNone = 0,   // normal drawing
    CompareFirst = 1,  // drawn for the first person, then the pass repeats as CompareSecond
    CompareSecond = 2, // drawn for the second person
    CompareOther = 5,  // another cycle is being compared: not drawn
};

// The cycle is one of the two persons' curves of a comparison.
inline bool comparedCycle(int flag)
{
    return flag == CompareFirst || flag == CompareSecond;
}

} // namespace kv
