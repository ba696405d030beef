// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

// The cycles and tables of one entry per cycle; plain C++, so that a table
// with an entry missing can be shown to fail to compile without Qt.
#include <array>
#include <cstddef>
#include <utility>

namespace kv {

enum Cycle { Physical = 0, Emotional = 1, Intellectual = 2, Intuitive = 3 };
inline constexpr int CycleCount = 4;

// A table of one entry per cycle, in the cycle order, written as
// perCycle<T>({a, b, c, d}): one entry missing or too many fails to compile,
// where a plain std::array would fill the gap with zeros.
template <typename T, std::size_t N> constexpr std::array<T, CycleCount> perCycle(T (&&entries)[N])
{
    static_assert(N == CycleCount, "one entry per cycle");
    return std::to_array(std::move(entries));
}

} // namespace kv
