// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "imagetools.h"

#include "controls/ellipsebutton.h"
#include "controls/pixelellipse.h"
#include "core/palette.h"

#include <QAccessible>
#include <QAction>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace kv;

namespace {

using Look = TzelEllipseButton::Look;

// Sends one synthetic mouse event straight to the widget, bypassing the window system and any
// mask. The global position is mapped from the local one so handlers that read either agree. The
// held-buttons state is empty on a release and holds the pressed button otherwise, as Qt reports a
// real release after the button has gone up.
void sendMouse(QWidget* w, QEvent::Type type, const QPoint& pos,
               Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF global = w->mapToGlobal(QPointF(pos));
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(pos), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Press then release at two positions, possibly different, so tests can model dragging off the
// button before letting go.
void click(QWidget* w, const QPoint& press, const QPoint& release,
           Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, press, button);
    sendMouse(w, QEvent::MouseButtonRelease, release, button);
}

// Compares only the low 24 bits (red, green, blue), so a grabbed pixel's alpha byte, which may be
// 0xFF or something else depending on the image format, never decides the result.
bool sameColor(QRgb pixel, const QColor& color)
{
    return (pixel & 0xFFFFFF) == (color.rgb() & 0xFFFFFF);
}

// Bounding box of the caption's ink (pure blue text on a grey face).
QRect inkBox(const QImage& image)
{
    // Starts as a null rectangle; OR-ing each one-pixel rectangle into it grows it to the union,
    // and it stays empty if no pixel qualifies.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Ink is any pixel whose blue exceeds its red by more than 60. Pure blue (0, 0, 255)
            // gives 255 and a grey face (192, 192, 192) gives 0, while anti-aliased edge pixels
            // count only once they are bluish enough.
            if (c.blue() - c.red() > 60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// What a user sees: the button clipped to its oval on the window's face.
QImage onScreen(TzelEllipseButton& button)
{
    // The image starts as the window's face colour, so pixels outside the oval show that face
    // rather than whatever the button painted in its corners.
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(clBtnFace);
    QPainter p(&image);
    // Clipping to the widget mask reproduces what the window system shows: only the oval region of
    // the grabbed picture reaches the screen.
    p.setClipRegion(button.mask());
    p.drawImage(0, 0, button.grab().toImage());
    return image;
}

// A button of the given size on a shown window, so that no resize event is
// pending when a test presses it.
struct Stage {
    // The window owns the button through Qt's parent-child ownership, so destroying the Stage
    // deletes the button too.
    QWidget window;
    TzelEllipseButton* button;

    // The button gets a 10-pixel margin on every side: the window is 20 pixels larger in each
    // direction and the button sits at (10, 10), so pointer moves can leave the button and still
    // land in the window.
    explicit Stage(const QSize& size) : button(new TzelEllipseButton(&window))
    {
        window.resize(size + QSize(20, 20));
        button->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
        // Delivers the posted move, resize and show events now. Otherwise a resize handled later
        // could reset the look a test has just set up by hand.
        QApplication::sendPostedEvents();
    }
};

// Counts paint events reaching the widget it is installed on, so tests can check that one update
// yields exactly one paint and no repaint loop.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event, paint included, continue to the widget, so counting
        // never changes what is drawn.
        return false;
    }
};

// Brings a button into one of its looks as the mouse does.
void showLook(TzelEllipseButton& b, Look look)
{
    // Full needs no event: it is the look of a freshly built, resized button. A press at the
    // centre lands inside the hit circle and gives the pressed look.
    if (look == Look::Pressed)
        sendMouse(&b, QEvent::MouseButtonPress, QPoint(b.width() / 2, b.height() / 2));
    // A leave event alone gives the released look, even with no press before it (enterAndLeave
    // pins this).
    if (look == Look::Released) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);
    }
}

// The button painted into a picture of the given device pixel ratio.
QImage rendered(TzelEllipseButton& b, qreal ratio, const QColor& background = Qt::magenta)
{
    // The picture has the ratio times as many device pixels, rounded up. For example, 57x26 at
    // 1.25 gives 72x33, since 71.25 and 32.5 both round up.
    QImage image(QSize(qCeil(b.width() * ratio), qCeil(b.height() * ratio)), QImage::Format_RGB32);
    // With this ratio set, render() paints in logical coordinates and the paint engine scales to
    // the denser pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    // render() paints only through the widget's mask, so pixels outside the oval keep the
    // background fill. Tests use magenta there to tell untouched pixels from drawn ones.
    b.render(&image);
    // Resetting the ratio to 1 makes size(), pixel() and comparisons work in raw device pixels,
    // and makes two renders at different ratios comparable as plain images.
    image.setDevicePixelRatio(1.0);
    return image;
}

// Fingerprints only the pixel bytes of an RGB32 image, row by row, as a hex MD5 string so it can
// be compared with pinned constants.
QByteArray pixelHash(const QImage& image)
{
    // The hash covers width * 4 bytes per row, exactly one 32-bit pixel per column, so any bytes
    // past the last pixel of a scan line never enter it.
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    image.width() * 4));
    return hash.result().toHex();
}

} // namespace

// Each private slot is run by Qt Test as a test function. A slot named X_data supplies rows that
// QFETCH reads in X, which runs once per row.
class TestEllipseButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A default-constructed button is 50x50 with the button-face colour, no caption, tab-only
    // focus and the full look, and its mask is already the oval for that size without any resize
    // event.
    void defaults()
    {
        TzelEllipseButton b;
        QCOMPARE(b.size(), QSize(50, 50));
        QCOMPARE(b.color(), clBtnFace);
        QVERIFY(b.caption().isEmpty());
        QCOMPARE(b.focusPolicy(), Qt::TabFocus);
        QCOMPARE(b.look(), Look::Full);
        QCOMPARE(b.mask(), TzelEllipseButton::ovalRegion(QSize(50, 50)));
    }

    // Rows pin the hit circle's edge by distance from the centre. For 57x26 the centre is (28,
    // 13): (55, 13) lies 27 away and is inside, (56, 13) lies 28 away and is outside.
    void hitCircle_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        const QSize wide(57, 26);
        QTest::newRow("57x26 centre") << wide << QPoint(28, 13) << true;
        QTest::newRow("57x26 right at radius 27") << wide << QPoint(55, 13) << true;
        QTest::newRow("57x26 right at 28") << wide << QPoint(56, 13) << false;
        QTest::newRow("57x26 left at 27") << wide << QPoint(1, 13) << true;
        QTest::newRow("57x26 left at 28") << wide << QPoint(0, 13) << false;
        // The circle is not clipped to the widget: for 57x26, (28, -14) lies 27 above the centre,
        // outside the rectangle, yet still counts as a hit.
        QTest::newRow("57x26 above the top edge") << wide << QPoint(28, -14) << true;
        QTest::newRow("57x26 corner") << wide << QPoint(0, 0) << false;
        // Diagonal checks from centre (28, 13): (47, 32) is 19 and 19 away, about 26.9, so inside;
        // (48, 32) is 20 and 19 away, about 27.6, so outside.
        QTest::newRow("57x26 diagonal 26.9") << wide << QPoint(47, 32) << true;
        QTest::newRow("57x26 diagonal 27.6") << wide << QPoint(48, 32) << false;
        // For 25x24 the centre is (12, 12). Distance 11 is inside and 12 outside, both
        // horizontally and vertically. On the diagonal (20, 20) is about 11.3 away, inside, and
        // (20, 21) is about 12.04 away, outside.
        const QSize small(25, 24);
        QTest::newRow("25x24 centre") << small << QPoint(12, 12) << true;
        QTest::newRow("25x24 right at 11") << small << QPoint(23, 12) << true;
        QTest::newRow("25x24 right edge at 12") << small << QPoint(24, 12) << false;
        QTest::newRow("25x24 top at 11") << small << QPoint(12, 1) << true;
        QTest::newRow("25x24 top edge at 12") << small << QPoint(12, 0) << false;
        QTest::newRow("25x24 diagonal 11.3") << small << QPoint(20, 20) << true;
        QTest::newRow("25x24 diagonal 12.04") << small << QPoint(20, 21) << false;
        // A 1x1 widget must report no hit even at its only pixel.
        QTest::newRow("tiny has no circle") << QSize(1, 1) << QPoint(0, 0) << false;
    }
    void hitCircle()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        // The static form, taking a size, and the member form, using the widget's own size, must
        // agree for every row.
        QCOMPARE(TzelEllipseButton::hitCircle(size, point), inside);
        TzelEllipseButton b;
        b.resize(size);
        QCOMPARE(b.hitCircle(point), inside);
    }

    // Every row presses at a point, releases at another and pins the click count and the look
    // afterwards for a 57x26 button.
    void mouseClicks_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("look");
        const int left = Qt::LeftButton;
        QTest::newRow("centre to centre")
            << QPoint(28, 13) << QPoint(28, 13) << left << 1 << int(Look::Released);
        // Releasing at x = 57, one past the right edge, gives no click, and the look stays pressed
        // because this synthetic release is no leave.
        QTest::newRow("release outside the rectangle")
            << QPoint(28, 13) << QPoint(57, 13) << left << 0 << int(Look::Pressed);
        // Releasing at y = 26, one below the bottom, gives no click and leaves the released look.
        QTest::newRow("release below the rectangle")
            << QPoint(28, 13) << QPoint(28, 26) << left << 0 << int(Look::Released);
        // (56, 25) is outside the oval but inside the rectangle, so the release still clicks, and
        // the look stays pressed.
        QTest::newRow("release in a corner outside the oval")
            << QPoint(28, 13) << QPoint(56, 25) << left << 1 << int(Look::Pressed);
        // (0, 13) is 28 from the centre, outside the hit circle. The press still arms a click that
        // fires on release, but the look stays full because no pressed picture was drawn.
        QTest::newRow("press on the rim outside the hit circle")
            << QPoint(0, 13) << QPoint(0, 13) << left << 1 << int(Look::Full);
        // A press at the corner (0, 0), outside the oval, arms no click even though the release
        // comes back to the centre.
        QTest::newRow("press outside the oval")
            << QPoint(0, 0) << QPoint(28, 13) << left << 0 << int(Look::Released);
        // The right button draws the pressed and then the released look, but only the left button
        // emits clicked.
        QTest::newRow("right button draws but does not click")
            << QPoint(28, 13) << QPoint(28, 13) << int(Qt::RightButton) << 0 << int(Look::Released);
    }
    void mouseClicks()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, button);
        QFETCH(int, clicks);
        QFETCH(int, look);
        TzelEllipseButton b;
        b.resize(57, 26);
        QSignalSpy spy(&b, &QAbstractButton::clicked);
        // The int column is cast back to the mouse-button enum. Data rows store it as an int so
        // QTest needs no extra metatype registration.
        sendMouse(&b, QEvent::MouseButtonPress, press, Qt::MouseButton(button));
        sendMouse(&b, QEvent::MouseButtonRelease, release, Qt::MouseButton(button));
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(int(b.look()), look);
    }

    // (0, 13) is on the rim, 28 from the centre, so the press keeps the full look. (5, 13) is 23
    // away, inside the circle, so it draws the pressed look.
    void pressLookOnlyInsideHitCircle()
    {
        TzelEllipseButton b;
        b.resize(57, 26);
        sendMouse(&b, QEvent::MouseButtonPress, QPoint(0, 13));
        QCOMPARE(b.look(), Look::Full);
        sendMouse(&b, QEvent::MouseButtonRelease, QPoint(0, 13));
        sendMouse(&b, QEvent::MouseButtonPress, QPoint(5, 13));
        QCOMPARE(b.look(), Look::Pressed);
    }

    // The first press and release click once. The double-click event that follows re-enters the
    // pressed look, but its release must not add a second click.
    void doubleClickRaisesOneClick()
    {
        TzelEllipseButton b;
        b.resize(57, 26);
        QSignalSpy spy(&b, &QAbstractButton::clicked);
        const QPoint c(28, 13);
        sendMouse(&b, QEvent::MouseButtonPress, c);
        sendMouse(&b, QEvent::MouseButtonRelease, c);
        sendMouse(&b, QEvent::MouseButtonDblClick, c);
        QCOMPARE(b.look(), Look::Pressed);
        sendMouse(&b, QEvent::MouseButtonRelease, c);
        QCOMPARE(spy.count(), 1);
    }

    // The clicked signal fires while the look is still pressed; the released look is set only
    // after the handlers return.
    void clickRunsBeforeReleasedLook()
    {
        TzelEllipseButton b;
        b.resize(57, 26);
        Look seen = Look::Full;
        // The lambda captures by reference to read the look during the signal emission itself.
        connect(&b, &QAbstractButton::clicked, this, [&] { seen = b.look(); });
        click(&b, QPoint(28, 13), QPoint(28, 13));
        QCOMPARE(seen, Look::Pressed);
        QCOMPARE(b.look(), Look::Released);
    }

    // A clicked handler may delete the button. The release handling must then touch nothing of the
    // deleted object, or this test would crash instead of finishing.
    void clickMayDeleteTheButton()
    {
        auto* b = new TzelEllipseButton;
        b->resize(57, 26);
        connect(b, &QAbstractButton::clicked, b, [b] { delete b; });
        // QPointer becomes null when the QObject it watches is destroyed, which is how the test
        // confirms the deletion happened.
        QPointer<TzelEllipseButton> guard(b);
        click(b, QPoint(28, 13), QPoint(28, 13));
        QVERIFY(guard.isNull());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        QTest::newRow("A") << int(Qt::Key_A) << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
    }
    // Return, Enter and Space click, other keys do not. The button is put in a shown, active
    // window with strong focus because key events only make sense on a focused widget.
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, clicks);
        QWidget window;
        auto* b = new TzelEllipseButton(&window);
        b->setFocusPolicy(Qt::StrongFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        b->setFocus();
        QVERIFY(b->hasFocus());
        QSignalSpy spy(b, &QAbstractButton::clicked);
        // Only the key press is sent first, to show the click comes on release and not on press.
        QTest::keyPress(b, Qt::Key(key));
        QCOMPARE(spy.count(), 0); // the click waits for the release
        QTest::keyRelease(b, Qt::Key(key));
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(b->look(), Look::Full); // keys draw nothing
    }

    // A key release flagged as auto-repeat, here with no press before it, must not produce a
    // click.
    void autoRepeatedReleaseDoesNotClick()
    {
        TzelEllipseButton b;
        QSignalSpy spy(&b, &QAbstractButton::clicked);
        // The final argument true marks the event as auto-repeated.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(&b, &repeat);
        QCOMPARE(spy.count(), 0);
    }

    // A disabled button ignores mouse and keyboard, keeps the full look and paints exactly the
    // same pixels as when enabled, with no greyed caption.
    void disabledTakesNoInputAndLooksTheSame()
    {
        TzelEllipseButton b;
        b.resize(57, 26);
        b.setCaption(QStringLiteral("Печать"));
        const QImage enabled = b.grab().toImage();
        b.setEnabled(false);
        QSignalSpy spy(&b, &QAbstractButton::clicked);
        click(&b, QPoint(28, 13), QPoint(28, 13));
        QTest::keyClick(&b, Qt::Key_Space);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(b.look(), Look::Full);
        // The grab taken while disabled must match the enabled picture bit for bit.
        QCOMPARE(b.grab().toImage(), enabled);
    }

    // Entering emits mouseEntered but draws nothing. Leaving emits mouseLeft and switches to the
    // released look even if there was no press.
    void enterAndLeave()
    {
        TzelEllipseButton b;
        QSignalSpy entered(&b, &TzelEllipseButton::mouseEntered);
        QSignalSpy left(&b, &TzelEllipseButton::mouseLeft);
        // Local, scene and global positions are all (5, 5); the button reads none of them for this
        // check.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(b.look(), Look::Full); // entering draws nothing
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);
        QCOMPARE(left.count(), 1);
        QCOMPARE(b.look(), Look::Released); // even without a press
        QCOMPARE(entered.count(), 1);
    }

    // Real pointer input through the window: while the button is held the
    // window system grabs the mouse and sends no leave of its own.
    void leavingTheOvalWhileHeld_data()
    {
        QTest::addColumn<QPoint>("outside"); // in the button, outside the oval
        QTest::addColumn<int>("clicks");
        QTest::newRow("corner inside the rectangle") << QPoint(1, 1) << 1;
        QTest::newRow("right of the button") << QPoint(60, 13) << 0;
        QTest::newRow("below the button") << QPoint(28, 30) << 0;
    }
    // Uses real window-level input through QTest on the QWindow, so grabs and enter and leave come
    // from Qt's own dispatch. Leaving the oval while held must emit mouseLeft and draw the
    // released look, and returning must emit mouseEntered again.
    void leavingTheOvalWhileHeld()
    {
        QFETCH(QPoint, outside);
        QFETCH(int, clicks);
        Stage stage(QSize(57, 26));
        TzelEllipseButton& b = *stage.button;
        QWindow* window = stage.window.windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // b.pos() is (10, 10) inside the Stage window, so adding it turns button coordinates into
        // window coordinates.
        const QPoint offset = b.pos();
        QSignalSpy entered(&b, &TzelEllipseButton::mouseEntered);
        QSignalSpy left(&b, &TzelEllipseButton::mouseLeft);
        QSignalSpy clicked(&b, &QAbstractButton::clicked);

        // QTRY_COMPARE polls while processing events, since the enter produced by a synthetic move
        // can arrive after the call returns.
        QTest::mouseMove(window, offset + QPoint(28, 13));
        QTRY_COMPARE(entered.count(), 1);
        QTest::mousePress(window, Qt::LeftButton, {}, offset + QPoint(28, 13));
        QCOMPARE(b.look(), Look::Pressed);
        // A small move within the oval, from (28, 13) to (30, 14), must neither leave nor change
        // the pressed look.
        QTest::mouseMove(window, offset + QPoint(30, 14));
        QCOMPARE(b.look(), Look::Pressed);
        QCOMPARE(left.count(), 0);

        // With the mouse grabbed, leaving the oval is detected by the button itself: the pixel is
        // outside the oval and, for the corner row, even still inside the widget rectangle.
        QTest::mouseMove(window, offset + outside);
        QCOMPARE(b.look(), Look::Released);
        QCOMPARE(left.count(), 1);
        // Back on the oval and out again, still held.
        QTest::mouseMove(window, offset + QPoint(28, 13));
        QCOMPARE(entered.count(), 2);
        // Coming back while still held emits mouseEntered again but does not restore the pressed
        // picture; the released look stays.
        QCOMPARE(b.look(), Look::Released);
        QTest::mouseMove(window, offset + outside);
        QCOMPARE(left.count(), 2);

        // The release clicks only when it lands inside the widget rectangle: the corner (1, 1)
        // clicks, while points right of or below the button do not.
        QTest::mouseRelease(window, Qt::LeftButton, {}, offset + outside);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(b.look(), Look::Released);
        // Lets the leave that the window system sends after the grab ends arrive. The button must
        // not emit mouseLeft a second time for it.
        QCoreApplication::processEvents();
        QCOMPARE(left.count(), 2); // the leave after the release is not a second one
        QCOMPARE(entered.count(), 2);
    }

    // Without a held button, moving from the centre to the corner (1, 1), still inside the widget
    // rectangle but outside the oval, must still count as leaving.
    void leavingTheOvalWithoutAButton()
    {
        Stage stage(QSize(57, 26));
        TzelEllipseButton& b = *stage.button;
        QWindow* window = stage.window.windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy left(&b, &TzelEllipseButton::mouseLeft);
        QTest::mouseMove(window, b.pos() + QPoint(28, 13));
        QCOMPARE(b.look(), Look::Full);
        QTest::mouseMove(window, b.pos() + QPoint(1, 1)); // the corner beside the oval
        QTRY_COMPARE(left.count(), 1);
        QCOMPARE(b.look(), Look::Released);
    }

    // Any setter, even one given its current value, puts the button back into the full look and
    // repaints it exactly as before the press.
    void settersRepaintTheFullLook()
    {
        QWidget window;
        auto* b = new TzelEllipseButton(&window);
        b->setGeometry(0, 0, 57, 26);
        b->setCaption(QStringLiteral("Печать"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage full = b->grab().toImage();
        sendMouse(b, QEvent::MouseButtonPress, QPoint(28, 13));
        QCOMPARE(b->look(), Look::Pressed);
        QVERIFY(b->grab().toImage() != full);
        // Setting the colour to its own value is enough to reset the look to full.
        b->setColor(b->color());
        QCOMPARE(b->look(), Look::Full);
        QCOMPARE(b->grab().toImage(), full);
        sendMouse(b, QEvent::MouseButtonPress, QPoint(28, 13));
        b->setCaption(b->caption());
        QCOMPARE(b->look(), Look::Full);
        sendMouse(b, QEvent::MouseButtonPress, QPoint(28, 13));
        // Resizing to a new size also resets the look to full.
        b->resize(60, 30);
        QCOMPARE(b->look(), Look::Full);
        // A repaint of an unchanged size keeps the look that the mouse chose.
        sendMouse(b, QEvent::MouseButtonPress, QPoint(28, 13));
        // Resizing to the size the button already has is not a change, so the pressed look chosen
        // by the mouse survives the repaint that follows.
        b->resize(60, 30);
        PaintCounter counter;
        b->installEventFilter(&counter);
        b->update();
        // Waits until at least one paint has run, so the look is checked after painting, not just
        // after scheduling.
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(b->look(), Look::Pressed);
    }

    // Linking an action copies its tooltip but keeps the button's own caption. A click triggers
    // the action, the action's enabled state drives the button's, and unlinking with nullptr stops
    // triggering.
    void actionLink()
    {
        QAction action(QStringLiteral("Печать"));
        action.setToolTip(QStringLiteral("Предпросмотр перед печатью"));
        TzelEllipseButton b;
        b.resize(57, 26);
        b.setCaption(QStringLiteral("Печ."));
        b.setAction(&action);
        QCOMPARE(b.toolTip(), QStringLiteral("Предпросмотр перед печатью"));
        QCOMPARE(b.caption(), QStringLiteral("Печ."));

        QSignalSpy triggered(&action, &QAction::triggered);
        QSignalSpy clicked(&b, &QAbstractButton::clicked);
        click(&b, QPoint(28, 13), QPoint(28, 13));
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(clicked.count(), 1);

        // Disabling the action disables the button, so a click while it is disabled leaves the
        // trigger count at 1.
        action.setEnabled(false);
        QVERIFY(!b.isEnabled());
        click(&b, QPoint(28, 13), QPoint(28, 13));
        QCOMPARE(triggered.count(), 1);
        action.setEnabled(true);
        QVERIFY(b.isEnabled());

        // Later changes to the action's text do not reach the caption or the inherited text;
        // tooltip changes do.
        action.setText(QStringLiteral("Другое"));
        action.setToolTip(QStringLiteral("Подсказка"));
        QCOMPARE(b.toolTip(), QStringLiteral("Подсказка"));
        QCOMPARE(b.caption(), QStringLiteral("Печ."));
        QCOMPARE(b.text(), QStringLiteral("Печ."));

        b.setAction(nullptr);
        click(&b, QPoint(28, 13), QPoint(28, 13));
        QCOMPARE(triggered.count(), 1);
    }

    // The action's visibility drives the button's, and deleting the action clears the link
    // automatically.
    void actionVisibilityAndLifetime()
    {
        QWidget window;
        auto* b = new TzelEllipseButton(&window);
        auto* action = new QAction(QStringLiteral("О программе"));
        b->setAction(action);
        window.show();
        QVERIFY(b->isVisible());
        action->setVisible(false);
        QVERIFY(!b->isVisible());
        action->setVisible(true);
        QVERIFY(b->isVisible());
        delete action;
        QCOMPARE(b->action(), nullptr);
        // (25, 25) is the centre of the default 50x50 button. Clicking there after the action was
        // deleted must not trigger through a dangling pointer.
        click(b, QPoint(25, 25), QPoint(25, 25)); // no dangling action
    }

    // The accessibility layer reports a button role named by the caption, and its press action
    // goes through the same click path that triggers the linked action.
    void accessibleByCaption()
    {
        TzelEllipseButton b;
        b.setCaption(QStringLiteral("Прогноз"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&b);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Прогноз"));
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        QAction linked;
        b.setAction(&linked);
        QSignalSpy triggered(&linked, &QAction::triggered);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_COMPARE waits in case the accessible press is delivered through the event loop
        // rather than at once.
        QTRY_COMPARE(triggered.count(), 1);
    }

    // The mask is replaced immediately when the geometry changes, not during painting, and one
    // update produces exactly one paint.
    void maskFollowsSizeWithoutPaintLoop()
    {
        QWidget window;
        window.resize(200, 100);
        auto* b = new TzelEllipseButton(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        b->setGeometry(10, 10, 57, 26);
        QCOMPARE(b->mask(), TzelEllipseButton::ovalRegion(QSize(57, 26)));
        // For 57x26, the middles of the top (28, 0), bottom (28, 25) and left (0, 13) edges are in
        // the oval; the corners (0, 0) and (56, 25) are not.
        QVERIFY(b->mask().contains(QPoint(28, 0)));
        QVERIFY(b->mask().contains(QPoint(28, 25)));
        QVERIFY(b->mask().contains(QPoint(0, 13)));
        QVERIFY(!b->mask().contains(QPoint(0, 0)));
        QVERIFY(!b->mask().contains(QPoint(56, 25)));

        PaintCounter counter;
        b->installEventFilter(&counter);
        QVERIFY(kvtest::handlePostedEvents()); // the repaints of the new geometry
        // Resetting the count after the geometry repaints, so only the paints caused by setColor
        // are counted.
        counter.paints = 0;
        b->setColor(Qt::yellow);
        QTRY_COMPARE(counter.paints, 1);
        // One full look, not a paint that asks for the next one.
        QVERIFY(kvtest::handlePostedEvents());
        QCOMPARE(counter.paints, 1);

        // A move without a size change keeps the same oval.
        b->move(30, 30);
        QCOMPARE(b->mask(), TzelEllipseButton::ovalRegion(QSize(57, 26)));
        b->resize(25, 24);
        QCOMPARE(b->mask(), TzelEllipseButton::ovalRegion(QSize(25, 24)));
        QVERIFY(kvtest::handlePostedEvents());
        counter.paints = 0;
        b->update();
        QTRY_COMPARE(counter.paints, 1);
        QVERIFY(kvtest::handlePostedEvents());
        QCOMPARE(counter.paints, 1);
    }

    // Each row pins the colours at four probe points for one look. Column names count from the far
    // edge: for 57x26, H-3 is row 23, H-2 is row 24 and W-3 is column 54.
    void looksPixelByPixel_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<QColor>("top1");     // just inside the outline at the top
        QTest::addColumn<QColor>("bottomH3"); // the outline at the bottom
        QTest::addColumn<QColor>("bottomH2"); // the outer arc at the bottom
        QTest::addColumn<QColor>("rightW3");  // the outline at the right
        // Full look: white highlight just inside the top, button shadow on the inner lower and
        // right rim, black on the outer bottom arc.
        QTest::newRow("full") << int(Look::Full) << QColor(Qt::white) << clBtnShadow
                              << QColor(Qt::black) << clBtnShadow;
        // Pressed look: the bevel is inverted, black along the inner top and rim and white on the
        // outer bottom arc.
        QTest::newRow("pressed") << int(Look::Pressed) << QColor(Qt::black) << QColor(Qt::black)
                                 << QColor(Qt::white) << QColor(Qt::black);
        // Released look: white at the top as in full, but black where full draws the button
        // shadow.
        QTest::newRow("released") << int(Look::Released) << QColor(Qt::white) << QColor(Qt::black)
                                  << QColor(Qt::black) << QColor(Qt::black);
    }
    void looksPixelByPixel()
    {
        QFETCH(int, look);
        QFETCH(QColor, top1);
        QFETCH(QColor, bottomH3);
        QFETCH(QColor, bottomH2);
        QFETCH(QColor, rightW3);
        Stage stage(QSize(57, 26));
        TzelEllipseButton& b = *stage.button;
        // An unusual face colour, easy to tell from white, black and the shadow at every probe.
        const QColor face(0xC0, 0xD0, 0xE0);
        b.setColor(face);
        if (look == int(Look::Pressed))
            sendMouse(&b, QEvent::MouseButtonPress, QPoint(28, 13));
        if (look == int(Look::Released)) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&b, &leave);
        }
        QCOMPARE(int(b.look()), look);
        const QImage img = b.grab().toImage();
        QCOMPARE(img.size(), QSize(57, 26));
        // The ellipse bounded by (0, 0)-(55, 24) is outlined in black.
        QVERIFY(sameColor(img.pixel(27, 0), Qt::black));
        QVERIFY(sameColor(img.pixel(0, 11), Qt::black));
        QVERIFY(sameColor(img.pixel(27, 1), top1));
        QVERIFY(sameColor(img.pixel(1, 11), top1));
        QVERIFY(sameColor(img.pixel(27, 23), bottomH3));
        QVERIFY(sameColor(img.pixel(27, 24), bottomH2));
        QVERIFY(sameColor(img.pixel(54, 11), rightW3));
        // Column 55 (W-2) shares the bottomH2 colour, so the outer right arc matches the outer
        // bottom arc in each look.
        QVERIFY(sameColor(img.pixel(55, 11), bottomH2));
        // The face inside, the background fill outside.
        QVERIFY(sameColor(img.pixel(28, 12), face));
        QVERIFY(sameColor(img.pixel(10, 12), face));
        // (27, 25) and (56, 25) lie outside the outlined ellipse, and the grab shows the face
        // colour there.
        QVERIFY(sameColor(img.pixel(27, 25), face));
        QVERIFY(sameColor(img.pixel(56, 25), face));
        QVERIFY(sameColor(img.pixel(0, 0), face));
    }

    // The window shows only the mask: an outline pixel outside it is a gap.
    void outlineLiesInsideTheMask_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(57, 26), QSize(25, 24), QSize(105, 32), QSize(50, 34),
                                 QSize(50, 50), QSize(200, 20), QSize(7, 30)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    // Every pixel that is not the face colour is treated as outline. The set of such pixels, minus
    // the widget mask, must be empty for every size and look, since any remainder would be drawn
    // but never shown.
    void outlineLiesInsideTheMask()
    {
        QFETCH(QSize, size);
        const QColor face(0xC0, 0xD0, 0xE0);
        for (const Look look : {Look::Full, Look::Pressed, Look::Released}) {
            Stage stage(size);
            TzelEllipseButton& b = *stage.button;
            b.setColor(face);
            if (look == Look::Pressed)
                sendMouse(&b, QEvent::MouseButtonPress,
                          QPoint(size.width() / 2, size.height() / 2));
            if (look == Look::Released) {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(&b, &leave);
            }
            QCOMPARE(b.look(), look);
            const QImage img = b.grab().toImage();
            QRegion outline;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (!sameColor(img.pixel(x, y), face))
                        outline += QRect(x, y, 1, 1);
            QVERIFY(!outline.isEmpty());
            // The difference holds exactly the drawn pixels the window would clip away.
            const QRegion gaps = outline - b.mask();
            QVERIFY2(gaps.isEmpty(),
                     qPrintable(QStringLiteral("look %1: %2 pixels outside, first %3,%4")
                                    .arg(int(look))
                                    .arg(gaps.rectCount())
                                    .arg(gaps.boundingRect().x())
                                    .arg(gaps.boundingRect().y())));
        }
    }

    // In the full look the white arc stays on the upper-left half and the shadow arc stays on the
    // lower-right.
    void arcsCoverTheirHalves()
    {
        TzelEllipseButton b;
        b.resize(57, 26);
        const QImage img = b.grab().toImage();
        // The white arc runs from the upper right (44, 5) over the top and the
        // left down to the lower left (11, 20): nothing of it on the right.
        int whiteLeft = 0, whiteRight = 0;
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 57; ++x)
                if (sameColor(img.pixel(x, y), Qt::white))
                    (x < 28 ? whiteLeft : whiteRight)++;
        QVERIFY(whiteLeft > 20);
        // The band x >= 48, y >= 10 covers the lower right, where white must never appear.
        for (int y = 10; y < 26; ++y)
            for (int x = 48; x < 57; ++x)
                QVERIFY2(!sameColor(img.pixel(x, y), Qt::white), qPrintable(QString::number(x)));
        // The shadow arc lies on the lower right only.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 28; ++x)
                QVERIFY(!sameColor(img.pixel(x, y), clBtnShadow));
    }

    // The caption starts at half the leftover width and height. Pressing shifts its ink by exactly
    // (2, 2).
    void captionPlacement()
    {
        Stage stage(QSize(57, 26));
        TzelEllipseButton& b = *stage.button;
        b.setTextColor(Qt::blue);
        b.setCaption(QStringLiteral("Печать"));
        const QFontMetrics fm(b.font());
        // The offset is the absolute difference halved. For instance, a caption 41 pixels wide
        // gives |57 - 41| / 2 = 8.
        const int tx = std::abs(57 - fm.horizontalAdvance(b.caption())) / 2;
        const int ty = std::abs(26 - fm.height()) / 2;
        const QRect full = inkBox(b.grab().toImage());
        QVERIFY(!full.isEmpty());
        // Two pixels of slack allow for the first glyph's side bearing, since the ink can start a
        // little right of the text origin.
        QVERIFY(full.left() >= tx && full.left() <= tx + 2);
        QVERIFY(full.top() >= ty && full.bottom() < ty + fm.height());
        sendMouse(&b, QEvent::MouseButtonPress, QPoint(28, 13));
        const QRect pressed = inkBox(b.grab().toImage());
        // The whole ink box moves by (2, 2): same size, only translated.
        QCOMPARE(pressed, full.translated(2, 2));
    }

    // A caption wider than the button is not centred to a negative start. The absolute difference
    // makes it begin (textWidth - 25) / 2 pixels to the right, for example 10 pixels for a
    // 45-pixel text.
    void wideCaptionStartsRightOfTheEdge()
    {
        Stage stage(QSize(25, 24));
        TzelEllipseButton& b = *stage.button;
        b.setTextColor(Qt::blue);
        b.setCaption(QStringLiteral("Сравнить"));
        const int textWidth = QFontMetrics(b.font()).horizontalAdvance(b.caption());
        QVERIFY(textWidth > 30);
        const QRect ink = inkBox(b.grab().toImage());
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.left() >= (textWidth - 25) / 2);
        QVERIFY(ink.left() <= (textWidth - 25) / 2 + 2);
    }

    void tinySizesDoNotFail_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("0x0") << QSize(0, 0);
        QTest::newRow("1x1") << QSize(1, 1);
        QTest::newRow("3x3") << QSize(3, 3);
        QTest::newRow("4x40") << QSize(4, 40);
        QTest::newRow("40x4") << QSize(40, 4);
    }
    // Degenerate sizes, zero included, must not fail on a press or a paint, and the grab must keep
    // the requested size.
    void tinySizesDoNotFail()
    {
        QFETCH(QSize, size);
        TzelEllipseButton b;
        b.setCaption(QStringLiteral("M"));
        b.resize(size);
        sendMouse(&b, QEvent::MouseButtonPress, QPoint(0, 0));
        const QImage img = b.grab().toImage();
        QCOMPARE(img.size(), size);
    }

    // The pictures at a device pixel ratio of 1, pinned as they were before the
    // ellipses learnt to draw at a HiDPI device's own resolution.
    void ratioOnePicturesUnchanged_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("look");
        QTest::addColumn<QByteArray>("md5");
        QTest::addColumn<QString>("caption");
        const struct {
            QSize size;
            Look look;
            const char* md5;
            const char* caption = "";
        } pinned[] = {
            {{57, 26}, Look::Full, "8501ad0719e232e2b10b2192cae829eb"},
            {{57, 26}, Look::Pressed, "6e9effcd9e6b507118c4664a5e844c58"},
            {{57, 26}, Look::Released, "9441b4dc72fed3cdbd6b0587471dc874"},
            {{25, 24}, Look::Full, "747fda2d99b0cb301121825ff94d53bd"},
            {{25, 24}, Look::Pressed, "9ef0ad29652df58a3cad3119cb2d6e3e"},
            {{25, 24}, Look::Released, "f41c0abc1e252961399f835b587e20b4"},
            {{105, 32}, Look::Full, "1cf7116fabd86f2f2c31ce9e87d6e71a"},
            {{105, 32}, Look::Pressed, "0df45ab841308b786145ac9de23046a3"},
            {{105, 32}, Look::Released, "cd02c4e46f2fbb2cca128e3a294836a1"},
            {{50, 34}, Look::Full, "e94ef3f7c6f6185563246a48a4a3ec83"},
            {{50, 34}, Look::Pressed, "3657fd0a43d4dfcd12828eecd44799be"},
            {{50, 34}, Look::Released, "af33c82b91940768af7f6013ea8e95d9"},
            {{7, 30}, Look::Full, "766a6e8efd53506343eda2eda02380ec"},
            {{7, 30}, Look::Pressed, "91c1c86793ba25c05b628aafdd8b789e"},
            {{7, 30}, Look::Released, "d443152a3b4038d6940dfcbe1a7db8cf"},
            {{200, 20}, Look::Full, "b67f4827d94a11197fe92590d1c80cb5"},
            {{200, 20}, Look::Pressed, "1e3c8a206d85998ec25033b0f63d1e59"},
            {{200, 20}, Look::Released, "1ec5f4438d5b52f93b75e947624221d8"},
            {{3, 3}, Look::Full, "53cfe9be21dd735436f4b92bafa7303c"},
            {{3, 3}, Look::Pressed, "823f95bbe3e68dfc533b530a9472f3d9"},
            {{3, 3}, Look::Released, "53cfe9be21dd735436f4b92bafa7303c"},
            {{57, 26}, Look::Full, "4d74ce6c43df21a38516d2ee47b91881", "Печать"},
            {{57, 26}, Look::Pressed, "948558047bfd7982e15d840243045742", "Печать"},
            {{105, 32}, Look::Released, "2e8519995952a2abb6ac4190db7af4b7", "Предпросмотр"},
        };
        // Rows without a caption take the empty default from the struct member initialiser. The
        // caption is also part of the row name so the names stay unique.
        for (const auto& p : pinned)
            QTest::addRow("%dx%d look %d %s", p.size.width(), p.size.height(), int(p.look),
                          p.caption)
                << p.size << int(p.look) << QByteArray(p.md5) << QString::fromUtf8(p.caption);
    }
    // Each row renders one size, look and optional caption at ratio 1 and compares the MD5 of its
    // RGB32 pixels with the pinned value.
    void ratioOnePicturesUnchanged()
    {
        QFETCH(QSize, size);
        QFETCH(int, look);
        QFETCH(QByteArray, md5);
        QFETCH(QString, caption);
        Stage stage(size);
        TzelEllipseButton& b = *stage.button;
        b.setColor(QColor(0xC0, 0xD0, 0xE0));
        b.setCaption(caption);
        showLook(b, Look(look));
        // Converting to RGB32 makes the hashed bytes independent of the format grab() returns.
        const QImage image = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), size);
        QCOMPARE(pixelHash(image), md5);
    }

    // On a HiDPI device the same logical oval is drawn at the device's own
    // pixels: the outline one pixel wide there, not enlarged pixel art.
    void deviceResolution_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {2.0, 1.5, 1.25})
            for (const QSize size : {QSize(57, 26), QSize(25, 24), QSize(105, 32), QSize(50, 34)})
                QTest::addRow("%dx%d at %.2f", size.width(), size.height(), ratio) << size << ratio;
    }
    // For each size, ratio and look, the dense picture must cover the same logical area, stay
    // inside the mask, keep a rim of the expected weight and hold real detail, not a scaled-up
    // ratio-1 picture.
    void deviceResolution()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const QColor face(0xC0, 0xD0, 0xE0);
        for (const Look look : {Look::Full, Look::Pressed, Look::Released}) {
            Stage stage(size);
            TzelEllipseButton& b = *stage.button;
            b.setColor(face);
            showLook(b, look);
            const QImage one = rendered(b, 1.0);
            const QImage dense = rendered(b, ratio);
            QCOMPARE(dense.size(),
                     QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));

            // What the button draws, inside its mask (render() leaves the rest).
            const auto ink = [&](QRgb pixel) {
                // Magenta is the untouched background outside the mask, so it is not ink.
                if ((pixel & 0xFFFFFF) == (QColor(Qt::magenta).rgb() & 0xFFFFFF))
                    return false;
                return (pixel & 0xFFFFFF) != (face.rgb() & 0xFFFFFF);
            };
            // Same logical geometry: the drawing spans the same pixels.
            const QRect oneBox = kvtest::boundsOf(one, one.rect(), ink);
            const QRect denseBox = kvtest::boundsOf(dense, dense.rect(), ink);
            // Each edge of the ratio-1 box is scaled and rounded. At 2.0 a box spanning columns 0
            // to 55 maps to 0 to round(56 * 2) - 1 = 111, with one device pixel of tolerance.
            QVERIFY(kvtest::near(
                denseBox,
                QRect(QPoint(qRound(oneBox.left() * ratio), qRound(oneBox.top() * ratio)),
                      QPoint(qRound((oneBox.right() + 1) * ratio) - 1,
                             qRound((oneBox.bottom() + 1) * ratio) - 1)),
                1));
            // Every drawn device pixel lies in the oval that the window shows (the
            // pixel whose centre it covers).
            const QRegion mask = b.mask();
            // Each device pixel is mapped back through its centre: at 1.25, x = 70 gives 70.5 /
            // 1.25 = 56.4, which truncates to column 56, and that logical pixel must be in the
            // mask.
            kvtest::forEachPixel(dense, dense.rect(), [&](int x, int y, QRgb pixel) {
                if (ink(pixel) &&
                    !mask.contains(QPoint(int((x + 0.5) / ratio), int((y + 0.5) / ratio))))
                    QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 outside").arg(x).arg(y)));
            });
            // The black rim as heavy as at ratio 1: as long times the ratio, and
            // as wide as the ratio rounded.
            const int blackOne = kvtest::countColour(one, QColor(Qt::black).rgb());
            const int blackDense = kvtest::countColour(dense, QColor(Qt::black).rgb());
            // The rim grows with the ratio in length and with the rounded ratio in width: at 2.0
            // the factor is 4, at 1.5 it is 1.5 * 2 = 3 (qRound rounds 1.5 up), and at 1.25 it is
            // 1.25 * 1.
            const double expected = blackOne * ratio * std::max(1, qRound(ratio));
            // Twenty-five percent either way allows for the anti-aliasing and rounding differences
            // between resolutions.
            QVERIFY2(
                blackDense > 0.75 * expected && blackDense < 1.25 * expected,
                qPrintable(QStringLiteral("%1 black against %2").arg(blackDense).arg(expected)));
            if (ratio == 2.0) {
                // Not the ratio-1 picture enlarged: its pixels are not 2 x 2 blocks.
                QVERIFY(dense != one.scaled(one.size() * 2));
                int mixedBlocks = 0;
                // Steps through aligned 2x2 blocks and counts those whose four pixels are not all
                // equal. A nearest-neighbour upscale would have none.
                for (int y = 0; y + 1 < dense.height(); y += 2)
                    for (int x = 0; x + 1 < dense.width(); x += 2) {
                        const QRgb p = dense.pixel(x, y);
                        mixedBlocks += dense.pixel(x + 1, y) != p || dense.pixel(x, y + 1) != p ||
                                       dense.pixel(x + 1, y + 1) != p;
                    }
                // Requiring more mixed blocks than the logical width means genuine detail along
                // the whole rim.
                QVERIFY2(mixedBlocks > size.width(), qPrintable(QString::number(mixedBlocks)));
            }
        }
    }

    // The caption is drawn at the device's resolution too.
    void captionAtDeviceResolution()
    {
        Stage stage(QSize(57, 26));
        TzelEllipseButton& b = *stage.button;
        b.setTextColor(Qt::blue);
        b.setCaption(QStringLiteral("Печать"));
        const QRect one = inkBox(rendered(b, 1.0));
        // Both ink boxes come from renders of the same button; doubling the ratio-1 box must match
        // the ratio-2 box within 3 device pixels.
        const QRect dense = inkBox(rendered(b, 2.0, clBtnFace));
        QVERIFY(!one.isEmpty());
        QVERIFY2(kvtest::near(dense, QRect(one.topLeft() * 2, one.size() * 2), 3),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(dense.x())
                                .arg(dense.y())
                                .arg(dense.width())
                                .arg(dense.height())));
    }

    // Retranslating the inherited text changes the caption on the face.
    void captionIsTheText()
    {
        // setText on the inherited text is the same as setCaption: the caption reads back the new
        // text and the ink moves to its new centred start.
        Stage stage(QSize(57, 26));
        TzelEllipseButton& b = *stage.button;
        b.setTextColor(Qt::blue);
        b.setCaption(QStringLiteral("Печать"));
        const QRect before = inkBox(b.grab().toImage());
        b.setText(QStringLiteral("Print"));
        QCOMPARE(b.caption(), QStringLiteral("Print"));
        const QRect after = inkBox(b.grab().toImage());
        QVERIFY(!after.isEmpty());
        QVERIFY(after != before);
        // The expected start is computed for "Print" with the same absolute-difference rule as in
        // captionPlacement.
        const int tx =
            std::abs(57 - QFontMetrics(b.font()).horizontalAdvance(QStringLiteral("Print"))) / 2;
        QVERIFY(after.left() >= tx && after.left() <= tx + 2);
    }

    // Tab gives the button the focus and a dotted mark inside the rim; a click
    // leaves the focus where it was; without the focus the look is as before.
    void keyboardFocus()
    {
        // A line edit takes the focus first, so a later Tab moves it to the button.
        QWidget window;
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(0, 0, 60, 20);
        auto* b = new TzelEllipseButton(&window);
        b->setGeometry(10, 30, 57, 26);
        b->setCaption(QStringLiteral("Печать"));
        window.resize(120, 80);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus(Qt::OtherFocusReason);
        // A mouse click leaves the focus on the edit because the button's policy is tab-only.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(28, 13));
        QVERIFY(edit->hasFocus());
        const QImage rest = b->grab().toImage();

        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(b->hasFocus());
        const QImage focused = b->grab().toImage();
        // Every pixel changed by the focus mark must fall inside this region, which starts 2
        // pixels in from the top left and stays inside the rim.
        const QRegion inner = PixelEllipse(2, 2, 54, 23).region();
        int marked = 0;
        for (int y = 0; y < rest.height(); ++y)
            for (int x = 0; x < rest.width(); ++x)
                if (rest.pixel(x, y) != focused.pixel(x, y)) {
                    ++marked;
                    QVERIFY2(inner.contains(QPoint(x, y)),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
        // More than 20 changed pixels, so the mark is a visible dotted ring and not a stray pixel
        // or two.
        QVERIFY(marked > 20);

        QSignalSpy clicked(b, &QAbstractButton::clicked);
        QTest::keyClick(b, Qt::Key_Space);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(clicked.count(), 2);

        // Tabbing away must restore exactly the unfocused picture.
        QTest::keyClick(b, Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        QCOMPARE(b->grab().toImage(), rest);
    }

    // The picture is kept between paints: painted again, after a change and
    // after the change is undone, the button looks as one drawn for the first
    // time in the same state.
    void repaintsAfterChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<qreal>("ratio");
        const QStringList changes = {QStringLiteral("size"),     QStringLiteral("pressed"),
                                     QStringLiteral("released"), QStringLiteral("focus"),
                                     QStringLiteral("caption"),  QStringLiteral("language"),
                                     QStringLiteral("font"),     QStringLiteral("colour"),
                                     QStringLiteral("ink"),      QStringLiteral("ratio")};
        for (const QString& change : changes)
            for (const qreal ratio : {1.0, 2.0, 1.25})
                QTest::addRow("%s at %.2f", qPrintable(change), ratio) << change << ratio;
    }
    // The button keeps a drawn picture between paints. After each kind of change it must look like
    // a button drawn for the first time in that state, and after the change is undone it must look
    // like the first picture again.
    void repaintsAfterChanges()
    {
        QFETCH(QString, change);
        QFETCH(qreal, ratio);
        // Returns false if the window never becomes active or the button keeps the focus; either
        // would spoil a focus-neutral starting picture.
        const auto prepare = [](Stage& stage) {
            TzelEllipseButton& b = *stage.button;
            b.setTextColor(Qt::blue);
            b.setCaption(QStringLiteral("Печать"));
            QApplication::setActiveWindow(&stage.window);
            if (!QTest::qWaitForWindowActive(&stage.window))
                return false;
            // The active window hands its focus to its only control.
            b.clearFocus();
            return !b.hasFocus();
        };
        // Brings the button into the changed state, or back from it.
        const auto apply = [&change](TzelEllipseButton& b, bool on) {
            const QPoint middle(b.width() / 2, b.height() / 2);
            if (change == QLatin1String("size"))
                b.resize(on ? QSize(71, 33) : QSize(57, 26));
            else if (change == QLatin1String("pressed") && on)
                sendMouse(&b, QEvent::MouseButtonPress, middle);
            else if (change == QLatin1String("released") && on)
                click(&b, middle, middle);
            else if (change == QLatin1String("pressed") || change == QLatin1String("released"))
                b.setColor(b.color());
            else if (change == QLatin1String("focus") && on)
                b.setFocus(Qt::TabFocusReason);
            else if (change == QLatin1String("focus"))
                b.clearFocus();
            else if (change == QLatin1String("caption"))
                b.setCaption(on ? QStringLiteral("Прогноз") : QStringLiteral("Печать"));
            else if (change == QLatin1String("language")) {
                // The window retranslates its buttons' captions.
                QEvent languageChange(QEvent::LanguageChange);
                QApplication::sendEvent(&b, &languageChange);
                b.setCaption(on ? QStringLiteral("Print") : QStringLiteral("Печать"));
            } else if (change == QLatin1String("font")) {
                QFont font = b.font();
                font.setBold(on);
                b.setFont(font);
            } else if (change == QLatin1String("colour"))
                b.setColor(on ? QColor(clMaroon) : QColor(clBtnFace));
            else if (change == QLatin1String("ink"))
                b.setTextColor(on ? QColor(clNavy) : QColor(Qt::blue));
        };
        // For the ratio case the change is the ratio itself: 1.0 becomes 2.0, 2.0 becomes 1.0 and
        // 1.25 becomes 1.6. For every other case it is unchanged.
        const qreal changedRatio = change == QLatin1String("ratio") ? 2.0 / ratio : ratio;

        // Drawn for the first time, at that ratio: a button never shown
        // unless the focus or the mouse needs a window.
        QImage fresh;
        // Focus and mouse looks need a shown, active window. Every other state is drawn on a
        // hidden button so its picture cannot come from any earlier paint.
        if (change == QLatin1String("focus") || change == QLatin1String("pressed") ||
            change == QLatin1String("released")) {
            Stage stage(QSize(57, 26));
            QVERIFY(prepare(stage));
            apply(*stage.button, true);
            fresh = rendered(*stage.button, changedRatio);
        } else {
            TzelEllipseButton hidden;
            hidden.resize(57, 26);
            hidden.setTextColor(Qt::blue);
            hidden.setCaption(QStringLiteral("Печать"));
            apply(hidden, true);
            fresh = rendered(hidden, changedRatio);
        }
        Stage stage(QSize(57, 26));
        QVERIFY(prepare(stage));
        TzelEllipseButton& b = *stage.button;
        // Rendering twice without a change, and grabbing twice, must give identical pictures, so a
        // kept picture is reused consistently.
        const QImage first = rendered(b, ratio);
        QCOMPARE(rendered(b, ratio), first);
        QCOMPARE(b.grab().toImage(), b.grab().toImage());

        apply(b, true);
        // Only the focus change should leave the button focused; no other change may steal the
        // focus.
        QCOMPARE(b.hasFocus(), change == QLatin1String("focus"));
        QCOMPARE(rendered(b, changedRatio), fresh);
        // The changed state must really look different, or the comparison with fresh would prove
        // nothing.
        QVERIFY(fresh != first);
        QCOMPARE(rendered(b, changedRatio), fresh);

        apply(b, false);
        QCOMPARE(rendered(b, ratio), first);
    }

    // Draws every sample in all four looks into a sheet at ratio 1 and a second at ratio 2, then
    // saves both for visual inspection.
    void gallery()
    {
        struct Sample {
            QSize size;
            QString caption;
            QColor ink;
            bool bold;
        };
        const QList<Sample> samples = {
            {{57, 26}, QStringLiteral("Печать"), clNavy, false},
            {{57, 26}, QStringLiteral("Прогноз"), clMaroon, false},
            {{57, 26}, QStringLiteral("Сравнить"), Qt::blue, false},
            {{25, 24}, QStringLiteral("M"), Qt::blue, true},
            {{25, 24}, QStringLiteral("?"), Qt::black, true},
            {{105, 32}, QStringLiteral("Предпросмотр"), Qt::black, false},
            {{50, 34}, QStringLiteral("Печать"), Qt::black, false},
        };
        const int rowHeight = 40;
        // Columns: the full, pressed and released looks, and the full look with the focus.
        QImage sheet(4 * 115 + 10, int(samples.size()) * rowHeight + 10, QImage::Format_RGB32);
        sheet.fill(clBtnFace);
        // The same at a device pixel ratio of 2, as a HiDPI screen shows them.
        QImage dense(sheet.size() * 2, QImage::Format_RGB32);
        dense.fill(clBtnFace);
        QPainter p(&sheet);
        QPainter p2(&dense);
        for (int i = 0; i < samples.size(); ++i) {
            const Sample& s = samples[i];
            for (int look = 0; look < 4; ++look) {
                // Each cell gets a new Stage, so no look or focus carries over from the previous
                // cell.
                Stage stage(s.size);
                TzelEllipseButton& b = *stage.button;
                QFont font = b.font();
                font.setBold(s.bold);
                b.setFont(font);
                b.setTextColor(s.ink);
                b.setCaption(s.caption);
                const QPoint middle(s.size.width() / 2, s.size.height() / 2);
                if (look == 1)
                    sendMouse(&b, QEvent::MouseButtonPress, middle);
                if (look == 2)
                    click(&b, middle, middle);
                if (look == 3) {
                    QApplication::setActiveWindow(&stage.window);
                    QVERIFY(QTest::qWaitForWindowActive(&stage.window));
                    b.setFocus(Qt::TabFocusReason);
                    QVERIFY(b.hasFocus());
                }
                // The ratio-1 sheet shows the button clipped to its oval on the face colour, as a
                // screen would; the ratio-2 sheet uses render() on a face-coloured background.
                p.drawImage(10 + look * 115, 10 + i * rowHeight, onScreen(b));
                p2.drawImage(2 * (10 + look * 115), 2 * (10 + i * rowHeight),
                             rendered(b, 2.0, clBtnFace));
            }
        }
        p.end();
        p2.end();
        // The ratio-1 sheet is scaled up three times so single pixels are easy to see.
        QVERIFY(kvtest::saveToGallery(sheet.scaled(sheet.size() * 3),
                                      QStringLiteral("controls-ellipse-buttons.png")));
        QVERIFY(kvtest::saveToGallery(dense, QStringLiteral("controls-ellipse-buttons-x2.png")));
    }
};

// The test class with Q_OBJECT is defined in this .cpp, so the moc output included below is needed
// for its slots to be found.
KV_TEST(TestEllipseButton)
#include "tst_ellipsebutton.moc"
