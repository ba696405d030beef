// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QSize>

class QAction;
class QPainter;

namespace kv {

// An oval push button with a raised three-dimensional rim. It draws its own
// face colour and caption (QAbstractButton's text), shows only the oval and
// takes mouse input only there. Tab gives it the focus, which a dotted frame
// around the caption shows; a click does not take the focus.
//
// The click (clicked()) comes from a left press on the oval followed by a
// release anywhere inside the rectangle, or from Enter or Space released while
// the button has the focus. A linked action gives the tool tip, the enabled and
// visible states and the command; the caption stays the button's own.
class TzelEllipseButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    // The look drawn over the last full look; mouse events choose it.
    enum class Look { Full, Pressed, Released };

    explicit TzelEllipseButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Repaints the full look, also when the colour does not change.
    void setColor(const QColor& color);

    QString caption() const { return text(); }
    // Repaints the full look, also when the caption does not change.
    void setCaption(const QString& caption);

    // The caption's colour (the palette's ButtonText in every colour group).
    QColor textColor() const;
    void setTextColor(const QColor& color);

    QAction* action() const { return m_action; }
    // Links an action (nullptr unlinks): its tool tip, enabled and visible
    // states follow the action, and a click triggers it.
    void setAction(QAction* action);

    Look look() const { return m_look; }

    // The hit circle: its radius comes from the width alone, so a button wider
    // than high has a circle reaching past its top and bottom edges.
    static bool hitCircle(const QSize& size, const QPoint& point);
    bool hitCircle(const QPoint& point) const { return hitCircle(size(), point); }

    // The oval that the window shows and that takes mouse input.
    static QRegion ovalRegion(const QSize& size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showLook(Look look);
    void updateMask();
    void raiseClick();
    void signalLeave();
    void syncWithAction();
    void drawPicture(QPainter& p, qreal scale) const;

    // Everything that the picture depends on; a repaint that finds them all
    // unchanged copies the picture drawn last.
    struct PictureKey {
        QSize size;
        qreal scale = 0;
        QSize dpi;
        Look look = Look::Full;
        bool focus = false;
        QColor color, ink;
        QString caption;
        QFont font;
        bool operator==(const PictureKey&) const = default;
    };

    QColor m_color;
    Look m_look = Look::Full;
    bool m_clickArmed = false;
    // The pointer left the oval while a button was held; the window system's
    // own leave is still to come.
    bool m_leftWhileHeld = false;
    QSize m_maskSize;
    QPointer<QAction> m_action;
    PictureKey m_pictureKey;
    // Transparent wherever the button leaves the device as it was.
    QImage m_picture;
};

} // namespace kv
