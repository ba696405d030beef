// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/monthgrid.h"

#include <QFontMetrics>

namespace kv {

QString GridCell::anchorName() const
{
    return QStringLiteral("N%1%2").arg(row).arg(column);
}

QSize anchorSize(const QFont& font)
{
    // The anchors were labels sized to their caption: the text's box with no
    // frame, margin or indent, as such a label measures it. No widget is made,
    // so the page can be composed where there is none.
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::TextExpandTabs,
                      QStringLiteral("11.11.11"))
        .size();
}

QPoint cellAnchor(int row, int column, QSize anchor)
{
    const int left = (anchor.width() + 20) * column + (row == 1 ? 5 : 10);
    const int top = FirstRowTop + (row - 1) * (anchor.height() + RowGap);
    return {left, top};
}

MonthLayout layoutMonth(int year, int month, QSize anchor)
{
    MonthLayout layout;
    const QDate first(year, month, 1);
    int headerX = 85;
    int row = 1;
    int column = first.dayOfWeek();
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        layout.cells.push_back({day, row, column, cellAnchor(row, column, anchor)});
        if (column == 1) {
            layout.headers.push_back({day, headerX});
            headerX = 86;
        }
        if (++column > 7) {
            column = 1;
            ++row;
        }
    }
    return layout;
}

} // namespace kv
