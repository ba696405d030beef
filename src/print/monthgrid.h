// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QDate>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

class QFont;

namespace kv {

// The month page's picture size.
inline constexpr int PageWidth = 553;
inline constexpr int PageHeight = 757;

// One laid-out day of the month grid.
struct GridCell {
    int day = 0;    // 1 ... days in the month
    int row = 0;    // week row, 1 ... 6
    int column = 0; // ISO weekday, Monday = 1 ... Sunday = 7
    QPoint anchor;  // the cell's reference point (L, T)

    // The name of the cell's anchor: "N" + row + column ("N25").
    QString anchorName() const;
    bool weekend() const { return column >= 6; }
};

// Where the weekday header is drawn: at every Monday of the month.
struct HeaderRun {
    int day = 0; // the Monday whose cell draws it
    int x = 0;   // x of its first name; the later names follow 63 pixels apart
};

struct MonthLayout {
    std::vector<GridCell> cells; // one for each day, in order
    std::vector<HeaderRun> headers;

    int daysInMonth() const { return static_cast<int>(cells.size()); }
    // The weekday of the 1st, Monday = 1.
    int startColumn() const { return cells.empty() ? 0 : cells.front().column; }
    // The week rows that hold a day.
    int rows() const { return cells.empty() ? 0 : cells.back().row; }
};

inline constexpr int HeaderTop = 210;
inline constexpr int HeaderPitch = 63;
inline constexpr int FirstRowTop = 250;
inline constexpr int RowGap = 55; // between one row's anchor bottom and the next row's top

// The size of a cell anchor: the text "11.11.11" as a label in the font shows it.
QSize anchorSize(const QFont& font);

// The grid of a month for anchors of the given size (w, h): the cell pitch is
// w + 20 across and h + 55 down from y = 250; the first row lies 5 pixels
// further left than the others.
MonthLayout layoutMonth(int year, int month, QSize anchor);

// The reference point of the cell in a row and column.
QPoint cellAnchor(int row, int column, QSize anchor);

} // namespace kv
