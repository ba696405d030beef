// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/onlinemodule.h"

#include "core/modules.h"

namespace kv {

OnlineModule* onlineModule(QString* why)
{
    return moduleObject<OnlineModule>(QStringLiteral("kvental-online.so"), OnlineModuleEntry,
                                      OnlineModuleVersion, why);
}

} // namespace kv
