#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace kv {

// A paint box or image: shows a picture that is drawn elsewhere, at one
// device-independent pixel per picture pixel, never smoothed.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    void setPixmap(const QPixmap& pixmap);
    void clear();
    bool hasPicture() const { return !m_pixmap.isNull() || !m_image.isNull(); }
    const QImage& image() const { return m_image; }
    const QPixmap& pixmap() const { return m_pixmap; }
    void setBackground(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QPixmap m_pixmap;
    QColor m_background;
};

} // namespace kv
