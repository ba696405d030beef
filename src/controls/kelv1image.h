// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace kv {

// A picture control that tells when the mouse comes over it and when it
// leaves. It shows its picture at the top-left corner as it is, or stretched
// over the whole control; what the picture leaves uncovered stays transparent.
class TKelv1_Image : public QWidget {
    Q_OBJECT
public:
    explicit TKelv1_Image(QWidget* parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    void setPicture(const QPixmap& picture);
    // A picture of the same size that differs from the one shown only within
    // `changed`: only that part is painted again.
    void setPicture(const QImage& picture, const QRegion& changed);
    void clearPicture() { setPicture(QImage()); }

    bool stretch() const { return m_stretch; }
    void setStretch(bool on);

    // When on, the control takes the size of every picture set on it.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    QSize sizeHint() const override;

Q_SIGNALS:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
    bool m_autoSize = false;
};

} // namespace kv
