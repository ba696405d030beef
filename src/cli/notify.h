// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "cli/commands.h"
#include "register/settings.h"

#include <QProcessEnvironment>

namespace kv::cli {

// --notify: the notice of today's special days of the register through the
// desktop's notification server on the session bus. Nothing special sends
// nothing; a click on the notice starts the window on that person and date.
Outcome notifyCommand(const Request& request, const Settings& settings, const Periods& periods,
                      QDate date, const QString& settingsPath);

// The environment of the window a click starts: the click's activation token
// in XDG_ACTIVATION_TOKEN, or none (said on stderr in a Wayland session).
QProcessEnvironment windowEnvironment(QProcessEnvironment environment, const QString& token);

} // namespace kv::cli
