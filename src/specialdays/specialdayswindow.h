// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "specialdays/specialdays.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace kv {

class DatePicker;
class SpecialDaysModel;

// Whose days the window lists, as the main window shows that person.
struct SpecialDaysSubject {
    QString name;
    DateValue birthDate = 0.0; // the register record's
    Periods periods{};
    QDate today;
};

// «Особые дни»: the critical days, maxima and minima of one person over a
// range of dates, filtered by kind, saved as iCalendar or CSV. A double-click
// on a day hands that date to showDate and closes the window.
class SpecialDaysWindow : public QDialog {
    Q_OBJECT
public:
    SpecialDaysWindow(SpecialDaysSubject subject, std::function<void(QDate)> showDate,
                      QWidget* parent = nullptr);
    ~SpecialDaysWindow() override;

    // The longest range the window lists.
    static constexpr int MaxYears = 100;

    SpecialKinds kinds() const;
    const SpecialDaysModel& model() const { return *m_model; }

    // Asks where to save: returns a path, empty to cancel; the default shows
    // the desktop's file dialog. Tests put their own.
    using FileChooser = std::function<QString(const QString& suggested)>;
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // Reports a failed save; the default shows a message box.
    void setErrorReporter(std::function<void(const QString&)> reporter)
    {
        m_reportError = std::move(reporter);
    }

    // Writes the listed days to path: CSV when it ends in .csv, else iCalendar.
    bool saveTo(const QString& path, QString* error) const;

public Q_SLOTS:
    void refresh();
    void save();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateOwnTexts();
    void showCount();
    void fromChanged();
    void showDay(const QModelIndex& index);

    SpecialDaysSubject m_subject;
    std::function<void(QDate)> m_showDate;
    FileChooser m_chooser;
    std::function<void(const QString&)> m_reportError;
    SpecialDaysModel* m_model = nullptr;
    DatePicker* m_from = nullptr;
    DatePicker* m_to = nullptr;
    std::array<QCheckBox*, 6> m_filters{};
    QTableView* m_table = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace kv
