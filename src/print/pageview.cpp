// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/pageview.h"

#include "print/monthcomposer.h"
#include "print/monthpage.h"

#include <QPaintEvent>
#include <QPainter>

namespace kv {

PageView::PageView(QWidget* parent) : QWidget(parent) {}

void PageView::follow(const QImage* image)
{
    follow(image, nullptr);
}

// Following drops any copy of its own and any earlier redrawn picture, so the next paint starts
// from the followed image; a null content (as the one-argument overload passes) turns redrawing
// off.
void PageView::follow(const QImage* image, const PageContent* content)
{
    m_followed = image;
    m_content = content;
    m_own = QImage();
    m_redrawn = QImage();
    update();
}

void PageView::setImage(const QImage& image)
{
    m_followed = nullptr;
    m_own = image;
    update();
}

const QImage& PageView::image() const
{
    return m_followed ? *m_followed : m_own;
}

QSize PageView::sizeHint() const
{
    return image().deviceIndependentSize().toSize();
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage* picture = &image();
    // The horizontal scale from widget pixels to device pixels: 1 on a plain screen, 2 on a screen
    // at 200%.
    const qreal screen = painter.deviceTransform().m11(); // device pixels to a pixel
    if (m_content && m_content->cleared && !qFuzzyCompare(picture->devicePixelRatio(), screen) &&
        !MonthPageComposer::composing()) {
        // A QImage's cache key changes when it is drawn into, so the page is rendered again only
        // after the followed picture has changed or the screen's ratio differs from the last
        // render's.
        if (m_redrawnFrom != picture->cacheKey() || m_redrawn.devicePixelRatio() != screen) {
            m_redrawn = renderPage(*m_content, screen);
            m_redrawnFrom = picture->cacheKey();
        }
        picture = &m_redrawn;
    }
    const QImage& shown = *picture;
    // Source rectangles are in device pixels: at ratio 2 an area at (10, 20) of 30 x 40 reads the
    // picture's (20, 40) of 60 x 80.
    const qreal ratio = shown.devicePixelRatio();
    const QRect area = event->rect();
    if (ratio == 1.0) {
        painter.drawImage(area, shown, area);
        return;
    }
    // A picture drawn at the screen's device pixels goes onto them one to one.
    painter.drawImage(QRectF(area), shown,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

} // namespace kv
