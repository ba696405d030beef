// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QCheckBox>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

using namespace kv;
using namespace kvtest;

class TestRemembered : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The window, the days shown and the intuitive curve come back as they
    // were left, and the described options with them.
    void optionsComeBackAfterClosing()
    {
        QRect left;
        QByteArray file;
        QTemporaryDir dir;
        {
            MainWindowFixture f;
            QVERIFY(f.show());
            const QRect screen = f.form->screen()->availableGeometry();
            f.form->resize(520, 330);
            f.form->move(screen.topLeft() + QPoint(40, 30));
            QTRY_COMPARE(f.form->size(), QSize(520, 330));
            f.find<QSpinBox>("SpinEdit2")->setValue(12);
            f.find<QCheckBox>("Cb_intuit")->click();
            left = QRect(f.form->pos(), f.form->size());
            QVERIFY(f.form->close());
            file = readFile(f.path());
        }
        QVERIFY(file.contains("[Kvental]"));
        // The described keys come first, in their order.
        QVERIFY(file.indexOf("[Kvental]") > file.indexOf("line="));

        MainWindowFixture g(file);
        QCOMPARE(g.find<QSpinBox>("SpinEdit2")->value(), 12);
        QVERIFY(g.find<QCheckBox>("Cb_intuit")->isChecked());
        QVERIFY(g.show());
        QCOMPARE(g.form->size(), left.size());
        QCOMPARE(g.form->pos(), left.topLeft());
        QCOMPARE(g.form->daysEachSide(), 12);
        // The chart shows what the options say from the first paint on.
        QCOMPARE(g.form->dayWidth(), 22); // 520 / 24 rounded
    }

    void placeOffEveryScreenIsForgotten()
    {
        const QByteArray ini = settingsIni({{QStringLiteral("Анна"), QDate(1980, 2, 1)}}) +
                               "[Kvental]\r\nx=-30000\r\ny=-30000\r\nwidth=400\r\nheight=290\r\n";
        MainWindowFixture f(ini);
        QVERIFY(f.show());
        QCOMPARE(f.form->size(), QSize(400, 290));
        const QPoint offset =
            f.form->geometry().center() - f.form->screen()->availableGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 40,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

    void tooSmallSizeKeepsTheMinimum()
    {
        const QByteArray ini = settingsIni({{QStringLiteral("Анна"), QDate(1980, 2, 1)}}) +
                               "[Kvental]\r\nx=0\r\ny=0\r\nwidth=10\r\nheight=10\r\n";
        MainWindowFixture f(ini);
        QVERIFY(f.form->width() >= f.form->minimumWidth());
        QVERIFY(f.form->height() >= f.form->minimumHeight());
    }

    void windowNeverShownKeepsTheStoredPlace()
    {
        const QByteArray ini = settingsIni({{QStringLiteral("Анна"), QDate(1980, 2, 1)}}) +
                               "[Kvental]\r\nx=5\r\ny=6\r\nwidth=400\r\nheight=290\r\n";
        MainWindowFixture f(ini);
        QVERIFY(f.form->close());
        const QByteArray file = readFile(f.path());
        QVERIFY(file.contains("x=5\r\ny=6\r\nwidth=400\r\nheight=290\r\n"));
    }

    // Where the platform cannot tell the window's position (Wayland), the close
    // writes the size it can know and keeps the position stored before, or none.
    void positionUnknownKeepsTheStoredOne_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("withPosition");
        QTest::newRow("stored before")
            << QByteArray("x=5\r\ny=6\r\nwidth=400\r\nheight=290\r\n")
            << QByteArray("x=5\r\ny=6\r\nwidth=520\r\nheight=330\r\n") << true;
        QTest::newRow("none stored")
            << QByteArray() << QByteArray("[Kvental]\r\nwidth=520\r\nheight=330\r\n") << false;
    }
    void positionUnknownKeepsTheStoredOne()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        QFETCH(bool, withPosition);
        const QByteArray ini = settingsIni({{QStringLiteral("Анна"), QDate(1980, 2, 1)}}) +
                               (stored.isEmpty() ? QByteArray() : "[Kvental]\r\n" + stored);
        QByteArray file;
        {
            MainWindowFixture f(ini);
            f.form->setPositionKnown([] { return false; });
            QVERIFY(f.show());
            f.form->resize(520, 330);
            f.form->move(f.form->screen()->availableGeometry().topLeft() + QPoint(70, 80));
            QTRY_COMPARE(f.form->size(), QSize(520, 330));
            QVERIFY(f.form->close());
            file = readFile(f.path());
        }
        QVERIFY2(file.contains(expected), file.constData());
        QCOMPARE(file.contains("x="), withPosition);

        // The size alone comes back; the window is centred as on a first start.
        MainWindowFixture g(file);
        QVERIFY(g.show());
        QCOMPARE(g.form->size(), QSize(520, 330));
        if (!withPosition) {
            const QPoint offset =
                g.form->geometry().center() - g.form->screen()->availableGeometry().center();
            QVERIFY(offset.manhattanLength() <= 40);
        }
    }

    void platformTellsPosition()
    {
        // The tests run offscreen, where positions are the program's own.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QVERIFY(TForm1::platformTellsPosition());
    }
};

KV_TEST(TestRemembered)
#include "tst_remembered.moc"
