// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "core/clock.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QSortFilterProxyModel;
class QTableView;
class QToolButton;
class QAbstractButton;
class QPushButton;

namespace kv {

class DatePicker;
class OverviewModel;
class PersonModel;

// What the overview takes over from the main window when it opens.
struct OverviewStart {
    QDate date;        // the main window's current date
    Periods periods{}; // its period set
    int selected = -1; // the person it shows
    // A double-click on a person: the main window shows that person as if
    // picked in its own list.
    std::function<void(int row)> selectPerson;
};

// «Все личности»: the whole register on one date, a row per person with the
// days lived, the four cycle values and faces and the special-day words.
// Its own date steps a day at a time; the table sorts by any column.
class OverviewWindow : public QDialog {
    Q_OBJECT
public:
    OverviewWindow(const PersonModel& persons, const Clock& clock, OverviewStart start,
                   QWidget* parent = nullptr);
    ~OverviewWindow() override;

    QDate date() const;
    const OverviewModel& model() const { return *m_model; }
    QTableView* table() const { return m_table; }
    // The register row shown in a row of the (sorted) table.
    int personAt(int viewRow) const;

public Q_SLOTS:
    void setDate(QDate date);
    void stepDays(int days);
    void showToday();

protected:
    void changeEvent(QEvent* event) override;

private:
    void choose(const QModelIndex& index);
    void retranslateOwnTexts();

    const Clock& m_clock;
    std::function<void(int)> m_selectPerson;
    OverviewModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    DatePicker* m_date = nullptr;
    QTableView* m_table = nullptr;
    QAbstractButton* m_back = nullptr;
    QAbstractButton* m_today = nullptr;
    QAbstractButton* m_forward = nullptr;
};

} // namespace kv
