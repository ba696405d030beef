// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "print/monthpage.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace kv {

// How a print job ended, in words for the user.
struct PrintOutcome {
    // The print server took the job and the printer is printing.
    bool printed = false;
    QString message;
};

// The printers and the print server, as the print window uses them.
class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    // The installed printers, in the system's order.
    virtual QStringList printers() const = 0;
    // The printer marked as the default; empty when none is.
    virtual QString defaultPrinter() const = 0;
    // The printable area of the named printer's page in whole millimetres.
    virtual QSize pageMillimetres(const QString& printer) const = 0;
    // One job of one sheet: the month page stretched into the margins.
    virtual PrintOutcome print(const QString& printer, const PageContent& page) = 0;
};

// The system's printers: listed through Qt, and each job handed to the CUPS
// server through libcups, whose answer (and the queue's state) tells whether a
// page comes out; Qt's own CUPS engine ignores that answer.
class CupsPrintSystem : public PrintSystem {
public:
    QStringList printers() const override;
    QString defaultPrinter() const override;
    QSize pageMillimetres(const QString& printer) const override;
    PrintOutcome print(const QString& printer, const PageContent& page) override;
};

// The printer that a list index chooses: an installed printer by its index;
// for -1 the default printer, or the first listed one when none is marked as
// default; none (empty) for any other index, the PDF entry's too.
QString chosenPrinterName(const QStringList& printers, const QString& defaultPrinter, int index);

// The messages of a print job's outcomes.
QString sentToPrinterText(const QString& printer);
QString printerNotFoundText(const QString& printer);
QString notAcceptingJobsText(const QString& printer, const QString& reason);
QString submitFailedText(const QString& printer, const QString& reason);
QString printerStoppedText(const QString& printer, const QString& reason);

} // namespace kv
