// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QString>

namespace kv {

// Paragraph ids of the forecast: 1 ... 32 are the numbered entries, the two
// below are the pieces that several entries share.
inline constexpr int ForecastEntryCount = 32;
// Introduction that opens both intuitive entries (31, 32).
inline constexpr int IntuitiveIntro = 33;
// Closing that follows every combination of extremes (27 ... 30).
inline constexpr int ExtremesClosing = 34;
inline constexpr int ForecastParagraphCount = 34;

// The paragraph with that id; an empty string for an unknown id.
QString forecastParagraph(int id);

} // namespace kv
