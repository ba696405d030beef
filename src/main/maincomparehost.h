// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "compare/comparehost.h"

namespace kv {

class TForm1;

// Lets the comparison window reach the main window.
class MainCompareHost : public CompareHost {
public:
    explicit MainCompareHost(TForm1& form) : m_form(form) {}

    PersonModel& persons() override;
    QAction* addPersonAction() override;
    Periods activePeriods() const override;
    QImage compareChart(Cycle cycle, DateValue firstBirth, DateValue secondBirth) override;

private:
    TForm1& m_form;
};

} // namespace kv
