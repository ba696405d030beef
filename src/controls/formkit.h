// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

class QLabel;

namespace kv {

// Names a control as the window's designer did and puts it at its designed place.
template <typename W> W* place(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A label at its designed place, sized to its text.
QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, int x, int y);

// Whether the platform shapes a top-level window by its mask. Wayland does not:
// there a mask is only the input region, and a shaped window is a translucent
// one that paints its shape.
bool masksShapeWindows();

// Puts a window in the middle of the desktop it is shown on.
void centreOnScreen(QWidget& window);

// A classic 8-point face (11 pixels), through the font substitutions.
QFont classicFont(const QString& family);

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Every role of every colour group from the classic system colours.
QPalette classicPalette();

// Gives a window whose look is fixed the classic palette and font as its own:
// a platform theme replaces the application's palette and font once the event
// loop runs (a dark GTK theme, qt6ct), but never what a window set itself.
// Call it before the window's own colour and font changes.
void keepClassicLook(QWidget& window);

// The static text of the report windows: single border, tooltip-yellow
// background, black "Comic Sans MS", plain text wrapped to the width.
QLabel* makeReportText(const QString& text, QWidget* parent = nullptr);

} // namespace kv
