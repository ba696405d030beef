// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "core/datevalue.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QString>

namespace kv::cli {

// The main window's state when its print command runs.
struct MonthPageInput {
    QString name;
    DateValue storedBirth = 0;
    QDate today; // the current date; the page shows its month
    Periods periods{};
    QLocale locale;
    QFont font; // the window's font
};

// The month page as the print window composes it over the main window, with
// no window: a stand-in keeps the window's state and draws through the same
// renderer at the same sizes.
QImage composeMonthPage(const MonthPageInput& input);

// Composes the page, adds the credit line as printing does and writes it as
// the print window writes its PDF file (A4, the same margins). The file is
// replaced only once it is whole; false with error set when it cannot be.
bool writeMonthPdf(const MonthPageInput& input, const QString& path, QString* error);

} // namespace kv::cli
