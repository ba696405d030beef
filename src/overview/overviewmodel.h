// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "overview/overview.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QLocale>
#include <vector>

namespace kv {

class PersonModel;

// The register on one date as a table, a row per person in register order.
// It views the one person model: every append, change, removal and reset
// there shows here at once. Each cycle's cell holds the forecast's value with
// the potential face as its decoration.
class OverviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NameColumn,
        BirthColumn,
        LivedColumn,
        PhysicalColumn,
        EmotionalColumn,
        IntellectualColumn,
        IntuitiveColumn,
        EventColumn,
        ColumnCount
    };
    enum Role {
        SortRole = Qt::UserRole + 1, // a value that orders the column
        FaceRole,                    // the cycle cells' Face
    };

    OverviewModel(const PersonModel& persons, QDate date, const Periods& periods,
                  QObject* parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(QDate date);
    const Periods& periods() const { return m_periods; }
    // The person the main window shows, marked in the table; -1 for none.
    int markedRow() const { return m_marked; }
    void setMarkedRow(int row);
    void setLocale(const QLocale& locale) { m_locale = locale; }
    // Reads the rows' words and the headers again in the language installed.
    void retranslate();

    const OverviewRow& person(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    const std::vector<OverviewRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    static bool isCycleColumn(int column)
    {
        return column >= PhysicalColumn && column <= IntuitiveColumn;
    }

private:
    OverviewRow compute(int personRow) const;
    void recomputeAll();
    void personsInserting(const QModelIndex& parent, int first, int last);
    void personsInserted(const QModelIndex& parent, int first, int last);
    void personsRemoving(const QModelIndex& parent, int first, int last);
    void personsRemoved(const QModelIndex& parent, int first, int last);
    void personsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void personsReset();
    QVariant displayed(const OverviewRow& row, int column) const;
    QVariant sortKey(const OverviewRow& row, int column) const;
    QString spoken(const OverviewRow& row, int column) const;

    const PersonModel& m_persons;
    QDate m_date;
    Periods m_periods;
    int m_marked = -1;
    QLocale m_locale;
    std::vector<OverviewRow> m_rows;
    std::array<QIcon, Angry + 1> m_faceIcons; // by Face, none for NoFace
};

} // namespace kv
