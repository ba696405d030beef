// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "print/printhost.h"

namespace kv {

class TForm1;

// Lets the month page drive the main window.
class MainPrintHost : public PrintHost {
public:
    explicit MainPrintHost(TForm1& form) : m_form(form) {}

    void setCurrentDate(QDate date) override;
    void refreshPerson() override;
    Faces redrawDay() override;
    QString windowCaption() const override;
    QSize outerSize() const override;
    void setOuterSize(QSize size) override;
    void setDaysShown(int days) override;
    Band renderPrintBand() override;
    QFont windowFont() const override;
    QLocale locale() const override;
    void compositionStarted() override;
    void compositionFinished() override;

private:
    TForm1& m_form;
};

} // namespace kv
