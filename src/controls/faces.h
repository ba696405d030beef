// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace kv {

// The five potential faces, 32 x 32 with a transparent background:
// 1 laughing, 2 smiling, 3 neutral, 4 sad, 5 angry. Any other number gives a
// null picture.
QPixmap facePixmap(int face);
QImage faceImage(int face);
QIcon faceIcon(int face);

// The application icon (the smiling face) at 16 to 256 pixels.
QIcon appIcon();

// Registers the compiled-in pictures (":/faces/…", ":/icons/…"); the functions
// above do it themselves, call it before loading those paths directly.
void initResources();

} // namespace kv
