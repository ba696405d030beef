// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/printermodule.h"

#include "core/modules.h"

namespace kv {

PrinterModule* printerModule(QString* why)
{
    static PrinterModule* module = nullptr;
    if (module)
        return module;
    const QString file = QStringLiteral("kvental-printer.so");
    const auto entry =
        reinterpret_cast<PrinterModuleFunction>(moduleEntry(file, PrinterModuleEntry, why));
    if (!entry)
        return nullptr;
    module = entry(PrinterModuleVersion);
    if (!module && why)
        *why = file + QStringLiteral(": another version");
    return module;
}

} // namespace kv
