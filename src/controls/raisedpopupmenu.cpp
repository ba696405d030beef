// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/raisedpopupmenu.h"

#include "core/palette.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// The face of the selected item, lighter than clBtnFace.
const QColor ActiveFace{0xE2, 0xE2, 0xE2};
const QColor DarkShadow{0x40, 0x40, 0x40};

// A classic two-pixel 3D frame: light top-left and dark bottom-right when
// raised, the other way round when sunken.
void drawFrame3D(QPainter& p, const QRect& r, bool sunken, bool outer)
{
    const QColor light = sunken ? DarkShadow : Qt::white;
    const QColor dark = sunken ? Qt::white : DarkShadow;
    // The outer menu frame uses a light grey as its outermost top-left line and pure white one
    // ring in, which gives the softer edge of a raised window.
    const QColor innerLight = sunken ? clBtnShadow : (outer ? QColor(0xDF, 0xDF, 0xDF) : Qt::white);
    const QColor innerDark = sunken ? clBtnFace : clBtnShadow;
    auto frame = [&p](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    if (outer) {
        frame(r, innerLight, dark);
        // For the outer frame the dark colour goes on the outermost ring and the shadow grey on
        // the inner ring; an item button uses the same colours.
        frame(r.adjusted(1, 1, -1, -1), light, innerDark);
    } else {
        frame(r, light, dark);
        frame(r.adjusted(1, 1, -1, -1), innerLight, innerDark);
    }
}

void drawCheckMark(QPainter& p, const QRect& column, bool exclusive, const QColor& color)
{
    const QPoint c = column.center();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (exclusive) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // The half-pixel offsets centre the shapes on the middle of a pixel, so the antialiased
        // dot (radius 3.5) and the two-pixel tick come out symmetric.
        p.drawEllipse(QPointF(c.x() + 0.5, c.y() + 0.5), 3.5, 3.5);
    } else {
        QPainterPath tick;
        tick.moveTo(c.x() - 3.5, c.y() + 0.5);
        tick.lineTo(c.x() - 0.5, c.y() + 3.5);
        tick.lineTo(c.x() + 4.5, c.y() - 3.5);
        p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    p.restore();
}

// Draws the menu's items as raised buttons; owned by the menu that uses it.
class RaisedMenuStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MenuPanelWidth:
            // Two pixels matches the two rings that drawFrame3D paints around the menu.
            return 2;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return 1;
        case PM_MenuDesktopFrameWidth:
            // No extra desktop frame lets placedWithin() put the menu right up to the screen's
            // edge.
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // Separators keep the icon column's width plus a little, and a height of 6 that leaves
        // room for the two-line groove drawn in drawItem().
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return QSize(RaisedPopupMenu::LeftMargin + 8, 6);
        // Width is the icon column, a 6-pixel gap, the text and 14 pixels of trailing space; a tab
        // adds 16 between the text and the shortcut, and a submenu adds 14 for the arrow that
        // drawItem() reserves.
        int width = RaisedPopupMenu::LeftMargin + 6 + size.width() + 14;
        if (item->text.contains(QLatin1Char('\t')))
            width += 16;
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
            width += 14;
        // Example: a font 13 pixels high gives max(22, 22) = 22, so small fonts still get 22-pixel
        // rows.
        const int height = std::max(item->fontMetrics.height() + 9, 22);
        return QSize(width, height);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelMenu:
            p->fillRect(option->rect, clBtnFace);
            return;
        case PE_FrameMenu:
            drawFrame3D(*p, option->rect, false, true);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, p, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuEmptyArea) {
            p->fillRect(option->rect, clBtnFace);
            return;
        }
        if (element != CE_MenuItem || !item) {
            QProxyStyle::drawControl(element, option, p, widget);
            return;
        }
        // drawItem() changes the pen and font freely; saving and restoring keeps those changes
        // away from the menu's other painting.
        p->save();
        drawItem(*p, *item, widget);
        p->restore();
    }

private:
    void drawItem(QPainter& p, const QStyleOptionMenuItem& item, const QWidget* widget) const
    {
        const QRect r = item.rect;
        // The whole item rectangle is cleared first, so an item that is no longer selected loses
        // its old highlight and frame.
        p.fillRect(r, clBtnFace);
        if (item.menuItemType == QStyleOptionMenuItem::Separator) {
            const int y = r.center().y();
            p.setPen(clBtnShadow);
            p.drawLine(r.left() + 2, y, r.right() - 2, y);
            p.setPen(Qt::white);
            p.drawLine(r.left() + 2, y + 1, r.right() - 2, y + 1);
            return;
        }

        const bool enabled = item.state & State_Enabled;
        const bool active = enabled && (item.state & State_Selected);
        // Only an enabled, selected item can look pushed; it is then framed sunken and its
        // contents move one pixel down and right.
        const bool pushed = active && (item.state & State_Sunken);
        const QRect button = r.adjusted(1, 1, -1, -1);
        // The highlight is inset two more pixels so that it sits inside both frame rings.
        if (active)
            p.fillRect(button.adjusted(2, 2, -2, -2), ActiveFace);
        drawFrame3D(p, button, pushed, false);

        const int shift = pushed ? 1 : 0;
        const QColor ink = active ? clNavy : QColor(Qt::black);
        const QRect column(button.left() + shift, button.top() + shift, RaisedPopupMenu::LeftMargin,
                           button.height());
        // A check mark takes the place of the icon in the column; an unchecked item shows its icon
        // there.
        if (item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked) {
            const bool exclusive = item.checkType == QStyleOptionMenuItem::Exclusive;
            drawCheckMark(p, column, exclusive, enabled ? ink : clBtnShadow);
        } else if (!item.icon.isNull()) {
            const QPixmap pixmap =
                item.icon.pixmap(QSize(16, 16), widget ? widget->devicePixelRatio() : 1.0,
                                 enabled ? QIcon::Normal : QIcon::Disabled);
            // A 16 × 16 icon offset by (7, 7) from the column's centre pixel, so the centre falls
            // within its middle.
            p.drawPixmap(QRect(column.center() - QPoint(7, 7), QSize(16, 16)), pixmap);
        }

        QString text = item.text;
        QString shortcut;
        // The text after a tab is the shortcut and is drawn right-aligned in the same box.
        if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) {
            shortcut = text.mid(tab + 1);
            text.truncate(tab);
        }
        const int arrow = item.menuItemType == QStyleOptionMenuItem::SubMenu ? 14 : 0;
        // The box starts 6 pixels past the icon column; since QRect(x, y, 0, h) has right() = x −
        // 1, the adjustment ends it at button.right() − 6 − arrow, 6 pixels short of the arrow or
        // the button's edge.
        const QRect textRect =
            QRect(column.right() + 1 + 6, button.top() + shift, 0, button.height())
                .adjusted(0, 0, button.right() - column.right() - 6 - 6 - arrow, 0);
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        flags |= styleHint(SH_UnderlineShortcut, &item, widget) ? Qt::TextShowMnemonic
                                                                : Qt::TextHideMnemonic;
        auto write = [&](const QRect& box, const QColor& color) {
            p.setPen(color);
            p.setFont(item.font);
            p.drawText(box, flags | Qt::AlignLeft, text);
            if (!shortcut.isEmpty())
                p.drawText(box, flags | Qt::AlignRight, shortcut);
        };
        if (enabled) {
            write(textRect, ink);
        } else {
            // Disabled text is drawn twice: a white copy one pixel down and right, then shadow
            // grey on top, which gives the engraved look.
            write(textRect.translated(1, 1), Qt::white);
            write(textRect, clBtnShadow);
        }

        if (arrow) {
            QStyleOption arrowOption = item;
            // The arrow gets its own 14-pixel strip, 2 pixels in from the button's right edge; the
            // base style colours it from ButtonText.
            arrowOption.rect =
                QRect(button.right() - 2 - arrow, button.top(), arrow, button.height());
            arrowOption.palette.setColor(QPalette::ButtonText, enabled ? ink : clBtnShadow);
            QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrowOption, &p, widget);
        }
    }
};

} // namespace

RaisedPopupMenu::RaisedPopupMenu(QWidget* parent) : QMenu(parent)
{
    // QWidget::setStyle does not take ownership, so the menu is made the style's parent and
    // deletes it.
    auto* style = new RaisedMenuStyle;
    style->setParent(this);
    setStyle(style);

    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(AnimationMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { reveal(value.toDouble()); });
    // Once the reveal is complete the mask is removed rather than left at the full rectangle.
    connect(m_animation, &QVariantAnimation::finished, this, [this] { clearMask(); });
}

RaisedPopupMenu::~RaisedPopupMenu()
{
    // Stopping first means no further value change calls reveal() on the menu while it is being
    // destroyed.
    m_animation->stop();
}

void RaisedPopupMenu::popupAt(const QPoint& globalPos)
{
    m_anchor = globalPos;
    // showEvent() uses this anchor once and then falls back to the cursor for a show that did not
    // come through here.
    m_anchorSet = true;
    // Placed here rather than left to the platform: a Wayland compositor may
    // ignore a popup's constraints and open it past the screen's edge.
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Polishing first applies the style, so sizeHint() uses the metrics and item sizes of
    // RaisedMenuStyle.
    ensurePolished();
    // With no screen known the menu opens at the point as given and the platform places it.
    popup(screen ? placedWithin(sizeHint(), globalPos, screen->availableGeometry()) : globalPos);
}

QPoint RaisedPopupMenu::placedWithin(const QSize& size, const QPoint& anchor, const QRect& area)
{
    const auto along = [](int at, int extent, int low, int high) {
        int start = at;
        // Example: anchor x 950, width 200, area 0 … 1023: 950 + 200 > 1024, so the start flips to
        // 750; min(750, 824) keeps 750, and max(0, …) keeps it on the screen.
        if (start + extent > high + 1)
            start = at - extent; // flipped: the menu ends at the point
        return std::max(low, std::min(start, high + 1 - extent));
    };
    return QPoint(along(anchor.x(), size.width(), area.left(), area.right()),
                  along(anchor.y(), size.height(), area.top(), area.bottom()));
}

bool RaisedPopupMenu::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

RaisedPopupMenu::Directions RaisedPopupMenu::directionsFor(const QRect& menu, const QPoint& anchor)
{
    Directions directions;
    // The menu's centre relative to the anchor tells which way it opened, and the reveal grows
    // away from the anchor in that direction.
    directions |= menu.center().x() >= anchor.x() ? LeftToRight : RightToLeft;
    directions |= menu.center().y() >= anchor.y() ? TopToBottom : BottomToTop;
    return directions;
}

QRect RaisedPopupMenu::revealedRect(const QSize& size, Directions directions, double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    const bool horizontal = directions & (LeftToRight | RightToLeft);
    const bool vertical = directions & (TopToBottom | BottomToTop);
    // An empty mask would show the whole menu: keep at least one pixel.
    const int w =
        horizontal ? std::max(1, int(std::lround(size.width() * progress))) : size.width();
    const int h =
        vertical ? std::max(1, int(std::lround(size.height() * progress))) : size.height();
    // A reveal from right to left (or bottom to top) keeps the visible part against the far edge.
    // Example: width 100 at progress 0.3 gives w = 30 and x = 70.
    const int x = (directions & RightToLeft) && !(directions & LeftToRight) ? size.width() - w : 0;
    const int y = (directions & BottomToTop) && !(directions & TopToBottom) ? size.height() - h : 0;
    return QRect(x, y, w, h);
}

void RaisedPopupMenu::showEvent(QShowEvent* event)
{
    QMenu::showEvent(event);
    // The geometry is read after QMenu has shown the menu, so the direction comes from where it
    // actually opened.
    const QPoint anchor = m_anchorSet ? m_anchor : QCursor::pos();
    m_anchorSet = false;
    m_directions = directionsFor(geometry(), anchor);
    // A show during a running reveal restarts from nothing instead of continuing the old
    // animation.
    m_animation->stop();
    if (!m_animated) {
        clearMask();
        return;
    }
    // The mask is set to the smallest reveal before the animation starts, so the full menu is
    // never seen first.
    reveal(0.0);
    m_animation->start();
}

void RaisedPopupMenu::hideEvent(QHideEvent* event)
{
    m_animation->stop();
    // A hidden menu keeps no partial mask.
    clearMask();
    QMenu::hideEvent(event);
}

void RaisedPopupMenu::reveal(double progress)
{
    setMask(QRegion(revealedRect(size(), m_directions, progress)));
}

} // namespace kv
