// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/daystate.h"
#include "core/textbreak.h"

#include <QString>
#include <vector>

namespace kv {

// The paragraphs of the forecast; the value is the paragraph's id in
// forecastParagraph(). The cycle readings and the state tests that choose them
// live in core/daystate.h, shared with the special-days list.
enum class ForecastEntry {
    // Combinations of the signs of I, E and P (stage 1).
    ExcellentForm = 1, // I+ E+ P+
    ThinkingWork,      // I+ E+ P-
    LookBack,          // I+ E- P-
    TooEarly,          // I+ E- P+
    HardToStart,       // I- E+ P+
    SoulSeeksBeauty,   // I- E+ P-
    BodyWantsAction,   // I- E- P+
    RestPeriod,        // I- E- P-
    // Halves of the cycles (stage 2).
    EmotionalPositive,
    EmotionalNegative,
    PhysicalPositive,
    PhysicalNegative,
    IntellectualPositive,
    IntellectualNegative,
    // Critical days (stage 3).
    CriticalDays,
    PhysicalCritical,
    EmotionalCritical,
    IntellectualCritical,
    TripleCritical,
    DoubleCritical,
    // Maxima and minima (stage 4).
    PhysicalMaximum,
    EmotionalMaximum,
    IntellectualMaximum,
    PhysicalMinimum,
    EmotionalMinimum,
    IntellectualMinimum,
    // Combinations of extremes (stage 5), each followed by ExtremesClosing.
    ThreeMaxima,
    ThreeMinima,
    IntellectualMaximumEmotionalMinimum,
    IntellectualMinimumEmotionalMaximum,
    // Intuitive extremes (stage 6), each opened by IntuitiveIntro.
    IntuitiveMinimum,
    IntuitiveMaximum,
    IntuitiveIntro,
    ExtremesClosing,
};

QString forecastParagraph(ForecastEntry entry);

// Builds the forecast prose from the four cycle values, in this argument order.
// The intuitive value only chooses the intuitive paragraphs (maximum, minimum).
void ForecastText(int intellectual, int emotional, int physical, int intuitive, QString& text);
QString forecastText(int intellectual, int emotional, int physical, int intuitive);

// The paragraphs of the forecast in the order of the text, the shared pieces
// (IntuitiveIntro, ExtremesClosing) included.
std::vector<ForecastEntry> forecastEntries(int intellectual, int emotional, int physical,
                                           int intuitive);

} // namespace kv
