// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "cli/commands.h"
#include "register/settings.h"

namespace kv::cli {

// --notify: the notice of today's special days of the register through the
// desktop's notification server on the session bus. Nothing special sends
// nothing; a click on the notice starts the window on that person and date.
Outcome notifyCommand(const Request& request, const Settings& settings, const Periods& periods,
                      QDate date, const QString& settingsPath);

} // namespace kv::cli
