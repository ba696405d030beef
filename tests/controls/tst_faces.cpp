// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/faces.h"

#include <QFile>
#include <QTest>

using namespace kv;

class TestFaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fiveDistinctFaces()
    {
        QList<QImage> seen;
        for (int face = 1; face <= 5; ++face) {
            // Converting to ARGB32 makes pixel() return alpha and colour together as one QRgb
            // whatever format the face is stored in, so the alpha and colour checks below compare
            // like with like.
            const QImage image = faceImage(face).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), QSize(32, 32));
            QCOMPARE(facePixmap(face).size(), QSize(32, 32));
            QVERIFY(image.hasAlphaChannel());
            // All four corner pixels of the 32 x 32 face must be fully transparent.
            for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
            // A black outline around a yellow face.
            QCOMPARE(image.pixelColor(0, 16), QColor(Qt::black));
            // Points (0,16) and (16,0) are midpoints of the left and top edges, and must be
            // outline black; (16,4) and (4,16) are four pixels further in, and must be face
            // yellow.
            QCOMPARE(image.pixelColor(16, 0), QColor(Qt::black));
            QCOMPARE(image.pixelColor(16, 4), QColor(Qt::yellow));
            QCOMPARE(image.pixelColor(4, 16), QColor(Qt::yellow));
            // Sixteen colours at most, every pixel opaque or clear.
            QSet<QRgb> colors;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    QVERIFY(alpha == 0 || alpha == 255);
                    // A QRgb includes alpha, so transparent pixels whose colour bits differ count
                    // as separate colours in this set.
                    colors.insert(image.pixel(x, y));
                }
            QVERIFY(colors.size() <= 16);
            // QImage equality compares pixels, so this fails if any face repeats an earlier one.
            QVERIFY(!seen.contains(image));
            seen << image;
        }
    }

    // 0 and 6 are the neighbours of the valid range 1..5 and -1 is a negative; facePixmap,
    // faceImage and faceIcon must each give a null result for all three.
    void outOfRange()
    {
        for (int face : {0, 6, -1}) {
            QVERIFY(facePixmap(face).isNull());
            QVERIFY(faceImage(face).isNull());
            QVERIFY(faceIcon(face).isNull());
        }
    }

    void cachedPixmapsShareData()
    {
        // Equal cache keys mean two calls for face 2 return pixmaps that share the same data
        // rather than separately built ones, while face 3 has its own.
        QCOMPARE(facePixmap(2).cacheKey(), facePixmap(2).cacheKey());
        QVERIFY(facePixmap(2).cacheKey() != facePixmap(3).cacheKey());
    }

    void appIconSizes()
    {
        const QIcon icon = appIcon();
        QVERIFY(!icon.isNull());
        for (int size : {16, 32, 48, 64, 128, 256}) {
            QVERIFY(QFile::exists(QStringLiteral(":/icons/kvental-%1.png").arg(size)));
            // Each drawn size must both exist as a resource and be listed by the icon, so no size
            // is only produced by scaling.
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
            const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            // The point half way across and a fifth of the way down must be inside the face, whose
            // yellow has a high red part.
            QVERIFY(image.pixelColor(size / 2, size / 5).red() > 200); // yellow face
        }
        // Sizes between the drawn ones come from the next larger picture.
        const QImage between = icon.pixmap(QSize(24, 24), 1.0).toImage();
        QCOMPARE(between.size(), QSize(24, 24));
        QVERIFY(between.pixelColor(12, 5).red() > 200);
        // At a device pixel ratio of 2.0 a 32 x 32 request yields a 64 x 64 pixel image.
        QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).toImage().size(), QSize(64, 64));
    }
};

KV_TEST(TestFaces)
#include "tst_faces.moc"
