// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "specialdays/specialdays.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QLocale>
#include <vector>

namespace kv {

// The special days as a table: date, weekday, the four values and the words.
// Cells are formatted when a view asks for them, so a century of days costs
// nothing until it is scrolled into view.
class SpecialDaysModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        DateColumn,
        WeekdayColumn,
        PhysicalColumn,
        EmotionalColumn,
        IntellectualColumn,
        IntuitiveColumn,
        EventColumn,
        ColumnCount
    };

    explicit SpecialDaysModel(QObject* parent = nullptr);

    void setDays(std::vector<SpecialDay> days);
    const std::vector<SpecialDay>& days() const { return m_days; }
    const SpecialDay& day(int row) const { return m_days[static_cast<std::size_t>(row)]; }
    // Dates and weekday names in this locale; the views show them again.
    void setLocale(const QLocale& locale);
    // Tells the views that the headers and the event words follow another language.
    void retranslate();
    // The weekend red that reads on the views' base colour (a dark style's too).
    void followBase(const QColor& base);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<SpecialDay> m_days;
    QLocale m_locale;
    QColor m_weekendRed;
};

// Saturday and Sunday, whose dates are red as on the month page.
bool isWeekend(QDate date);

} // namespace kv
