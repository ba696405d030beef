// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QImage>
#include <QWidget>

namespace kv {

struct PageContent;

// Shows a picture at its own size. It either follows an image that its owner
// keeps drawing into (the month page) or holds a copy of its own.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Follows *image, which must outlive the view; call update() after drawing into it.
    void follow(const QImage* image);
    // The same for the month page, whose content (which must outlive the view
    // too) draws it again when the screen's pixels are not the picture's: a
    // window moved to another screen shows it at that screen's resolution.
    void follow(const QImage* image, const PageContent* content);
    // Shows its own copy of image.
    void setImage(const QImage& image);
    const QImage& image() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_followed = nullptr;
    const PageContent* m_content = nullptr;
    QImage m_own;
    QImage m_redrawn;         // the page drawn again for this screen
    qint64 m_redrawnFrom = 0; // the cache key of the picture it stands for
};

} // namespace kv
