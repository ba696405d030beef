// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/printermodule.h"

#include "core/modules.h"

namespace kv {

PrinterModule* printerModule(QString* why)
{
    return moduleObject<PrinterModule>(QStringLiteral("kvental-printer.so"), PrinterModuleEntry,
                                       PrinterModuleVersion, why);
}

} // namespace kv
