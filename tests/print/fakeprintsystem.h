// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "print/printsystem.h"

#include <QImage>
#include <QList>

// Printers as a test sets them up: a list, a default, and the answer that the
// next job gets; every job is recorded.
class FakePrintSystem : public kv::PrintSystem {
public:
    QStringList names;
    QString defaultName;
    QSize millimetres{200, 280};
    // The answer to a job; an empty one means "sent" with the usual words.
    kv::PrintOutcome answer;

    QStringList printedOn;
    QList<QImage> pages;

    QStringList printers() const override { return names; }
    QString defaultPrinter() const override { return defaultName; }
    QSize pageMillimetres(const QString&) const override { return millimetres; }
    kv::PrintOutcome print(const QString& printer, const kv::PageContent& page) override
    {
        printedOn << printer;
        pages << kv::renderPage(page, 1.0);
        if (answer.message.isEmpty())
            return {true, kv::sentToPrinterText(printer)};
        return answer;
    }
};
