// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QColor>

namespace kv {

// Classic system colours, fixed so that the program looks the same on every desktop.
inline const QColor clInfoBk{0xFF, 0xFF, 0xE1};
inline const QColor clBtnFace{0xF0, 0xF0, 0xF0};
inline const QColor clBtnShadow{0xA0, 0xA0, 0xA0};
inline const QColor clMaroon{0x80, 0, 0};
inline const QColor clNavy{0, 0, 0x80};
inline const QColor clWindow{0xFF, 0xFF, 0xFF};
inline const QColor clBtnHighlight{0xFF, 0xFF, 0xFF};
inline const QColor cl3DLight{0xE3, 0xE3, 0xE3};
inline const QColor cl3DDkShadow{0x69, 0x69, 0x69};
inline const QColor clGrayText{0x6D, 0x6D, 0x6D};
inline const QColor clHighlight{0x33, 0x99, 0xFF};
inline const QColor clHotLight{0x00, 0x66, 0xCC};

} // namespace kv
