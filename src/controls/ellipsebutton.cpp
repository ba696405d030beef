// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/ellipsebutton.h"

#include "controls/pixelellipse.h"
#include "core/palette.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QResizeEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

// The button's picture on one device: corners in pixels, drawn in device pixels.
struct Geometry {
    int w, h, w5, h5;
    qreal scale;

    PixelEllipse oval(int x1, int y1, int x2, int y2) const
    {
        return PixelEllipse(x1, y1, x2, y2, scale);
    }
    // The arc that covers the lower-right half of its oval, and the other.
    QPoint lowerLeft() const { return {w5, 4 * h5}; }
    QPoint upperRight() const { return {4 * w5, h5}; }
};

void lowerRightArc(QPainter& p, const Geometry& g, const QColor& pen, int x1, int y1, int x2,
                   int y2)
{
    g.oval(x1, y1, x2, y2).arc(p, pen, g.lowerLeft(), g.upperRight());
}

void upperLeftArc(QPainter& p, const Geometry& g, const QColor& pen, int x1, int y1, int x2, int y2)
{
    g.oval(x1, y1, x2, y2).arc(p, pen, g.upperRight(), g.lowerLeft());
}

// Paints in the device's own pixels while it lives, so that the ellipses of a
// HiDPI screen are drawn at its resolution rather than as enlarged pixels.
class DevicePixels {
public:
    DevicePixels(QPainter& p, qreal scale) : m_p(p)
    {
        m_p.save();
        m_p.scale(1 / scale, 1 / scale);
    }
    ~DevicePixels() { m_p.restore(); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter& m_p;
};

// Every other pixel of the rectangle's edge, in squares of dot x dot.
void dottedFrame(QPainter& p, const QRect& r, int dot, const QColor& colour)
{
    for (int x = r.left(); x <= r.right() - dot + 1; x += 2 * dot) {
        p.fillRect(QRect(x, r.top(), dot, dot), colour);
        p.fillRect(QRect(x, r.bottom() - dot + 1, dot, dot), colour);
    }
    for (int y = r.top(); y <= r.bottom() - dot + 1; y += 2 * dot) {
        p.fillRect(QRect(r.left(), y, dot, dot), colour);
        p.fillRect(QRect(r.right() - dot + 1, y, dot, dot), colour);
    }
}

} // namespace

TzelEllipseButton::TzelEllipseButton(QWidget* parent) : QAbstractButton(parent), m_color(clBtnFace)
{
    // Tab reaches the button; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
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
    // The caption is the inherited text, so that the accessibility tree, a
    // retranslation and anything that looks buttons up by text all see it.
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
    return QSize(std::max(50, fm.horizontalAdvance(text()) + 20), std::max(50, fm.height() + 12));
}

QSize TzelEllipseButton::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text()) + 12, fm.height() + 6);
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
    // The device's pixels to a pixel: the screen's ratio, or that of the
    // picture that the button is rendered into.
    const QTransform device = p.deviceTransform();
    const qreal scale = std::max<qreal>(1.0, device.m11());
    // The picture is copied pixel for pixel only where its pixels fall on whole
    // device pixels; elsewhere, or on a printer, the button is drawn afresh.
    const bool copyable = p.paintEngine()->type() == QPaintEngine::Raster &&
                          device.type() <= QTransform::TxScale && device.m11() == scale &&
                          device.m22() == scale && device.dx() == std::round(device.dx()) &&
                          device.dy() == std::round(device.dy());
    if (!copyable) {
        drawPicture(p, scale);
        return;
    }
    // The caption's size in pixels follows the device's resolution.
    const QSize dpi(p.device()->logicalDpiX(), p.device()->logicalDpiY());
    const PictureKey key{size(),  scale,       dpi,    m_look, hasFocus(),
                         m_color, textColor(), text(), font()};
    if (key != m_pictureKey || m_picture.isNull()) {
        m_picture = QImage(QSize(qCeil(width() * scale), qCeil(height() * scale)),
                           QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(scale);
        m_picture.setDotsPerMeterX(qRound(dpi.width() / 0.0254));
        m_picture.setDotsPerMeterY(qRound(dpi.height() / 0.0254));
        if (m_picture.logicalDpiX() != dpi.width() || m_picture.logicalDpiY() != dpi.height()) {
            m_picture = QImage();
            drawPicture(p, scale);
            return;
        }
        m_picture.fill(Qt::transparent);
        {
            QPainter picture(&m_picture);
            drawPicture(picture, scale);
        }
        // Copied in device pixels, one to one.
        m_picture.setDevicePixelRatio(1.0);
        m_pictureKey = key;
    }
    const DevicePixels pixels(p, scale);
    p.drawImage(QPoint(0, 0), m_picture);
}

void TzelEllipseButton::drawPicture(QPainter& p, qreal scale) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const Geometry g{width(), height(), width() / 5, height() / 5, scale};
    const QString caption = text();
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(caption);
    const int textHeight = fm.height();
    const int tx = std::abs(g.w - textWidth) / 2;
    const int ty = std::abs(g.h - textHeight) / 2;
    const QColor ink = textColor();

    auto writeCaption = [&](int x, int y) {
        if (caption.isEmpty())
            return;
        p.fillRect(QRect(x, y, textWidth, textHeight), m_color);
        p.setPen(ink);
        p.drawText(QPoint(x, y + fm.ascent()), caption);
    };
    // The full look, which every other look is drawn over.
    p.fillRect(QRect(0, 0, g.w, g.h), m_color);
    {
        const DevicePixels device(p, scale);
        g.oval(0, 0, g.w - 2, g.h - 2).fill(p, m_color, Qt::black);
        lowerRightArc(p, g, clBtnShadow, 1, 1, g.w - 2, g.h - 2);
        lowerRightArc(p, g, Qt::black, 0, 0, g.w - 1, g.h - 1);
        upperLeftArc(p, g, Qt::white, g.w - 2, g.h - 2, 1, 1);
    }
    p.setFont(font());
    writeCaption(tx, ty);

    const bool pressed = m_look == Look::Pressed;
    if (m_look != Look::Full) {
        {
            const DevicePixels device(p, scale);
            g.oval(0, 0, g.w - 2, g.h - 2).fill(p, m_color, Qt::black);
            lowerRightArc(p, g, pressed ? Qt::white : Qt::black, 0, 0, g.w - 1, g.h - 1);
            upperLeftArc(p, g, pressed ? Qt::black : Qt::white, g.w - 2, g.h - 2, 1, 1);
        }
        writeCaption(pressed ? tx + 2 : tx, pressed ? ty + 2 : ty);
    }

    // The keyboard focus: a dotted frame around the caption, inside the rim,
    // only while the button has it.
    if (!hasFocus())
        return;
    const int shift = pressed ? 2 : 0;
    const QRect around = caption.isEmpty()
                             ? QRect(g.w / 4, g.h / 4, g.w / 2, g.h / 2)
                             : QRect(tx + shift - 2, ty + shift - 1, textWidth + 4, textHeight + 2);
    const DevicePixels device(p, scale);
    p.setClipRegion(g.oval(2, 2, g.w - 3, g.h - 3).region());
    const QRect frame(QPoint(qRound(around.left() * scale), qRound(around.top() * scale)),
                      QPoint(qRound((around.right() + 1) * scale) - 1,
                             qRound((around.bottom() + 1) * scale) - 1));
    dottedFrame(p, frame, std::max(1, qRound(scale)), Qt::black);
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
