// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

class QWidget;

namespace kv {

// Makes SIGTERM and SIGINT close the main window as the user would, so that a
// session logout or a service manager still gets the settings saved.
void closeOnTerminationSignals(QWidget& mainWindow);

} // namespace kv
