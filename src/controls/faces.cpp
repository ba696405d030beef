// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/faces.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QString>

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
        QImage image(hiDpiPath(face));
        image.setDevicePixelRatio(2.0);
        return image;
    }
    return QImage(facePath(face));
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
        pixmap = QPixmap(sharp ? hiDpiPath(face) : facePath(face));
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
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kvental-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kv
