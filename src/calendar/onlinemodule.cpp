// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/onlinemodule.h"

#include "core/modules.h"

namespace kv {

OnlineModule* onlineModule(QString* why)
{
    static OnlineModule* module = nullptr;
    if (module)
        return module;
    const QString file = QStringLiteral("kvental-online.so");
    const auto entry =
        reinterpret_cast<OnlineModuleFunction>(moduleEntry(file, OnlineModuleEntry, why));
    if (!entry)
        return nullptr;
    module = entry(OnlineModuleVersion);
    if (!module && why)
        *why = file + QStringLiteral(": another version");
    return module;
}

} // namespace kv
