// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/pageview.h"

#include <QPaintEvent>
#include <QPainter>

namespace kv {

PageView::PageView(QWidget* parent) : QWidget(parent) {}

void PageView::follow(const QImage* image)
{
    m_followed = image;
    m_own = QImage();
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
    return image().size();
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image(), event->rect());
}

} // namespace kv
