// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "cli/commands.h"
#include "register/settings.h"

#include <QIODevice>

namespace kv::cli {

// --publish: the special days ahead of the chosen persons into the calendar
// of the account kept in the settings file (the options of the line override
// it for the run). The password comes from the keyring, or from the first line
// of `input` with --password-stdin.
Outcome publishCommand(const Request& request, const Periods& periods, QDate today,
                       const QString& settingsPath, QIODevice& input);

} // namespace kv::cli
