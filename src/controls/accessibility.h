// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

namespace kv {

// What screen readers are told beyond Qt's defaults: the program's windows are
// frames (a plain top-level widget otherwise reads as a filler) named by their
// title without the blanks that centre it, and a drop-down list is named by its
// own name or label, never by the item it shows (Qt's default on Linux). Call
// once the QApplication exists.
void installAccessibility();

} // namespace kv
