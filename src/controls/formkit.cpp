// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/formkit.h"

#include "core/appfont.h"
#include "core/palette.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace kv {

// The label is moved first and then sized to its text, so its top-left corner stays at the
// designed point whatever the text's length.
QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

bool masksShapeWindows()
{
    // Wayland's platform names all begin with "wayland" (plain or with a suffix), so a prefix test
    // covers every variant.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A window with a parent is centred on the parent's screen rather than its own; without any screen
// at all the window is left where it is.
void centreOnScreen(QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    QScreen* screen = parent ? parent->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // frameGeometry() includes the title bar and borders, so the whole outer window is centred,
    // and move() places that outer frame's top-left corner.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

QFont classicFont(const QString& family)
{
    QFont font(family);
    // A pixel size rather than a point size keeps the text the same number of pixels at every
    // screen resolution.
    font.setPixelSize(11);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // A widget's palette is a copy, so it is changed and set back whole; this also marks the role
    // as the widget's own.
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

QPalette classicPalette()
{
    QPalette p;
    // setColor without a colour group sets the role in the Active, Inactive and Disabled groups
    // alike.
    const auto all = [&p](QPalette::ColorRole role, const QColor& colour) {
        p.setColor(role, colour);
    };
    all(QPalette::Window, clBtnFace);
    all(QPalette::WindowText, Qt::black);
    all(QPalette::Base, clWindow);
    all(QPalette::AlternateBase, clBtnFace);
    all(QPalette::Text, Qt::black);
    all(QPalette::PlaceholderText, clGrayText);
    all(QPalette::Button, clBtnFace);
    all(QPalette::ButtonText, Qt::black);
    all(QPalette::BrightText, clBtnHighlight);
    all(QPalette::Light, clBtnHighlight);
    all(QPalette::Midlight, cl3DLight);
    all(QPalette::Mid, clBtnShadow);
    all(QPalette::Dark, clBtnShadow);
    all(QPalette::Shadow, cl3DDkShadow);
    all(QPalette::Highlight, clHighlight);
    all(QPalette::HighlightedText, Qt::white);
    all(QPalette::Link, clHotLight);
    all(QPalette::LinkVisited, clNavy);
    all(QPalette::ToolTipBase, clInfoBk);
    all(QPalette::ToolTipText, Qt::black);
    // These Disabled overrides must come after the calls above, which would otherwise overwrite
    // them with the enabled colours.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, clGrayText);
    p.setColor(QPalette::Disabled, QPalette::Base, clBtnFace);
    return p;
}

void keepClassicLook(QWidget& window)
{
    window.setPalette(classicPalette());
    QFont font = kv::classicFont();
    // Marking every property as resolved makes the whole font count as the window's own, so no
    // part of it is inherited from the application font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    window.setFont(font);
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
    // Plain text keeps report strings that look like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(classicFont(QStringLiteral("Comic Sans MS")));
    setColour(label, QPalette::Window, clInfoBk);
    setColour(label, QPalette::WindowText, Qt::black);
    // Without auto-fill a label does not paint its Window colour, and the yellow background would
    // not show.
    label->setAutoFillBackground(true);
    return label;
}

} // namespace kv
