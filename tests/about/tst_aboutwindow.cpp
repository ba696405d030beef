// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "about/aboutwindow.h"
#include "controls/faces.h"
#include "core/palette.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace kv;

namespace {

// Reads the text colour from the label's own palette, which is where the hover test expects the
// window to put it.
QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// Sends an enter event straight to the widget at its local point 2,2, with the global point mapped
// from it, so no real cursor has to move.
void enter(QWidget* widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(widget, &event);
}

// A bare Leave event carries no position, and none is needed.
void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// The offscreen platform cannot shape windows and says so at every show; the
// mask is tested as a region.
QtMessageHandler previousHandler = nullptr;
// Passes every message on to the handler that was installed before, except those that start with
// the offscreen plugin's refusal text. Other warnings therefore still appear.
void dropMaskWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(QStringLiteral("This plugin does not support")))
        previousHandler(type, context, text);
}

// Restores the application icon that a test changes.
struct IconGuard {
    // The icon is captured when the guard is built, so the guard must come before the test changes
    // the icon. The destructor restores it even when a failed QCOMPARE returns early.
    QIcon saved = QApplication::windowIcon();
    ~IconGuard() { QApplication::setWindowIcon(saved); }
};

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The filter is installed once for the whole test case and removed in cleanupTestCase, so
    // later test cases log as usual.
    void initTestCase() { previousHandler = qInstallMessageHandler(dropMaskWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    // The window is 248×166, and the bounds of its mask fill it exactly. Points near the middle of
    // each edge are inside, while the four corners and 20,15 near the top-left curve are outside,
    // which is what an oval gives and a rectangle does not.
    void ovalWithoutFrame()
    {
        TForm2 form;
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.size(), QSize(248, 166));
        const QRegion mask = form.mask();
        QCOMPARE(mask.boundingRect(), QRect(0, 0, 248, 166));
        // The centre, then one pixel in from the middle of the top, left, right and bottom edges.
        for (const QPoint& inside :
             {QPoint(124, 83), QPoint(124, 1), QPoint(1, 83), QPoint(246, 83), QPoint(124, 164)})
            QVERIFY2(mask.contains(inside),
                     qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        for (const QPoint& outside :
             {QPoint(0, 0), QPoint(247, 0), QPoint(0, 165), QPoint(247, 165), QPoint(20, 15)})
            QVERIFY(!mask.contains(outside));
    }

    // Across the middle row, x 0 shows the clInfoBk rim, x 1 the black outline and x 10 the white
    // fill. At the bottom centre, y 163 is outline and the last row, y 165, is rim again.
    void whiteOvalBlackOutlineWindowColourRim()
    {
        TForm2 form;
        form.show();
        const QImage shot = form.grab().toImage();
        // Left end of the middle row: rim, outline, white inside.
        QCOMPARE(shot.pixelColor(0, 83), clInfoBk);
        QCOMPARE(shot.pixelColor(1, 83), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(10, 83), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(124, 163), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(124, 165), clInfoBk);
    }

    // The window shows only its mask: an outline pixel outside it is a gap.
    void outlineLiesInsideTheMask()
    {
        TForm2 form;
        form.show();
        // Children are hidden so that their pixels cannot count as outline or oval. Hiding the
        // direct children also hides everything inside them.
        for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->hide();
        const QImage shot = form.grab().toImage();
        QRegion outline;
        QRegion oval;
        // Every pixel is scanned. Black pixels form the outline, and any pixel that is not the rim
        // colour belongs to the painted oval.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c == QColor(Qt::black))
                    outline += QRect(x, y, 1, 1);
                if (c != clInfoBk)
                    oval += QRect(x, y, 1, 1);
            }
        // Guards against an empty pass: with no outline at all, the gap region would also be
        // empty. The outline must span more than 240 of the 248 columns.
        QVERIFY(outline.boundingRect().width() > 240);
        // Subtracting the mask leaves the outline pixels that the screen would cut off. The
        // message gives their rectangle count and the top-left of their bounds.
        const QRegion gaps = outline - form.mask();
        QVERIFY2(gaps.isEmpty(), qPrintable(QStringLiteral("%1 outline pixels outside, at %2,%3")
                                                .arg(gaps.rectCount())
                                                .arg(gaps.boundingRect().x())
                                                .arg(gaps.boundingRect().y())));
        // The same must hold for every painted pixel of the oval, not only for the outline.
        QVERIFY((oval - form.mask()).isEmpty());
    }

    // Where a mask does not shape a window (Wayland) the oval is what is
    // painted on a transparent window, at any scale, and the mask stays as the
    // input region; elsewhere the window is as it always was.
    void paintedShapeWhereMasksDoNotShape_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void paintedShapeWhereMasksDoNotShape()
    {
        // The second constructor argument chooses the painted shape. The classic form keeps an
        // opaque, auto-filled background.
        QFETCH(qreal, ratio);
        TForm2 classic(nullptr, false);
        QVERIFY(!classic.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(classic.autoFillBackground());
        // Offscreen, shapeNeedsPainting is false, so the painted form exists here only because the
        // test asks for it.
        QVERIFY(!TForm2::shapeNeedsPainting()); // offscreen shapes by masks

        TForm2 form(nullptr, true);
        QVERIFY(form.paintedShape());
        QVERIFY(form.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        // Both forms carry the same mask, so the painted form still limits input to the oval.
        QCOMPARE(form.mask(), classic.mask());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The test waits for exposure so that a native window exists before its mask is read.
        QCOMPARE(form.windowHandle()->mask(), form.mask()); // the input region

        // The image is the logical size times the ratio, for example 372×249 at 1.5. It starts
        // transparent, so any pixel that is not painted keeps alpha 0.
        QImage shot(QSize(248, 166) * ratio, QImage::Format_ARGB32_Premultiplied);
        shot.setDevicePixelRatio(ratio);
        shot.fill(Qt::transparent);
        form.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        const auto at = [&](int x, int y) {
            // Reads the centre of the device-pixel block of a logical point. At ratio 1.5, the
            // logical point 10,83 reads device pixel int(15.75), int(125.25) = 15,125.
            return shot.pixelColor(int(x * ratio + ratio / 2), int(y * ratio + ratio / 2));
        };
        // The corner and curve points used in the mask test must stay fully transparent in the
        // painted shape.
        for (const QPoint& corner :
             {QPoint(0, 0), QPoint(247, 0), QPoint(0, 165), QPoint(247, 165), QPoint(20, 15)})
            QCOMPARE(at(corner.x(), corner.y()).alpha(), 0);
        QCOMPARE(at(0, 83), clInfoBk);
        QCOMPARE(at(10, 83), QColor(Qt::white));
        // Nothing painted outside the oval, which is all that takes clicks.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qAlpha(shot.pixel(x, y)) != 0)
                    QVERIFY2(form.mask().contains(QPoint(int(x / ratio), int(y / ratio))),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    void creditTexts()
    {
        TForm2 form;
        // The credit label holds three lines joined by newlines.
        const QStringList lines = form.findChild<QLabel*>("Label1")->text().split('\n');
        QCOMPARE(lines.size(), 3);
        // Each line begins with blanks that centre it under the others.
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(' ') && !line.trimmed().isEmpty(), qPrintable(line));
        QVERIFY(lines[1].trimmed().startsWith(QStringLiteral("Программист")));
        // The version macro is a string literal, joined onto the title at compile time.
        QVERIFY(lines[2].trimmed().startsWith(QStringLiteral("КВЕНТАЛЬ  " KVENTAL_VERSION)));
        const QFontMetrics metrics(form.findChild<QLabel*>("Label1")->font());
        // centre is the pixel middle of a line's text: the width of its leading blanks plus half
        // the width of the rest. A line counts as centred when its middle lies within 12 pixels of
        // the second line's.
        const auto centre = [&](const QString& line) {
            // The size difference is a qsizetype, so it is cast down to the int that QString::left
            // takes.
            const int blanks = static_cast<int>(line.size() - line.trimmed().size());
            return metrics.horizontalAdvance(line.left(blanks)) +
                   metrics.horizontalAdvance(line.trimmed()) / 2;
        };
        for (const QString& line : lines)
            QVERIFY2(std::abs(centre(line) - centre(lines[1])) <= 12, qPrintable(line));
        QCOMPARE(form.findChild<QLabel*>("Label2")->text(),
                 QStringLiteral(" kvental@example.org "));
        QCOMPARE(form.findChild<QLabel*>("Label4")->text(), QStringLiteral("kvental.example.org"));
        // Label3 exists but stays hidden.
        QVERIFY(form.findChild<QLabel*>("Label3")->isHidden());
    }

    // Both links start red and bold with a pointing hand. Entering one turns only that link blue,
    // and leaving it turns it red again, so each label follows its own hover state.
    void linksTurnBlueWhileHovered()
    {
        TForm2 form;
        form.show();
        auto* mail = form.findChild<QLabel*>("Label2");
        auto* web = form.findChild<QLabel*>("Label4");
        for (QLabel* link : {mail, web}) {
            QCOMPARE(textColour(link), QColor(Qt::red));
            QVERIFY(link->font().bold());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        }
        enter(mail);
        QCOMPARE(textColour(mail), QColor(Qt::blue));
        QCOMPARE(textColour(web), QColor(Qt::red));
        // Mail is left before web is entered, so the next checks see mail back to red while web
        // turns blue.
        leave(mail);
        enter(web);
        QCOMPARE(textColour(mail), QColor(Qt::red));
        QCOMPARE(textColour(web), QColor(Qt::blue));
        leave(web);
        QCOMPARE(textColour(web), QColor(Qt::red));
    }

    void linksOpenMailAndWeb()
    {
        TForm2 form;
        form.show();
        // The opener is replaced by one that records the URLs and reports success, so no outside
        // program starts.
        QList<QUrl> opened;
        form.setUrlOpener([&](const QUrl& url) {
            opened << url;
            return true;
        });
        QTest::mouseClick(form.findChild<QLabel*>("Label2"), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QLabel*>("Label4"), Qt::LeftButton);
        // A right click opens nothing, so only the two left clicks appear in the list, in click
        // order.
        QTest::mouseClick(form.findChild<QLabel*>("Label2"), Qt::RightButton);
        QCOMPARE(opened, (QList<QUrl>{QUrl("mailto:kvental@example.org"),
                                      QUrl("https://kvental.example.org")}));
        // The window stays open.
        QVERIFY(form.isVisible());
        // mailLink drops blanks inside the address as well as at its ends.
        QCOMPARE(mailLink(QStringLiteral(" a b@example.org ")), QUrl("mailto:ab@example.org"));
    }

    void pictureFollowsTheApplicationIcon()
    {
        IconGuard guard;
        // The guard restores the icon that this test replaces twice.
        QApplication::setWindowIcon(QIcon(facePixmap(2)));
        TForm2 form;
        auto* picture = form.findChild<QLabel*>("Image1");
        // The picture starts out as the icon that was set before the window was made.
        QCOMPARE(picture->pixmap().toImage(), facePixmap(2).toImage());
        auto* timer = form.findChild<QTimer*>("Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 700);
        // The picture follows a 700 ms timer, not the icon change itself. Right after the change
        // it still shows the old face, and the new face must appear within 3 s.
        QApplication::setWindowIcon(QIcon(facePixmap(4)));
        QCOMPARE(picture->pixmap().toImage(), facePixmap(2).toImage());
        QTRY_COMPARE_WITH_TIMEOUT(picture->pixmap().toImage(), facePixmap(4).toImage(), 3000);
    }

    void closeButtonCloses()
    {
        TForm2 form;
        form.show();
        auto* close = form.findChild<QToolButton*>("SpeedButton1");
        QCOMPARE(close->text(), QStringLiteral("X"));
        // The button sits near the horizontal middle of the oval, with its centre at 112 + 20/2 =
        // 122 of 248.
        QCOMPARE(close->geometry(), QRect(112, 132, 20, 18));
        QTest::mouseClick(close, Qt::LeftButton);
        // Clicking hides the window.
        QVERIFY(!form.isVisible());
    }

    // Saves a picture of the window for the gallery, with the application icon set so the real
    // face shows.
    void gallery()
    {
        IconGuard guard;
        QApplication::setWindowIcon(appIcon());
        TForm2 form;
        form.show();
        // What the screen shows: the grab with everything outside the oval cut away.
        const QImage shot = form.grab().toImage();
        // ARGB32 keeps an alpha channel, so the parts cut away outside the mask stay transparent
        // in the saved file.
        QImage shaped(shot.size(), QImage::Format_ARGB32);
        shaped.fill(Qt::transparent);
        {
            // The painter's scope closes before the image is saved, so all drawing has finished by
            // then.
            QPainter painter(&shaped);
            painter.setClipRegion(form.mask());
            painter.drawImage(0, 0, shot);
        }
        QVERIFY(kvtest::saveToGallery(shaped, QStringLiteral("about.png")));
    }
};

KV_TEST(TestAboutWindow)
#include "tst_aboutwindow.moc"
