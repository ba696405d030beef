// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "about/aboutwindow.h"
#include "core/datevalue.h"
#include "imagetools.h"
#include "main/mainprinthost.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "print/monthcomposer.h"
#include "print/printwindow.h"
#include "quietplatform.h"

#include <QTest>
#include <QTimer>

using namespace kv;
using namespace kvtest;

namespace {

// The real main window with a fixed "today" and its own settings file, shown.
struct ShownMainWindow {
    // Shows the window through the fixture and records its size, so each test can check that
    // printing leaves the main window as it found it.
    ShownMainWindow()
    {
        // A window that is not exposed only draws a warning, and the test still runs on.
        if (!fixture.show())
            qWarning("main window not exposed");
        before = main.size();
    }

    // Declared first because members are built in declaration order and torn down in reverse. The
    // filter is in place before the window exists and outlasts it.
    MaskWarningFilter filter;
    MainWindowFixture fixture{QByteArray(), QDate(2026, 6, 15)};
    // Bound from the fixture, which therefore has to stay declared above this reference.
    TForm1& main = *fixture.form;
    QSize before; // the size as shown
};

} // namespace

// The month page and the two windows over the real main window.
class TestPrintWithMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compositionLeavesTheWindowAtTheSixteenth()
    {
        ShownMainWindow w;
        TForm1& main = w.main;
        MainPrintHost host(main);
        // Measured before any composition: the host reports the window's size grown by 8 across
        // and 32 down.
        QCOMPARE(host.outerSize(), w.before + QSize(8, 32));

        MonthPageComposer composer(host);
        QImage page;
        QVERIFY(composer.compose(page, {2026, 3, QStringLiteral("Месяц Март")}, {}));
        // Composing borrows the main window. Afterwards its size and its seven days each side are
        // back, and it stands on 16 March, the sixteenth of the composed month.
        QCOMPARE(main.size(), w.before);
        QCOMPARE(main.daysEachSide(), 7);
        QCOMPARE(dateOf(main.currentDate()), QDate(2026, 3, 16));

        // The band, the faces of every day and the blue title are on the page.
        QVERIFY(countColour(page, QRect(15, 50, 528, 128), qRgb(0xFF, 0xFF, 0xE1)) > 528 * 90);
        // Every day cell must be at most half white. For a 54 x 53 face that means fewer than 1431
        // white pixels.
        for (const GridCell& cell : composer.layout().cells)
            QVERIFY2(countColour(page, QRect(cell.anchor + QPoint(0, 8), QSize(54, 53)),
                                 qRgb(255, 255, 255)) < 54 * 53 / 2,
                     qPrintable(QString::number(cell.day)));
        QVERIFY(countColour(page, QRect(0, 0, 553, 22), qRgb(0, 0, 255)) > 50);
        QVERIFY(kvtest::saveToGallery(page, QStringLiteral("monthpage.png")));
    }

    void printCommandOpensTheComposedPreview()
    {
        ShownMainWindow w;
        TForm1& main = w.main;
        QImage composed;
        bool sawPreview = false;
        main.setChildWindowHook([&](QWidget* window) {
            auto* form = qobject_cast<TForm3*>(window);
            if (!form)
                return;
            sawPreview = true;
            auto* poll = new QTimer(form);
            QObject::connect(
                poll, &QTimer::timeout, form, [&composed, form, poll, rounds = 0]() mutable {
                    const bool done = !MonthPageComposer::composing() &&
                                      form->findChild<QWidget*>("PaintBox1")->isVisible() &&
                                      form->progressPercent() == 0;
                    // 400 rounds of 25 ms cap the wait at ten seconds. The page is taken either
                    // way, and the colour checks below judge it.
                    if (done || ++rounds > 400) {
                        poll->stop();
                        composed = form->page();
                        form->close();
                    }
                });
            poll->start(25);
        });
        main.Menu_printExecute();
        QVERIFY(sawPreview);
        QVERIFY(!composed.isNull());
        QVERIFY(countColour(composed, QRect(0, 0, 553, 22), qRgb(0, 0, 255)) > 50);
        QVERIFY(countColour(composed, QRect(15, 50, 528, 128), qRgb(0xFF, 0xFF, 0xE1)) > 528 * 90);
        QCOMPARE(main.size(), w.before);
        QCOMPARE(main.daysEachSide(), 7);
    }

    void aboutCommandOpensTheOval()
    {
        ShownMainWindow w;
        TForm1& main = w.main;
        QRegion shape;
        main.setChildWindowHook([&](QWidget* window) {
            if (auto* about = qobject_cast<TForm2*>(window)) {
                shape = about->mask();
                // Queued with a zero timer so the button press runs from the event loop once the
                // window is up, not inside the hook.
                QTimer::singleShot(0, about, &TForm2::SpeedButton1Click);
            }
        });
        main.Menu_aboutExecute();
        // The about window is shaped: a point inside the oval is in its mask, and the top left
        // corner is not.
        QVERIFY(shape.contains(QPoint(124, 83)));
        QVERIFY(!shape.contains(QPoint(0, 0)));
    }
};

KV_TEST(TestPrintWithMainWindow)
#include "tst_printmain.moc"
