// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/activation.h"

#include <QGuiApplication>
#include <QWidget>

namespace kv {

namespace {

constexpr char TokenVariable[] = "XDG_ACTIVATION_TOKEN";

} // namespace

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QString ownActivationToken()
{
    return qEnvironmentVariable(TokenVariable);
}

void noteHandOver(const QString& token, bool wayland)
{
    if (token.isEmpty() && wayland)
        qWarning("kvental: started without XDG_ACTIVATION_TOKEN; the window already open may "
                 "stay behind other windows");
}

void bringForward(QWidget& window, const QString& token, bool wayland)
{
    // Qt's Wayland plugin reads the variable when the window asks to be
    // activated, and clears it once used.
    if (!token.isEmpty()) {
        qputenv(TokenVariable, token.toUtf8());
    } else {
        qunsetenv(TokenVariable);
        if (wayland)
            qWarning("kvental: no activation token was handed over; the compositor may leave "
                     "the window behind other windows");
    }
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace kv
