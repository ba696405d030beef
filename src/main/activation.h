// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

// Coming forward when another process hands over to the running window. A
// Wayland compositor raises a window only with an activation token from the
// process that the user acted in (a second start, a notice's click); Qt passes
// the one in XDG_ACTIVATION_TOKEN with the window's activation request.

#include <QString>

class QWidget;

namespace kv {

// Whether the windows are native Wayland ones.
bool onWayland();

// This process's own token, to be handed over; empty when it was started without one.
QString ownActivationToken();
// After handing over: says on stderr, on Wayland, when there was no token to hand.
void noteHandOver(const QString& token, bool wayland = onWayland());

// Shows the window unminimised, raised and active, with the token handed over
// (a spent token is never used again); without one on Wayland, says on stderr
// that the compositor may leave the window behind others.
void bringForward(QWidget& window, const QString& token, bool wayland = onWayland());

} // namespace kv
