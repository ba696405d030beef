// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>

// What the program asks of Qt Print Support: the printers and their pages. It
// lives in a module loaded when the print window first lists printers, so a
// start maps neither Qt Print Support nor its CUPS plugin. The pages are
// drawn by the program itself, into PDF with QPdfWriter.
namespace kv {

class PrinterModule {
public:
    // The installed printers, in the system's order.
    virtual QStringList printers() = 0;
    // The printer marked as the default; empty when none is.
    virtual QString defaultPrinter() = 0;
    // The page the printer prints on by default, with its printable margins;
    // none when there is no such printer.
    virtual std::optional<QPageLayout> pageLayout(const QString& printer) = 0;

protected:
    ~PrinterModule() = default;
};

inline constexpr char PrinterModuleEntry[] = "kventalPrinterModule";
inline constexpr int PrinterModuleVersion = 1;

// The module, loaded on the first call; null, with the reason, when it cannot
// be loaded (the print window then offers the PDF file alone).
PrinterModule* printerModule(QString* why = nullptr);

} // namespace kv
