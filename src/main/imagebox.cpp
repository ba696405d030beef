/*
 * Holds either an image or a pixmap: setting one empties the other, clear() empties both, and each
 * change asks for a repaint. Painting fills a valid background colour, then draws the picture
 * unscaled at the top-left, the image first.
 */
#include "main/imagebox.h"

#include <QPainter>

namespace kv {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageBox::setImage(const QImage& image)
{
    m_image = image;
    m_pixmap = QPixmap();
    update();
}

void ImageBox::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    m_image = QImage();
    update();
}

void ImageBox::clear()
{
    m_pixmap = QPixmap();
    m_image = QImage();
    update();
}

void ImageBox::setBackground(const QColor& colour)
{
    m_background = colour;
    update();
}

QSize ImageBox::sizeHint() const
{
    // Logical size of a high-resolution pixmap: 200x100 pixels at ratio 2 asks for 100x50.
    if (!m_pixmap.isNull())
        return m_pixmap.deviceIndependentSize().toSize();
    if (!m_image.isNull())
        return m_image.size();
    return QWidget::sizeHint();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    if (!m_image.isNull())
        painter.drawImage(QPoint(0, 0), m_image);
    else if (!m_pixmap.isNull())
        painter.drawPixmap(QPoint(0, 0), m_pixmap);
}

} // namespace kv
