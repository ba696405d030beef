// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"

#include <QSet>
#include <QString>
#include <array>
#include <vector>

namespace kv {

// Why an entry of an imported file adds nobody.
enum class SkipReason {
    NoBirthday, // no birth date at all (an empty field, Outlook's 0.0.00)
    NoYear,     // a birthday without its year (--0304)
    Duplicate,  // the same name and birth date are in the register or earlier in the file
    Unreadable, // a line or card that cannot be made into a person
    NoSuchDate, // numbers that make no date in any order (31.02.1990)
    BadDate,    // a birth date field that is no date at all
};
inline constexpr int SkipReasonCount = 6;

// What reading a file of persons gives. Either the file is refused as a whole
// (error is set and nothing else counts) or it yields the persons to add, in
// file order, with every skipped entry counted by its reason.
struct ImportResult {
    QString error;
    std::vector<TFIO> persons;
    std::array<int, SkipReasonCount> skipped{};
    // First lines of the skipped entries that the report names, by reason.
    std::array<std::vector<int>, SkipReasonCount> skippedLines;
    // Every date of the file read as day and month or the other way round:
    // read in the order of the regional settings.
    bool dateOrderGuessed = false;
    // Register names that were cut to its twenty characters from a longer
    // name of the file.
    QSet<QString> shortenedNames;

    bool ok() const { return error.isEmpty(); }
    int skippedTotal() const;
    // How many of the persons to add have a name cut short.
    int shortenedCount() const;
    void skip(SkipReason reason, int line = 0);

    static ImportResult failure(const QString& error);
};

} // namespace kv
