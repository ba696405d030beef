// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "compare/compatibility.h"
#include "core/textbreak.h"

#include <QString>
#include <array>
#include <vector>

namespace kv {

// The paragraphs of the analysis text: nine class paragraphs, one of each
// per-cycle pair (compatible / not), and the closing paragraph.
enum class AnalysisEntry {
    Class1,
    Class2,
    Class3,
    Class4,
    Class5,
    Class6,
    Class7,
    Class8,
    Class9,
    IC, // intellectual compatible
    IN, // intellectual not compatible
    EC, // emotional compatible
    EN, // emotional not compatible
    PN, // physical not compatible
    PC, // physical compatible
    Z,  // closing
};
inline constexpr int AnalysisEntryCount = 16;

struct AnalysisEntryText {
    AnalysisEntry entry;
    // Russian, UTF-8: the source texts of the translations.
    const char* heading; // class paragraphs only, else empty
    const char* body;
};

// Every paragraph's wording, in the order of AnalysisEntry; untranslated.
const std::array<AnalysisEntryText, AnalysisEntryCount>& analysisTexts();

// A class paragraph is its heading, a break and its body; the others are the
// body. In the language of the installed translation.
QString analysisParagraph(AnalysisEntry entry);

// The class (1 ... 9) whose paragraph opens the text, 0 when none applies.
int analysisClass(const AnalysisValues& values);

// The paragraphs of the text in order: the class (if any), then intellectual,
// emotional, physical and the closing paragraph.
std::vector<AnalysisEntry> analysisEntries(const AnalysisValues& values);

// The class paragraph, then every further paragraph after two ReportBreaks.
QString analysisText(const AnalysisValues& values);

// The text of the comparison window's report panel.
QString comparisonReport(const QString& name1, const QString& name2, const AnalysisValues& values);

} // namespace kv
