// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The module behind printermodule.h: the printers as Qt Print Support sees
// them. It holds no other code of the program.
#include "print/printermodule.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kv {

namespace {

class Backend final : public PrinterModule {
public:
    QStringList printers() override { return QPrinterInfo::availablePrinterNames(); }

    QString defaultPrinter() override { return QPrinterInfo::defaultPrinterName(); }

    std::optional<QPageLayout> pageLayout(const QString& name) override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return std::nullopt;
        const QPrinter printer(info, QPrinter::HighResolution);
        if (!printer.isValid())
            return std::nullopt;
        return printer.pageLayout();
    }
};

} // namespace

} // namespace kv

extern "C" Q_DECL_EXPORT kv::PrinterModule* kventalPrinterModule(int version)
{
    static kv::Backend backend;
    return version == kv::PrinterModuleVersion ? &backend : nullptr;
}
