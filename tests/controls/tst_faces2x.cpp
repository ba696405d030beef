// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/faces.h"

#include <QImage>
#include <QSet>
#include <QTest>

using namespace kv;

class TestFaces2x : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The HiDPI faces are the same pixel art at twice the resolution: 64 x 64
    // in the sixteen colours, and each 2 x 2 block mostly the colour of its
    // pixel in the 32 x 32 face.
    void sameFacesAtTwiceTheResolution()
    {
        initResources();
        for (int face = 1; face <= 5; ++face) {
            const QImage one = QImage(QStringLiteral(":/faces/face%1.png").arg(face))
                                   .convertToFormat(QImage::Format_ARGB32);
            const QImage two = QImage(QStringLiteral(":/faces/face%1@2x.png").arg(face))
                                   .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(two.size(), QSize(64, 64));
            QSet<QRgb> colours;
            int agreeing = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    int same = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const QRgb p = two.pixel(2 * x + dx, 2 * y + dy);
                            colours.insert(p);
                            same += p == one.pixel(x, y) ||
                                    (qAlpha(p) == 0 && qAlpha(one.pixel(x, y)) == 0);
                        }
                    agreeing += same >= 2;
                }
            }
            QVERIFY2(colours.size() <= 17, qPrintable(QString::number(colours.size())));
            QVERIFY2(agreeing >= 32 * 32 * 85 / 100, qPrintable(QString::number(agreeing)));
        }
    }
};

KV_TEST(TestFaces2x)
#include "tst_faces2x.moc"
