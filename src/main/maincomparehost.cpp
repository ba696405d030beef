// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/maincomparehost.h"

#include "main/mainwindow.h"

namespace kv {

PersonModel& MainCompareHost::persons()
{
    return m_form.persons();
}

QAction* MainCompareHost::addPersonAction()
{
    return m_form.addNameAction();
}

Periods MainCompareHost::activePeriods() const
{
    return m_form.activePeriods();
}

QImage MainCompareHost::compareChart(Cycle cycle, DateValue firstBirth, DateValue secondBirth)
{
    return m_form.compareChart(cycle, firstBirth, secondBirth);
}

} // namespace kv
