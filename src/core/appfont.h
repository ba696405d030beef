// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QFont>
#include <QStringList>

namespace kv {

// Registers the font files the windows are drawn with (regular and bold, as
// Debian's packages install them) as application fonts, which win over any
// other font of the same family name the machine has, and maps the classic
// Windows faces ("MS Sans Serif", "Comic Sans MS") to the first of them that
// covers Cyrillic. Needs a GUI application.
void substituteClassicFonts();

// The files substituteClassicFonts() registered, in the order it tried them.
QStringList registeredFontFiles();

// The windows' font: "MS Sans Serif" at 11 pixels, through the substitution.
QFont classicFont();

} // namespace kv
