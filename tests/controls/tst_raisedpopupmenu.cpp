// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/raisedpopupmenu.h"
#include "core/palette.h"

#include <QActionGroup>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace kv;

namespace {

using Dirs = RaisedPopupMenu::Directions;

// The main window's menu: a hidden item, a check item and a radio pair.
struct SampleMenu {
    // Menu under test; the action pointers below come from its own addAction calls and are used by
    // the tests to find rows and toggle state.
    RaisedPopupMenu menu;
    QAction* about;
    // Made invisible in the constructor; itemsAndMarks expects it to have no geometry, so the
    // visible rows are about, birthDate, the radio pair and forecast.
    QAction* hidden;
    QAction* birthDate;
    QAction* standard;
    QAction* precise;
    QAction* forecast;

    // Animation is switched off so that a popup is shown whole at once; opensAnimatedAndCloses
    // turns it back on when it wants to see the partial reveal.
    SampleMenu()
    {
        menu.setAnimated(false);
        about = menu.addAction(QStringLiteral("О программе"));
        hidden = menu.addAction(QStringLiteral("Сведения о системе"));
        hidden->setVisible(false);
        birthDate = menu.addAction(QStringLiteral("Показывать дату рождения"));
        birthDate->setCheckable(true);
        birthDate->setChecked(true);
        // The group is parented to the menu and both radio items join it; Qt action groups are
        // exclusive by default, so checking precise later unchecks standard.
        auto* group = new QActionGroup(&menu);
        standard = menu.addAction(QStringLiteral("Стандартный алгоритм"));
        precise = menu.addAction(QStringLiteral("Более точный алгоритм"));
        for (QAction* a : {standard, precise}) {
            a->setCheckable(true);
            group->addAction(a);
        }
        // Standard starts checked, so at first the radio mark sits on standard and not on precise.
        standard->setChecked(true);
        forecast = menu.addAction(QStringLiteral("Прогноз на текущую дату"));
    }

    // Opens the menu, lets it settle and returns what it shows.
    QImage shown()
    {
        // When the window is never exposed an empty image comes back, which is why callers check
        // isNull before reading pixels.
        menu.popupAt(QPoint(20, 20));
        if (!QTest::qWaitForWindowExposed(&menu))
            return {};
        return menu.grab().toImage();
    }
};

// Dark-pixel test for text and marks: QColor lightness runs 0 to 255, and anything under 110
// counts as ink.
bool isInk(const QColor& c)
{
    return c.lightness() < 110;
}

// Ink in a column band of an item's row, leaving out its two-pixel frame.
int inkIn(const QImage& image, const QRect& item, int fromX, int toX)
{
    // Scans rows top+3 to bottom-3 and columns fromX up to but not including toX; for an item with
    // top 10 and bottom 30 that is y 13 to 27.
    int count = 0;
    for (int y = item.top() + 3; y <= item.bottom() - 3; ++y)
        for (int x = fromX; x < toX; ++x)
            if (isInk(image.pixelColor(x, y)))
                ++count;
    return count;
}

} // namespace

class TestRaisedPopupMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A 150x200 menu rect set against anchor (400,300): left 400 starts at the anchor and unfolds
    // rightward, left 250 ends at 250+150 = 400 and unfolds leftward; top 300 unfolds downward,
    // top 100 ends at 300 and unfolds upward.
    void directions_data()
    {
        QTest::addColumn<QRect>("menu");
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<int>("directions");
        const QPoint anchor(400, 300);
        QTest::newRow("below right")
            << QRect(400, 300, 150, 200) << anchor
            << int(RaisedPopupMenu::LeftToRight | RaisedPopupMenu::TopToBottom);
        QTest::newRow("below left")
            << QRect(250, 300, 150, 200) << anchor
            << int(RaisedPopupMenu::RightToLeft | RaisedPopupMenu::TopToBottom);
        QTest::newRow("above right")
            << QRect(400, 100, 150, 200) << anchor
            << int(RaisedPopupMenu::LeftToRight | RaisedPopupMenu::BottomToTop);
        QTest::newRow("above left")
            << QRect(250, 100, 150, 200) << anchor
            << int(RaisedPopupMenu::RightToLeft | RaisedPopupMenu::BottomToTop);
    }
    void directions()
    {
        QFETCH(QRect, menu);
        QFETCH(QPoint, anchor);
        QFETCH(int, directions);
        // Flags are compared as int because the data column stores them as int.
        QCOMPARE(int(RaisedPopupMenu::directionsFor(menu, anchor)), directions);
    }

    // Size 100x200 throughout: progress scales only the axes named in the directions and leaves
    // the others full; with RightToLeft|BottomToTop at 0.5 the 50x100 part is pinned to the bottom
    // right, so it starts at (50,100).
    void revealedRect_data()
    {
        QTest::addColumn<int>("directions");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QRect>("rect");
        const int lr = RaisedPopupMenu::LeftToRight, rl = RaisedPopupMenu::RightToLeft;
        const int tb = RaisedPopupMenu::TopToBottom, bt = RaisedPopupMenu::BottomToTop;
        // At progress 0 the expected result is a 1x1 rect rather than an empty one.
        QTest::newRow("start keeps one pixel") << (lr | tb) << 0.0 << QRect(0, 0, 1, 1);
        QTest::newRow("half down right") << (lr | tb) << 0.5 << QRect(0, 0, 50, 100);
        QTest::newRow("half up left") << (rl | bt) << 0.5 << QRect(50, 100, 50, 100);
        QTest::newRow("left to right only") << lr << 0.25 << QRect(0, 0, 25, 200);
        QTest::newRow("right to left only") << rl << 0.25 << QRect(75, 0, 25, 200);
        QTest::newRow("top to bottom only") << tb << 0.25 << QRect(0, 0, 100, 50);
        QTest::newRow("bottom to top only") << bt << 0.25 << QRect(0, 150, 100, 50);
        QTest::newRow("end") << (rl | tb) << 1.0 << QRect(0, 0, 100, 200);
        // Progress above 1 gives the same full rect as 1.0.
        QTest::newRow("past the end") << (rl | tb) << 1.5 << QRect(0, 0, 100, 200);
    }
    void revealedRect()
    {
        QFETCH(int, directions);
        QFETCH(double, progress);
        QFETCH(QRect, rect);
        QCOMPARE(
            RaisedPopupMenu::revealedRect(QSize(100, 200), Dirs::fromInt(directions), progress),
            rect);
    }

    // An animated open must emit aboutToShow once, sit at the requested point, unfold right and
    // down, and while animating carry a nonempty mask narrower than the menu.
    void opensAnimatedAndCloses()
    {
        SampleMenu m;
        m.menu.setAnimated(true);
        QSignalSpy shown(&m.menu, &QMenu::aboutToShow);
        m.menu.popupAt(QPoint(100, 80));
        QVERIFY(m.menu.isVisible());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(m.menu.geometry().topLeft(), QPoint(100, 80));
        QCOMPARE(m.menu.openingDirections(),
                 Dirs(RaisedPopupMenu::LeftToRight | RaisedPopupMenu::TopToBottom));
        QVERIFY(m.menu.isAnimating());
        QVERIFY(!m.menu.mask().isEmpty());
        QVERIFY(m.menu.mask().boundingRect().width() < m.menu.width());
        // Waits up to two seconds for the reveal to finish; after that the mask must be empty.
        QTRY_VERIFY_WITH_TIMEOUT(!m.menu.isAnimating(), 2000);
        QVERIFY(m.menu.mask().isEmpty()); // the whole menu shows
        m.menu.close();
        QVERIFY(!m.menu.isVisible());

        // Opening again starts a fresh animation.
        m.menu.popupAt(QPoint(120, 90));
        QVERIFY(m.menu.isAnimating());
        // Hiding in the middle of a reveal must stop the animation and leave no mask behind.
        m.menu.hide();
        QVERIFY(!m.menu.isAnimating());
        QVERIFY(m.menu.mask().isEmpty());
    }

    // The anchor is 5 pixels inside the bottom-right corner of the full screen geometry, so there
    // is no room to the right or below; the menu must open up and left and still fit on the
    // screen.
    void unfoldsAwayFromTheScreenCorner()
    {
        SampleMenu m;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint corner = screen.bottomRight() - QPoint(5, 5);
        m.menu.popupAt(corner);
        QVERIFY(m.menu.isVisible());
        QVERIFY(screen.contains(m.menu.geometry()));
        QCOMPARE(m.menu.openingDirections(),
                 Dirs(RaisedPopupMenu::RightToLeft | RaisedPopupMenu::BottomToTop));
        m.menu.close();
    }

    // Menu 200x150 in 800x600: from (100,500) its bottom would reach 650, so it flips up to
    // 500-150 = 350; from (700,100) its right would reach 900, so it flips left to 500; (600,450)
    // ends exactly at 800,600 and stays put; (-50,900) is pulled in to x 0 and y 600-150 = 450.
    void placedWithin_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("expected");
        const QRect area(0, 0, 800, 600); // the menu: 200 x 150
        QTest::newRow("room below and right") << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("bottom edge: flips up") << QPoint(100, 500) << QPoint(100, 350);
        QTest::newRow("right edge: flips left") << QPoint(700, 100) << QPoint(500, 100);
        QTest::newRow("corner: up and left") << QPoint(795, 595) << QPoint(595, 445);
        QTest::newRow("exactly fits") << QPoint(600, 450) << QPoint(600, 450);
        QTest::newRow("off the area: kept inside") << QPoint(-50, 900) << QPoint(0, 450);
    }
    void placedWithin()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, expected);
        QCOMPARE(RaisedPopupMenu::placedWithin(QSize(200, 150), anchor, QRect(0, 0, 800, 600)),
                 expected);
        // Within an area that does not start at the origin, the same placement shifted.
        const QPoint shift(1000, 40);
        // The same anchors shifted by (1000,40), in an area that starts at that point, must give
        // the same answer shifted by the same amount, so placement is worked out relative to the
        // area's origin.
        QCOMPARE(RaisedPopupMenu::placedWithin(QSize(200, 150), anchor + shift,
                                               QRect(shift, QSize(800, 600))),
                 expected + shift);
    }

    // Opened near each corner of the screen's available area, the menu lies
    // inside it: flipped up and left where there is no room.
    void staysOnTheScreen_data()
    {
        // Corner codes: 0 is bottom right, 1 is bottom left, 2 is top right.
        QTest::addColumn<int>("corner");
        QTest::newRow("bottom right") << 0;
        QTest::newRow("bottom left") << 1;
        QTest::newRow("top right") << 2;
    }
    void staysOnTheScreen()
    {
        QFETCH(int, corner);
        SampleMenu m;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Each anchor lies 3 pixels inside the chosen corner of the available area.
        const QPoint at = corner == 0   ? area.bottomRight() - QPoint(3, 3)
                          : corner == 1 ? area.bottomLeft() + QPoint(3, -3)
                                        : area.topRight() + QPoint(-3, 3);
        m.menu.popupAt(at);
        QVERIFY(m.menu.isVisible());
        // QRect right and bottom are inclusive (left+width-1), hence the +1 in the checks below
        // when the menu ends just before the anchor.
        const QRect shown = m.menu.geometry();
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())));
        // It opens from the point: one corner of it lies next to the point.
        if (corner != 2)
            QCOMPARE(shown.bottom() + 1, at.y());
        else
            QCOMPARE(shown.top(), at.y());
        // At corners 0 and 2 the menu is flipped left, so its last column is the one just left of
        // the anchor; at corner 1 it opens rightward and starts on the anchor's column.
        if (corner != 1)
            QCOMPARE(shown.right() + 1, at.x());
        else
            QCOMPARE(shown.left(), at.x());
        m.menu.close();
    }

    // The menu is deleted while it is still revealing itself; waiting until a twin animation of
    // the same length stops gives any leftover step of the menu's own animation time to run, and
    // such a step reaching the freed menu would bring the test down.
    void deletedWhileAnimating()
    {
        // No parent, so the delete below is what destroys it.
        auto* menu = new RaisedPopupMenu;
        menu->addAction(QStringLiteral("О программе"));
        // Runs as long as the opening would have: no step of it may reach the
        // deleted menu.
        QVariantAnimation twin;
        twin.setDuration(RaisedPopupMenu::AnimationMs);
        twin.setStartValue(0);
        twin.setEndValue(1);
        menu->popupAt(QPoint(50, 50));
        twin.start();
        QVERIFY(menu->isAnimating());
        delete menu;
        QTRY_COMPARE(twin.state(), QAbstractAnimation::Stopped);
    }

    void itemsAndMarks()
    {
        SampleMenu m;
        // A hidden action has an empty geometry even before the menu is shown.
        QVERIFY(m.menu.actionGeometry(m.hidden).isEmpty());
        QImage image = m.shown();
        QVERIFY(!image.isNull());
        // LeftMargin is the column band for check and radio marks; label text must start at or
        // after it.
        const int margin = RaisedPopupMenu::LeftMargin;

        // An item counts as marked when any ink appears between 3 pixels inside its left edge and
        // the margin.
        auto marked = [&](QAction* a) {
            const QRect r = m.menu.actionGeometry(a);
            return inkIn(image, r, r.left() + 3, r.left() + margin) > 0;
        };
        // Steps one column at a time from 3 pixels inside the left edge and returns the first
        // inked column as an offset from the item's left, or -1 if the row is blank.
        auto textStart = [&](QAction* a) {
            const QRect r = m.menu.actionGeometry(a);
            for (int x = r.left() + 3; x < r.right() - 3; ++x)
                if (inkIn(image, r, x, x + 1) > 0)
                    return x - r.left();
            return -1;
        };

        QVERIFY(marked(m.birthDate));
        QVERIFY(marked(m.standard));
        QVERIFY(!marked(m.precise));
        QVERIFY(!marked(m.about));
        QVERIFY(!marked(m.forecast));
        // Only unmarked items are measured, since on a marked item the first ink found would be
        // the mark and not the text.
        for (QAction* a : {m.about, m.precise, m.forecast})
            QVERIFY2(textStart(a) >= margin, qPrintable(a->text()));

        // Triggering a checkable action toggles it: precise becomes checked and, through the
        // group, standard unchecked, while birthDate goes from checked to unchecked.
        m.precise->trigger(); // the radio group moves the mark
        m.birthDate->trigger();
        QVERIFY(m.precise->isChecked());
        QVERIFY(!m.standard->isChecked());
        // Repaint and flush posted events before grabbing again, so the image holds the new marks.
        m.menu.update();
        QVERIFY(kvtest::handlePostedEvents());
        image = m.menu.grab().toImage();
        QVERIFY(marked(m.precise));
        QVERIFY(!marked(m.standard));
        QVERIFY(!marked(m.birthDate));
        m.menu.close();
    }

    // Each item, inset by one pixel, must draw as a raised button: exact white on its left and top
    // edges, dark (lightness under 100) on its right and bottom, and clBtnShadow one pixel inside
    // the right edge.
    void itemsAreRaisedButtons()
    {
        SampleMenu m;
        const QImage image = m.shown();
        QVERIFY(!image.isNull());
        for (QAction* a : {m.about, m.birthDate, m.forecast}) {
            const QRect r = m.menu.actionGeometry(a).adjusted(1, 1, -1, -1);
            const int midY = r.center().y();
            const int midX = r.center().x();
            QCOMPARE(image.pixelColor(r.left(), midY), QColor(Qt::white));
            QCOMPARE(image.pixelColor(midX, r.top()), QColor(Qt::white));
            QVERIFY(image.pixelColor(r.right(), midY).lightness() < 100);
            QVERIFY(image.pixelColor(midX, r.bottom()).lightness() < 100);
            QCOMPARE(image.pixelColor(r.right() - 1, midY), clBtnShadow);
        }
        m.menu.close();
    }

    // Samples a pixel 6 in from the item's right edge, away from the label on the left, and waits
    // for it to change once forecast is active; Return then has to trigger forecast exactly once
    // and close the menu.
    void activeItemStandsOut()
    {
        SampleMenu m;
        QImage image = m.shown();
        const QRect r = m.menu.actionGeometry(m.forecast);
        const QPoint inside(r.right() - 6, r.center().y());
        const QColor idle = image.pixelColor(inside);
        m.menu.setActiveAction(m.forecast);
        QTRY_VERIFY(m.menu.grab().toImage().pixelColor(inside) != idle);
        QSignalSpy triggered(m.forecast, &QAction::triggered);
        QTest::keyClick(&m.menu, Qt::Key_Return);
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!m.menu.isVisible());
    }

    // The width hint has to fit the mark margin, forecast's label in the menu's own font, and 8
    // more pixels.
    void widthHoldsMarginAndText()
    {
        SampleMenu m;
        const int widest = QFontMetrics(m.menu.font()).horizontalAdvance(m.forecast->text());
        QVERIFY(m.menu.sizeHint().width() >= RaisedPopupMenu::LeftMargin + widest + 8);
    }

    // A separator and a disabled item are added so the saved picture shows every kind of row, with
    // forecast active, saved at twice the size.
    void gallery()
    {
        SampleMenu m;
        m.menu.addSeparator();
        QAction* disabled = m.menu.addAction(QStringLiteral("Печать"));
        disabled->setEnabled(false);
        m.shown();
        m.menu.setActiveAction(m.forecast);
        QVERIFY(kvtest::handlePostedEvents());
        const QImage image = m.menu.grab().toImage();
        QVERIFY(kvtest::saveToGallery(image.scaled(image.size() * 2),
                                      QStringLiteral("controls-popup-menu.png")));
        m.menu.close();
    }
};

KV_TEST(TestRaisedPopupMenu)
#include "tst_raisedpopupmenu.moc"
