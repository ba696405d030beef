// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QImage>
#include <QSize>

namespace kv {

// A chart of the main window's size shrunk or grown into a comparison image.
// Every source pixel that falls onto a target pixel is combined with a bitwise
// AND, as the classic "black on white" stretch does: on the light chart
// background the darker pixels of curves, ticks and digits win, so a curve one
// pixel wide stays unbroken when it is shrunk.
QImage stretchChart(const QImage& chart, QSize size);

} // namespace kv
