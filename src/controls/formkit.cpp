// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/formkit.h"

#include "core/palette.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace kv {

QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

void centreOnScreen(QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    QScreen* screen = parent ? parent->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

QFont classicFont(const QString& family)
{
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

QLabel* makeReportText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setMargin(2);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFont(classicFont(QStringLiteral("Comic Sans MS")));
    setColour(label, QPalette::Window, clInfoBk);
    setColour(label, QPalette::WindowText, Qt::black);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace kv
