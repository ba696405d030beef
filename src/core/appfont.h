// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QFont>

namespace kv {

// Maps the classic Windows faces ("MS Sans Serif", "Comic Sans MS") to fonts
// that are installed here and cover Cyrillic. Needs a GUI application.
void substituteClassicFonts();

// The windows' font: "MS Sans Serif" at 11 pixels, through the substitution.
QFont classicFont();

} // namespace kv
