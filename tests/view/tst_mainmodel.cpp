// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "chart/chartrenderer.h"
#include "chart/shownday.h"
#include "core/potential.h"
#include "view/mainlayout.h"
#include "view/mainmodel.h"

#include <QTest>

using namespace kv;

Q_DECLARE_METATYPE(kv::PeriodSet)

namespace {

MainModel::Surface startSurface()
{
    return MainModel::surfaceOf(mainlayout::StartClientSize, QFont(), QLocale(QLocale::Russian));
}

} // namespace

class TestMainModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The numbers the model publishes are those its chart publishes.
    void numbersAreTheChartsOwn_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("current");
        QTest::addColumn<PeriodSet>("set");
        QTest::addColumn<int>("days");
        QTest::newRow("standard") << QDate(1976, 6, 15) << QDate(2026, 12, 13)
                                  << PeriodSet::Standard << 7;
        QTest::newRow("precise, wide")
            << QDate(1988, 2, 29) << QDate(2026, 3, 1) << PeriodSet::Precise << 30;
        QTest::newRow("before birth")
            << QDate(2030, 1, 1) << QDate(2026, 12, 13) << PeriodSet::Standard << 2;
        QTest::newRow("birth day")
            << QDate(2026, 12, 13) << QDate(2026, 12, 13) << PeriodSet::Precise << 7;
    }
    void numbersAreTheChartsOwn()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, current);
        QFETCH(PeriodSet, set);
        QFETCH(int, days);
        MainModel model;
        model.setPerson(0);
        model.setBirthDateOf(dateValue(birth));
        model.setCurrentDate(current);
        model.setPeriodSet(set);
        model.setDaysShown(days);

        const ChartInput in = model.chartInput(startSurface());
        QCOMPARE(in.chartSize, QSize(382, 123));
        QCOMPARE(in.daysEachSide, days);
        QVERIFY(in.curves);
        const ChartOutput out = ChartRenderer().render(in);
        QVERIFY(out.drawn);
        model.publishShown();
        QVERIFY(model.published().has_value());
        QCOMPARE(model.published()->lived, out.daysLived);
        QCOMPARE(model.published()->day, out.dayInCycle);

        // What the other windows compute for a stored birth date agrees.
        const ShownDay shown = shownDay(dateValue(birth), current, periods(set));
        QCOMPARE(shown.birth, model.birth());
        QCOMPARE(shown.current, model.current());
        QCOMPARE(shown.lived, model.published()->lived);
        QCOMPARE(shown.dayInCycle, model.published()->day);
    }

    // The dates keep the pickers' times of day whatever date they move to.
    void datesKeepTheirTimeOfDay()
    {
        MainModel model;
        QCOMPARE(model.birth(), BirthPickerInitial);
        QCOMPARE(model.current(), CurrentPickerInitial);
        model.setCurrentDate(QDate(2026, 12, 13));
        QCOMPARE(model.currentDate(), QDate(2026, 12, 13));
        QCOMPARE(timeOfDay(model.current()), timeOfDay(CurrentPickerInitial));
        model.setBirthDateOf(dateValue(QDate(1976, 6, 15), 0.75));
        QCOMPARE(dateOf(model.birth()), QDate(1976, 6, 15));
        QCOMPARE(timeOfDay(model.birth()), timeOfDay(BirthPickerInitial));
    }

    // Nobody shown: the band of days without curves, and nothing published.
    void nobodyPublishesNothing()
    {
        MainModel model;
        QVERIFY(!model.anybody());
        QVERIFY(!model.chartInput(startSurface()).curves);
        model.publishShown();
        QVERIFY(!model.published().has_value());
        QVERIFY(!model.showPotential(Physical));
        QCOMPARE(model.face(Physical), NoFace);
    }

    // A face changes only on a day that a rule matches, and stays otherwise.
    void facesKeepTheirLastRule()
    {
        MainModel model;
        model.setPerson(0);
        CycleDays days;
        days.day = {0, 0, 0, 0}; // the first day of every cycle
        model.publish(days);
        for (int c = 0; c < CycleCount; ++c) {
            const auto cycle = static_cast<Cycle>(c);
            const Face expected =
                potentialFace(cycleTable()[static_cast<std::size_t>(c)].indicatorPeriod, 0, NoFace);
            QCOMPARE(model.showPotential(cycle), expected != NoFace);
            QCOMPARE(model.face(cycle), expected);
            // The same day again changes nothing.
            QVERIFY(!model.showPotential(cycle));
        }
        // Whatever the day, the face is the rule's for it from the face before.
        for (int day = -23; day <= 23; ++day) {
            MainModel stepped;
            stepped.setPerson(0);
            stepped.publish(CycleDays{});
            stepped.showPotential(Physical);
            const Face start = stepped.face(Physical);
            CycleDays next;
            next.day[Physical] = day;
            stepped.publish(next);
            stepped.showPotential(Physical);
            const Face rule = potentialFace(23, day, start);
            QCOMPARE(stepped.face(Physical), rule == NoFace ? start : rule);
        }
    }

    // The geometry the window and the month page share.
    void windowGeometry()
    {
        QCOMPARE(mainlayout::StartOuterSize, QSize(390, 312));
        QCOMPARE(mainlayout::chartSize(QSize(382, 280)), QSize(382, 123));
        QCOMPARE(mainlayout::stripSize(QSize(500, 400)), QSize(500, 19));
        QCOMPARE(mainlayout::monthStripSize(QSize(500, 400)), QSize(500, 21));
    }
};

KV_TEST(TestMainModel)
#include "tst_mainmodel.moc"
