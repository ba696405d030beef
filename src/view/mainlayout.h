// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QSize>

// The main window's geometry, shared by the window, the print window's host
// and the command line's month page, which draws as the window would.
namespace kv::mainlayout {

// The client area at start and what the window frame adds to it in the
// classic outer sizes.
inline constexpr QSize StartClientSize(382, 280);
inline constexpr QSize Frame(8, 32);
inline constexpr QSize StartOuterSize = StartClientSize + Frame;
// The strips and the panel that share the client area with the chart.
inline constexpr int MonthStripHeight = 21;
inline constexpr int WeekdayStripHeight = 19;
inline constexpr int PanelHeight = 117;
inline constexpr int StartDaysEachSide = 7;

// The chart's sizes in a client area of the window.
inline constexpr QSize chartSize(QSize client)
{
    return QSize(client.width(),
                 client.height() - MonthStripHeight - WeekdayStripHeight - PanelHeight);
}
inline constexpr QSize stripSize(QSize client)
{
    return QSize(client.width(), WeekdayStripHeight);
}
inline constexpr QSize monthStripSize(QSize client)
{
    return QSize(client.width(), MonthStripHeight);
}

} // namespace kv::mainlayout
