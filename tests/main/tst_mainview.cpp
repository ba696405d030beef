// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/datepicker.h"
#include "main/mainprinthost.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "view/mainlayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace kv;
using namespace kvtest;

// The main window shows its model, and what the user does changes the model.
class TestMainView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void inputChangesTheModel()
    {
        MainWindowFixture f;
        QVERIFY(f.show());
        const MainModel& model = f.form->model();
        QCOMPARE(model.currentDate(), FixedToday);
        QCOMPARE(model.daysShown(), mainlayout::StartDaysEachSide);

        auto* days = f.find<QSpinBox>("SpinEdit2");
        days->setFocus();
        QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(days, QStringLiteral("12"));
        QCOMPARE(model.daysShown(), 12);
        // The chart was drawn again with the days typed: narrower days than the 27 pixels of 7.
        QCOMPARE(f.form->lastChartInput().daysEachSide, 12);
        QVERIFY(f.form->dayWidth() < 27);

        auto* intuitive = f.find<QCheckBox>("Cb_intuit");
        intuitive->setFocus();
        QTest::keyClick(intuitive, Qt::Key_Space);
        QVERIFY(model.intuitive());
        QVERIFY(f.form->lastChartInput().intuitive);

        QTest::mouseClick(f.find<QToolButton>("SB1"), Qt::LeftButton);
        QCOMPARE(model.currentDate(), FixedToday.addDays(1));
        QCOMPARE(f.find<DatePicker>("DateTimePicker2")->value(), model.current());

        auto* current = f.find<DatePicker>("DateTimePicker2");
        current->setFocus();
        QTest::keyClick(current, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(current, QStringLiteral("01.03.2024"));
        QCOMPARE(model.currentDate(), QDate(2024, 3, 1));
        // The labels show the numbers of the model's state.
        const CycleDays numbers = model.shownNumbers();
        QCOMPARE(f.find<QLabel>("Label2")->text(), QString::number(numbers.lived));
        QCOMPARE(f.form->publishedDays(), numbers.day);
    }

    // The print window moves the model through the month; the pickers follow,
    // and a redraw publishes the numbers of the day it moved to.
    void printHostDrivesTheModel()
    {
        MainWindowFixture f;
        QVERIFY(f.show());
        MainPrintHost host(*f.form);
        const auto before = f.form->publishedDays();
        host.setCurrentDate(QDate(2026, 1, 10));
        QCOMPARE(f.form->model().currentDate(), QDate(2026, 1, 10));
        QCOMPARE(f.find<DatePicker>("DateTimePicker2")->date(), QDate(2026, 1, 10));
        QCOMPARE(f.form->publishedDays(), before); // nothing redrawn yet
        host.redrawDay();
        QCOMPARE(f.form->publishedDays(), f.form->model().shownNumbers().day);

        host.setDaysShown(10);
        QCOMPARE(f.form->model().daysShown(), 10);
        QCOMPARE(f.find<QSpinBox>("SpinEdit2")->value(), 10);
        host.setOuterSize(QSize(700, 500));
        const PrintHost::Band band = host.renderPrintBand();
        QCOMPARE(band.input.chartSize, mainlayout::chartSize(QSize(700, 500) - mainlayout::Frame));
        QCOMPARE(band.input.daysEachSide, 10);
        QCOMPARE(band.input.current, f.form->model().current());
    }
};

KV_TEST(TestMainView)
#include "tst_mainview.moc"
