// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"

#include <QImage>

class QAction;

namespace kv {

class PersonModel;

// What the comparison window needs of the main window: the register it
// chooses from, the command that edits it, the period set in use and the
// main window's chart drawn in comparison mode.
class CompareHost {
public:
    virtual ~CompareHost();

    // The register that both person lists view.
    virtual PersonModel& persons() = 0;
    // The main window's Add_Name, which the window's "+" button runs.
    virtual QAction* addPersonAction() = 0;
    virtual Periods activePeriods() const = 0;
    // The chart of one cycle with both persons' curves, at the main window's
    // chart size; the main window's published numbers become the second
    // person's.
    virtual QImage compareChart(Cycle cycle, DateValue firstBirth, DateValue secondBirth) = 0;
};

} // namespace kv
