// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace kv {

class CompareHost;
class DatePicker;
class TKelv1_Image;

// The comparison window: two persons of the register, their curves per cycle,
// the compatibility percentages, who is younger and the analysis report.
// It reaches the main window through its host and owns no person records.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 621;
    static constexpr int ClientHeight = 453;
    // Height of the report's scroll range before and after a recompute.
    static constexpr int DesignScrollRange = 100;
    static constexpr int ReportScrollRange = 900;

    explicit TForm4(CompareHost& host, QWidget* parent = nullptr);
    ~TForm4() override;

    // The scroll range last set for the report.
    int scrollRange() const { return m_scrollRange; }

    // The analysis text for the physical, emotional and intellectual analysis
    // values; text is emptied first. Reads nothing else.
    static void AnalysisText(int physical, int emotional, int intellectual, QString& text);

public Q_SLOTS:
    void FillPersonLists();
    void CB_FioChange();
    void CB_Fio2Change();
    void DateTimePicker1Change();
    void DateTimePicker2Change();
    void Button1Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void FormCreate();
    void setScrollRange(int range);
    void clearResults();

    // Keeping the lists, the pickers and the results in step with the register.
    void watchRegister();
    void registerRowsRemoved();
    void registerRowsInserted();
    void registerDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    // Each picker shows its list's person; then the recompute.
    void showSelectedPersons();
    void showBirthDate(const QComboBox& list, DatePicker& picker);

    CompareHost& m_host;
    int m_scrollRange = DesignScrollRange;

    // Controls, named as the window's designer names them.
    QComboBox* CB_Fio = nullptr;
    QComboBox* CB_Fio2 = nullptr;
    DatePicker* DateTimePicker1 = nullptr;
    DatePicker* DateTimePicker2 = nullptr;
    std::array<TKelv1_Image*, CycleCount> m_images{}; // Image1 ... Image4
    QPushButton* Button1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, CycleCount> m_percentLabels{}; // Label2 ... Label5
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
};

// The name that the main window and the tests use.
using CompareWindow = TForm4;

} // namespace kv
