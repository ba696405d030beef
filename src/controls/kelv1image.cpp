// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/kelv1image.h"

#include <QPainter>
#include <QPixmap>

namespace kv {

TKelv1_Image::TKelv1_Image(QWidget* parent) : QWidget(parent)
{
    // Qt then paints no background, so whatever the picture leaves uncovered shows the parent
    // through.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TKelv1_Image::setPicture(const QImage& picture)
{
    m_picture = picture;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
    // sizeHint() follows the picture, so layouts are told that it may have changed.
    updateGeometry();
    update();
}

void TKelv1_Image::setPicture(const QImage& picture, const QRegion& changed)
{
    // When the size, the ratio or auto-size could change the geometry, the whole control is
    // treated as new; otherwise only the changed region is repainted.
    if (picture.size() != m_picture.size() ||
        picture.devicePixelRatio() != m_picture.devicePixelRatio() || m_autoSize) {
        setPicture(picture);
        return;
    }
    m_picture = picture;
    update(changed);
}

void TKelv1_Image::setPicture(const QPixmap& picture)
{
    setPicture(picture.toImage());
}

void TKelv1_Image::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void TKelv1_Image::setAutoSize(bool on)
{
    m_autoSize = on;
    // Turning auto-size off keeps the current size; turning it on fits the control to the picture
    // at once.
    if (on && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
}

QSize TKelv1_Image::sizeHint() const
{
    return m_picture.isNull() ? QSize(32, 32) : m_picture.deviceIndependentSize().toSize();
}

void TKelv1_Image::paintEvent(QPaintEvent*)
{
    // With no picture nothing is painted, and the control stays fully transparent.
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (m_stretch)
        p.drawImage(rect(), m_picture);
    else
        p.drawImage(QPoint(0, 0), m_picture);
}

void TKelv1_Image::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    Q_EMIT mouseEntered();
}

void TKelv1_Image::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Q_EMIT mouseLeft();
}

} // namespace kv
