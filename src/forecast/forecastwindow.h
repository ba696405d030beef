// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QScrollArea;

namespace kv {

// The forecast window: the report as read-only text in a scroll box. Created
// afresh for every forecast and shown modally over the main window.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 403;
    static constexpr int ClientHeight = 284;

    explicit TForm5(QWidget* parent = nullptr);
    TForm5(const QString& report, QWidget* parent);

    // Sizes the scroll range for the report and shows it. Called once, before
    // the window is shown.
    void SetForecastText(const QString& report);

    // Opens a window with the report over the parent and returns when it closes.
    static void showForecast(QWidget* parent, const QString& report);

    // The scroll range that SetForecastText chose.
    int scrollRange() const { return range; }

private:
    QScrollArea* ScrollBox1;
    QLabel* StaticText1;
    int range = 0;
};

} // namespace kv
