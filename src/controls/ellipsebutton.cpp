// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/ellipsebutton.h"

#include "controls/pixelellipse.h"
#include "core/palette.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

struct Geometry {
    int w, h, w5, h5;

    // The arc that covers the lower-right half of its oval, and the other.
    QPoint lowerLeft() const { return {w5, 4 * h5}; }
    QPoint upperRight() const { return {4 * w5, h5}; }
};

void lowerRightArc(QPainter& p, const Geometry& g, const QColor& pen, int x1, int y1, int x2,
                   int y2)
{
    PixelEllipse(x1, y1, x2, y2).arc(p, pen, g.lowerLeft(), g.upperRight());
}

void upperLeftArc(QPainter& p, const Geometry& g, const QColor& pen, int x1, int y1, int x2, int y2)
{
    PixelEllipse(x1, y1, x2, y2).arc(p, pen, g.upperRight(), g.lowerLeft());
}

} // namespace

TzelEllipseButton::TzelEllipseButton(QWidget* parent) : QAbstractButton(parent), m_color(clBtnFace)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(50, 50);
    updateMask();
    // Also serves QAbstractButton::click(), which the accessibility tree uses.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action->trigger();
    });
}

void TzelEllipseButton::setColor(const QColor& color)
{
    m_color = color;
    showLook(Look::Full);
}

void TzelEllipseButton::setCaption(const QString& caption)
{
    m_caption = caption;
    // The inherited text is never drawn; it carries the caption to the
    // accessibility tree and to anything that looks buttons up by text.
    setText(caption);
    updateGeometry();
    showLook(Look::Full);
}

QColor TzelEllipseButton::textColor() const
{
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void TzelEllipseButton::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, color);
    setPalette(pal);
    showLook(Look::Full);
}

void TzelEllipseButton::setAction(QAction* action)
{
    if (m_action == action)
        return;
    if (m_action)
        disconnect(m_action, nullptr, this, nullptr);
    m_action = action;
    if (!action)
        return;
    connect(action, &QAction::changed, this, &TzelEllipseButton::syncWithAction);
    connect(action, &QObject::destroyed, this, [this] { m_action = nullptr; });
    syncWithAction();
}

void TzelEllipseButton::syncWithAction()
{
    if (!m_action)
        return;
    setToolTip(m_action->toolTip());
    setEnabled(m_action->isEnabled());
    // A button without a parent would become a window of its own.
    if (!m_action->isVisible())
        hide();
    else if (parentWidget())
        show();
}

bool TzelEllipseButton::hitCircle(const QSize& size, const QPoint& point)
{
    const int w = size.width();
    const int h = size.height();
    const qint64 dx = std::abs(w / 2 - point.x());
    const qint64 dy = std::abs(h / 2 - point.y());
    const double distance = std::sqrt(double(dx * dx + dy * dy));
    return std::llround(distance) <= w / 2 - 1;
}

QRegion TzelEllipseButton::ovalRegion(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // The oval one pixel beyond the control on every side, made of the same
    // pixels as the drawing so that the outline is never cut; the drawn
    // ellipses are added for the sizes where the two rasters still differ.
    return PixelEllipse(-1, -1, w + 1, h + 1).region() | PixelEllipse(0, 0, w - 1, h - 1).region() |
           PixelEllipse(0, 0, w - 2, h - 2).region();
}

QSize TzelEllipseButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(std::max(50, fm.horizontalAdvance(m_caption) + 20),
                 std::max(50, fm.height() + 12));
}

QSize TzelEllipseButton::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(m_caption) + 12, fm.height() + 6);
}

void TzelEllipseButton::showLook(Look look)
{
    m_look = look;
    update();
}

void TzelEllipseButton::updateMask()
{
    // The region depends on the size alone; setting it again would only ask
    // for another paint.
    if (size() == m_maskSize)
        return;
    m_maskSize = size();
    setMask(ovalRegion(m_maskSize));
}

void TzelEllipseButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const Geometry g{width(), height(), width() / 5, height() / 5};
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(m_caption);
    const int textHeight = fm.height();
    const int tx = std::abs(g.w - textWidth) / 2;
    const int ty = std::abs(g.h - textHeight) / 2;
    const QColor text = textColor();

    auto writeCaption = [&](int x, int y) {
        if (m_caption.isEmpty())
            return;
        p.fillRect(QRect(x, y, textWidth, textHeight), m_color);
        p.setPen(text);
        p.drawText(QPoint(x, y + fm.ascent()), m_caption);
    };
    // The full look, which every other look is drawn over.
    p.fillRect(QRect(0, 0, g.w, g.h), m_color);
    PixelEllipse(0, 0, g.w - 2, g.h - 2).fill(p, m_color, Qt::black);
    lowerRightArc(p, g, clBtnShadow, 1, 1, g.w - 2, g.h - 2);
    lowerRightArc(p, g, Qt::black, 0, 0, g.w - 1, g.h - 1);
    upperLeftArc(p, g, Qt::white, g.w - 2, g.h - 2, 1, 1);
    p.setFont(font());
    writeCaption(tx, ty);

    if (m_look == Look::Full)
        return;
    const bool pressed = m_look == Look::Pressed;
    PixelEllipse(0, 0, g.w - 2, g.h - 2).fill(p, m_color, Qt::black);
    lowerRightArc(p, g, pressed ? Qt::white : Qt::black, 0, 0, g.w - 1, g.h - 1);
    upperLeftArc(p, g, pressed ? Qt::black : Qt::white, g.w - 2, g.h - 2, 1, 1);
    writeCaption(pressed ? tx + 2 : tx, pressed ? ty + 2 : ty);
}

void TzelEllipseButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // Rendering a hidden widget sends resize events of an unchanged size too;
    // the mask remembers the last size.
    if (size() == m_maskSize)
        return;
    updateMask();
    showLook(Look::Full);
}

bool TzelEllipseButton::hitButton(const QPoint& pos) const
{
    return ovalRegion(size()).contains(pos);
}

void TzelEllipseButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Outside the oval the press belongs to whatever lies beneath.
    if (!hitButton(pos)) {
        event->ignore();
        return;
    }
    event->accept();
    m_leftWhileHeld = false;
    if (event->button() == Qt::LeftButton)
        m_clickArmed = true;
    if (hitCircle(pos))
        showLook(Look::Pressed);
}

void TzelEllipseButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click draws but starts no second click.
    const QPoint pos = event->position().toPoint();
    if (!hitButton(pos)) {
        event->ignore();
        return;
    }
    event->accept();
    if (hitCircle(pos))
        showLook(Look::Pressed);
}

void TzelEllipseButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    event->accept();
    if (event->button() == Qt::LeftButton && m_clickArmed) {
        m_clickArmed = false;
        if (rect().contains(pos)) {
            // The click may open a modal window or even delete this button.
            const QPointer<TzelEllipseButton> self(this);
            raiseClick();
            if (!self)
                return;
        }
    }
    if (hitCircle(pos))
        showLook(Look::Released);
}

void TzelEllipseButton::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging changes neither the click nor, inside the oval, the look.
    event->accept();
    if (event->buttons() == Qt::NoButton)
        return;
    // While a button is held the window system grabs the mouse and sends no
    // leave until the release, yet the oval is left the moment the pointer
    // crosses its edge.
    const bool inOval = hitButton(event->position().toPoint());
    if (!inOval && !m_leftWhileHeld) {
        m_leftWhileHeld = true;
        signalLeave();
    } else if (inOval && m_leftWhileHeld) {
        m_leftWhileHeld = false;
        Q_EMIT mouseEntered();
    }
}

void TzelEllipseButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The click comes on the release; keep QAbstractButton from pressing.
        event->accept();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void TzelEllipseButton::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        if (!event->isAutoRepeat())
            raiseClick();
        return;
    default:
        QAbstractButton::keyReleaseEvent(event);
    }
}

void TzelEllipseButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    m_leftWhileHeld = false;
    Q_EMIT mouseEntered();
}

void TzelEllipseButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    // A leave that the drag has already signalled arrives after the release.
    if (m_leftWhileHeld) {
        m_leftWhileHeld = false;
        return;
    }
    signalLeave();
}

void TzelEllipseButton::signalLeave()
{
    const QPointer<TzelEllipseButton> self(this);
    Q_EMIT mouseLeft();
    if (self)
        showLook(Look::Released);
}

void TzelEllipseButton::raiseClick()
{
    if (!isEnabled())
        return;
    Q_EMIT clicked(false);
}

} // namespace kv
