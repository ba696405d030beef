// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/biorhythm.h"
#include "core/clock.h"

#include <QTest>
#include <limits>

using namespace kv;

namespace {

// The two date controls' initial values; their times of day differ by this excess.
constexpr double BirthPicker = 27926.5044569444;
// Both values count days from 1899-12-30, with the fraction as the time of day, as
// dateValueRoundTrip shows.
constexpr double CurrentPicker = 37078.5044871875;
// About 3e-5 of a day; cycleDays adds it to every current value, so the elapsed time is always a
// little over a whole number of days.
constexpr double Excess = 0.5044871875 - 0.5044569444;

} // namespace

class TestBiorhythm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 1900-03-01 is 61: Dec 31 is 1, Jan 31 is 32, Feb 28 is 60 (1900 has no 29 February), so Mar
    // 1 comes to 61.
    void dateValueRoundTrip_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("value");
        QTest::newRow("epoch") << QDate(1899, 12, 30) << 0.0 << 0.0;
        QTest::newRow("birth picker") << QDate(1976, 6, 15) << 0.5044569444 << BirthPicker;
        QTest::newRow("current picker") << QDate(2001, 7, 6) << 0.5044871875 << CurrentPicker;
        // Before the epoch the whole part goes negative while the time stays in the size of the
        // fraction: 1899-12-29 (day -1) at 0.25 gives -1.25, and timeOfDay(-1.25) must give 0.25
        // back.
        QTest::newRow("before epoch keeps time") << QDate(1899, 12, 29) << 0.25 << -1.25;
        QTest::newRow("1900-03-01") << QDate(1900, 3, 1) << 0.0 << 61.0;
    }
    void dateValueRoundTrip()
    {
        QFETCH(QDate, date);
        QFETCH(double, time);
        QFETCH(double, value);
        QCOMPARE(dateValue(date, time), value);
        QCOMPARE(dateOf(value), date);
        // The time is compared within 1e-9 because splitting the fraction off in floating point
        // need not be exact.
        QVERIFY(std::abs(timeOfDay(value) - time) < 1e-9);
    }

    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2, 57.5 to 58), while
    // truncation drops the fraction toward zero (-0.6 to 0, where rounding gives -1).
    void roundingIsHalfEven_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint64>("rounded");
        QTest::addColumn<qint64>("truncated");
        QTest::newRow("2.5") << 2.5 << qint64(2) << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4) << qint64(3);
        QTest::newRow("-2.5") << -2.5 << qint64(-2) << qint64(-2);
        QTest::newRow("-0.6") << -0.6 << qint64(-1) << qint64(0);
        QTest::newRow("57.5") << 57.5 << qint64(58) << qint64(57);
    }
    void roundingIsHalfEven()
    {
        QFETCH(double, x);
        QFETCH(qint64, rounded);
        QFETCH(qint64, truncated);
        QCOMPARE(roundHalfEven(x), rounded);
        QCOMPARE(truncateToward0(x), truncated);
    }

    // Elapsed days always carry the pickers' time-of-day excess, as in use.
    void cycleDays_data()
    {
        // With Physical at 23 days, 10000 lived gives 10000 - 23*434 = 18 and 28 gives 28 - 23 =
        // 5; before birth every day equals the negative lived count rather than wrapping, so -23
        // stays -23 and does not become 0.
        QTest::addColumn<double>("wholeDays");
        QTest::addColumn<bool>("precise");
        QTest::addColumn<qint64>("lived");
        QTest::addColumn<QList<int>>("days");
        QTest::newRow("same day") << 0.0 << false << qint64(0) << QList<int>{0, 0, 0, 0};
        QTest::newRow("same day precise") << 0.0 << true << qint64(0) << QList<int>{0, 0, 0, 0};
        QTest::newRow("10000 standard")
            << 10000.0 << false << qint64(10000) << QList<int>{18, 4, 1, 6};
        QTest::newRow("10000 precise")
            << 10000.0 << true << qint64(10000) << QList<int>{3, 22, 18, 6};
        QTest::newRow("28 standard") << 28.0 << false << qint64(28) << QList<int>{5, 0, 28, 28};
        QTest::newRow("28 precise") << 28.0 << true << qint64(28) << QList<int>{4, 28, 28, 28};
        QTest::newRow("born 5 days later")
            << -5.0 << false << qint64(-5) << QList<int>{-5, -5, -5, -5};
        QTest::newRow("23 days before birth")
            << -23.0 << false << qint64(-23) << QList<int>{-23, -23, -23, -23};
    }
    void cycleDays()
    {
        QFETCH(double, wholeDays);
        QFETCH(bool, precise);
        QFETCH(qint64, lived);
        QFETCH(QList<int>, days);
        const double birth = BirthPicker;
        // Birth plus whole days plus Excess, so that lived comes out at exactly wholeDays despite
        // the small extra fraction.
        const double current = BirthPicker + wholeDays + Excess;
        const CycleDays result = kv::cycleDays(
            birth, current, periods(precise ? PeriodSet::Precise : PeriodSet::Standard));
        QCOMPARE(result.lived, lived);
        // The expected list gives one day per cycle, in the same order as the result's day array.
        for (int i = 0; i < CycleCount; ++i)
            QCOMPARE(result.day[static_cast<std::size_t>(i)], days[i]);
    }

    // What the chart publishes when the arithmetic cannot place a day.
    void cycleDaysUnusable()
    {
        // A zero period and a NaN period cannot place a day; those two cycles publish 0, while
        // Physical and Intellectual still get 5 and 28.
        Periods set = periods(PeriodSet::Standard);
        set[Emotional] = 0.0;
        set[Intuitive] = std::numeric_limits<double>::quiet_NaN();
        const CycleDays some = kv::cycleDays(BirthPicker, BirthPicker + 28.0 + Excess, set);
        QCOMPARE(some.lived, qint64(28));
        QCOMPARE(some.day[Physical], 5);
        QCOMPARE(some.day[Emotional], 0);
        QCOMPARE(some.day[Intellectual], 28);
        QCOMPARE(some.day[Intuitive], 0);

        // With a current value of 2e12 the test expects lived and every cycle day to be zero.
        const CycleDays none = kv::cycleDays(BirthPicker, 2e12, periods(PeriodSet::Standard));
        QCOMPARE(none.lived, qint64(0));
        QCOMPARE(none.day, (std::array<int, CycleCount>{}));
    }

    void periodSets()
    {
        QCOMPARE(periods(PeriodSet::Precise)[Intuitive], 38.0);
        QCOMPARE(periods(PeriodSet::Standard)[Physical], 23.0);
    }

    // With nothing fixed the clock follows the system date; setFixedToday pins what today returns.
    void clockCanBeFixed()
    {
        Clock clock;
        QCOMPARE(clock.today(), QDate::currentDate());
        clock.setFixedToday(QDate(2026, 6, 15));
        QCOMPARE(clock.today(), QDate(2026, 6, 15));
    }
};

KV_TEST(TestBiorhythm)
#include "tst_biorhythm.moc"
