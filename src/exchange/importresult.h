// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"

#include <QString>
#include <array>
#include <vector>

namespace kv {

// Why an entry of an imported file adds nobody.
enum class SkipReason {
    NoBirthday, // no birth date at all
    NoYear,     // a birthday without its year (--0304)
    Duplicate,  // the same name and birth date are in the register or earlier in the file
    Unreadable, // a line or card that cannot be made into a person
};
inline constexpr int SkipReasonCount = 4;

// What reading a file of persons gives. Either the file is refused as a whole
// (error is set and nothing else counts) or it yields the persons to add, in
// file order, with every skipped entry counted by its reason.
struct ImportResult {
    QString error;
    std::vector<TFIO> persons;
    std::array<int, SkipReasonCount> skipped{};
    // First lines of the entries that could not be read, for the report.
    std::vector<int> unreadableLines;

    bool ok() const { return error.isEmpty(); }
    int skippedTotal() const;
    void skip(SkipReason reason, int line = 0);

    static ImportResult failure(const QString& error);
};

} // namespace kv
