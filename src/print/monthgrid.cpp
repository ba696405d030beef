#include "print/monthgrid.h"

#include <QLabel>

namespace kv {

QString GridCell::anchorName() const
{
    return QStringLiteral("N%1%2").arg(row).arg(column);
}

QSize anchorSize(const QFont& font)
{
    // The anchors were labels sized to their caption; measure one the same way.
    QLabel label(QStringLiteral("11.11.11"));
    label.setFont(font);
    return label.sizeHint();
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
