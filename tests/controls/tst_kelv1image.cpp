// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/kelv1image.h"
#include "controls/panelkelv.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace kv;

namespace {

// Red fills the top left 2 x 2 quarter, green the top right and blue the bottom left, while the
// bottom right stays transparent.
QImage quarters()
{
    // Four coloured quarters, so that placement and stretching show.
    QImage image(4, 4, QImage::Format_ARGB32);
    // A new QImage holds uninitialised data, so it is cleared to transparent before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, 0, 2, 2, Qt::red);
    p.fillRect(2, 0, 2, 2, Qt::green);
    p.fillRect(0, 2, 2, 2, Qt::blue);
    return image;
}

// The image over a white parent, as it shows on a window.
QImage onWhite(TKelv1_Image& image)
{
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::white);
    parent.setPalette(pal);
    parent.resize(image.size());
    // The image goes back to its old parent before the local parent is destroyed, since a QWidget
    // deletes its children and would otherwise take the image with it.
    QWidget* old = image.parentWidget();
    image.setParent(&parent);
    image.move(0, 0);
    // A widget given a new parent becomes hidden, so it must be shown again to appear in the grab.
    image.show();
    const QImage shot = parent.grab().toImage();
    image.setParent(old);
    return shot;
}

} // namespace

class TestKelv1Image : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterAndLeaveOnceEach()
    {
        TKelv1_Image image;
        QSignalSpy entered(&image, &TKelv1_Image::mouseEntered);
        QSignalSpy left(&image, &TKelv1_Image::mouseLeft);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&image, &enter);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 0);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&image, &leave);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
    }

    // The image must draw the picture as is at the top left, then stretched over the whole widget,
    // then in a widget resized to the picture.
    void pictureAsIsStretchedAndAutoSized()
    {
        TKelv1_Image image;
        image.resize(8, 8);
        const QImage picture = quarters();
        image.setPicture(picture);
        QCOMPARE(image.picture(), picture);
        // With auto size off, setting a picture leaves the widget at 8 x 8, while the size hint
        // follows the 4 x 4 picture.
        QCOMPARE(image.size(), QSize(8, 8));
        QCOMPARE(image.sizeHint(), QSize(4, 4));

        QImage shot = onWhite(image);
        QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(3, 1), QColor(Qt::green));
        QCOMPARE(shot.pixelColor(3, 3), QColor(Qt::white)); // transparent in the picture
        QCOMPARE(shot.pixelColor(6, 6), QColor(Qt::white)); // beyond the picture

        image.setStretch(true);
        shot = onWhite(image);
        // Stretching 4 x 4 into 8 x 8 doubles each quarter to 4 x 4, so (3,3) is red, (6,1) green
        // and (1,6) blue, while (6,6) lies in the transparent quarter.
        QCOMPARE(shot.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(6, 1), QColor(Qt::green));
        QCOMPARE(shot.pixelColor(1, 6), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(6, 6), QColor(Qt::white));

        image.setAutoSize(true);
        // Turning auto size on resizes the widget to the current picture at once, not only when
        // the next picture is set.
        QCOMPARE(image.size(), QSize(4, 4));
        image.setPicture(QImage(32, 32, QImage::Format_ARGB32));
        QCOMPARE(image.size(), QSize(32, 32));
        image.clearPicture();
        QVERIFY(image.picture().isNull());
        // Clearing the picture keeps the last auto size and draws nothing, so the parent's white
        // shows through.
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(onWhite(image).pixelColor(5, 5), QColor(Qt::white));
    }

    void panelIsARaisedPanel()
    {
        tpanel_kelv panel;
        QCOMPARE(panel.frameShape(), QFrame::Panel);
        QCOMPARE(panel.frameShadow(), QFrame::Raised);
        QCOMPARE(panel.lineWidth(), 1);
        panel.resize(20, 10);
        const QImage shot = panel.grab().toImage();
        // Light at the top left, dark at the bottom right, face inside.
        QVERIFY(shot.pixelColor(0, 5).lightness() > shot.pixelColor(19, 5).lightness());
        QVERIFY(shot.pixelColor(10, 0).lightness() > shot.pixelColor(10, 9).lightness());
        QCOMPARE(shot.pixelColor(10, 5), panel.palette().color(QPalette::Window));
    }
};

KV_TEST(TestKelv1Image)
#include "tst_kelv1image.moc"
