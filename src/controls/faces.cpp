// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/faces.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QString>

#include <algorithm>
#include <iterator>

// The resources live in a static library: nothing would pull them into the
// program unless something refers to their initialiser.
static void initKventalResources()
{
    Q_INIT_RESOURCE(kvental);
}

namespace kv {

namespace {

QString facePath(int face)
{
    return QStringLiteral(":/faces/face%1.png").arg(face);
}

// Screens with more than one device pixel to a pixel get the faces drawn at
// twice the resolution; the picture keeps its 32 x 32 logical size.
bool hiDpi()
{
    return qApp && qApp->devicePixelRatio() > 1.0;
}

QString hiDpiPath(int face)
{
    return QStringLiteral(":/faces/face%1@2x.png").arg(face);
}

bool validFace(int face)
{
    return face >= 1 && face <= 5;
}

// Reads one of our PNG files. With the format fixed and detection off, Qt goes
// straight to its built-in PNG reader instead of loading every image format
// plugin to ask whether it reads PNG, which costs the start-up about 200 KB.
QImage readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

// The application icon, each size read only when asked for: most desktops ask
// for one or two sizes, and the largest alone are 330 KB once decoded.
class AppIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int wanted = std::max(size.width(), size.height());
        int best = IconSizes[std::size(IconSizes) - 1];
        for (int candidate : IconSizes)
            if (candidate >= wanted) {
                best = candidate;
                break;
            }
        QPixmap pixmap =
            QPixmap::fromImage(readPng(QStringLiteral(":/icons/kvental-%1.png").arg(best)));
        if (!pixmap.isNull() && pixmap.size() != size)
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A window icon is never shown disabled or selected.
        Q_UNUSED(mode);
        Q_UNUSED(state);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side =
            std::min({size.width(), size.height(), IconSizes[std::size(IconSizes) - 1]});
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : IconSizes)
            sizes << QSize(side, side);
        return sizes;
    }

    QString key() const override { return QStringLiteral("kvental-app"); }
    QIconEngine* clone() const override { return new AppIconEngine; }
};

} // namespace

void initResources()
{
    static const bool done = [] {
        initKventalResources();
        return true;
    }();
    Q_UNUSED(done);
}

QImage faceImage(int face)
{
    if (!validFace(face))
        return QImage();
    initResources();
    if (hiDpi()) {
        QImage image = readPng(hiDpiPath(face));
        image.setDevicePixelRatio(2.0);
        return image;
    }
    return readPng(facePath(face));
}

QPixmap facePixmap(int face)
{
    if (!validFace(face))
        return QPixmap();
    initResources();
    const bool sharp = hiDpi();
    const QString key = QStringLiteral("kvental-face-%1%2").arg(face).arg(sharp ? "@2x" : "");
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(readPng(sharp ? hiDpiPath(face) : facePath(face)));
        if (sharp)
            pixmap.setDevicePixelRatio(2.0);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QIcon faceIcon(int face)
{
    const QPixmap pixmap = facePixmap(face);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon appIcon()
{
    initResources();
    return QIcon(new AppIconEngine);
}

} // namespace kv
