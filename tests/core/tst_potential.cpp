// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/potential.h"

#include <QTest>

using namespace kv;

// Registers Face with Qt's meta-type system, so that addColumn<Face> and QFETCH can carry it in
// data rows.
Q_DECLARE_METATYPE(kv::Face)

namespace {

// A run of days, from and to both inclusive, on which the potential face is the same.
struct Band {
    int from;
    int to;
    Face face;
};

// The faces over one whole cycle, from day 0 to the period, band by band.
struct CycleBands {
    // The cycle length in days. The bands run from day 0 through this day itself, so the last band
    // is the single day equal to the period.
    int period;
    std::vector<Band> bands;
};

// Built once, on the first call, as a function-local static. Every cycle has the same shape:
// neutral at day 0, smiling, laughing, smiling, neutral near the middle, sad, angry, sad, and
// neutral again at the period.
const std::vector<CycleBands>& cycleBands()
{
    static const std::vector<CycleBands> all{
        {23,
         {{0, 0, Neutral},
          {1, 4, Smiling},
          {5, 6, Laughing},
          {7, 10, Smiling},
          {11, 12, Neutral},
          {13, 15, Sad},
          {16, 17, Angry},
          {18, 22, Sad},
          {23, 23, Neutral}}},
        {28,
         {{0, 0, Neutral},
          {1, 6, Smiling},
          {7, 8, Laughing},
          {9, 13, Smiling},
          {14, 15, Neutral},
          {16, 20, Sad},
          {21, 22, Angry},
          {23, 27, Sad},
          {28, 28, Neutral}}},
        {33,
         {{0, 0, Neutral},
          {1, 7, Smiling},
          {8, 9, Laughing},
          {10, 15, Smiling},
          {16, 17, Neutral},
          {18, 23, Sad},
          {24, 25, Angry},
          {26, 32, Sad},
          {33, 33, Neutral}}},
        {38,
         {{0, 0, Neutral},
          {1, 8, Smiling},
          {9, 10, Laughing},
          {11, 18, Smiling},
          {19, 20, Neutral},
          {21, 27, Sad},
          {28, 29, Angry},
          {30, 37, Sad},
          {38, 38, Neutral}}},
    };
    return all;
}

// Used only to give data rows readable names.
const char* faceName(Face face)
{
    switch (face) {
    case NoFace:
        return "none";
    case Laughing:
        return "laughing";
    case Smiling:
        return "smiling";
    case Neutral:
        return "neutral";
    case Sad:
        return "sad";
    case Angry:
        return "angry";
    }
    // Reached only for a Face value that matches none of the cases above.
    return "?";
}

} // namespace

class TestPotential : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every day of every band, so both boundaries of each band are checked,
    // whatever face was shown before.
    void bandsOfEachCycle_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<Face>("face");
        // Adds one row per band. For example, the band 5–6 of period 23 becomes the row "23: 5-6
        // laughing" with values 23, 5, 6 and Laughing.
        for (const CycleBands& cycle : cycleBands())
            for (const Band& band : cycle.bands)
                QTest::addRow("%d: %d-%d %s", cycle.period, band.from, band.to, faceName(band.face))
                    << cycle.period << band.from << band.to << band.face;
    }
    void bandsOfEachCycle()
    {
        QFETCH(int, period);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(Face, face);
        // Checks each day of the band with three different previous faces, including NoFace.
        // Inside 0..period the result must not depend on what was shown before: for the row 23
        // 5–6, days 5 and 6 are each compared three times.
        for (int day = from; day <= to; ++day)
            for (Face previous : {NoFace, Laughing, Angry})
                QCOMPARE(potentialFace(period, day, previous), face);
    }

    // The bands leave no day of the cycle without a face.
    void bandsCoverTheCycle()
    {
        for (const CycleBands& cycle : cycleBands()) {
            // Holds the day the next band must start on. Bands must follow each other with no gap
            // or overlap, starting at day 0.
            int next = 0;
            for (const Band& band : cycle.bands) {
                QCOMPARE(band.from, next);
                next = band.to + 1;
            }
            // After the last band, next is its to + 1. For period 23 the last band is 23–23, which
            // gives 24 = period + 1.
            QCOMPARE(next, cycle.period + 1);
        }
    }

    void edgeCases_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("day");
        QTest::addColumn<Face>("previous");
        QTest::addColumn<Face>("face");
        // Day 16 of 23 is where sad meets angry, and the band table lists it as Angry. Even with
        // Smiling before it, the result is Angry.
        QTest::newRow("16 of 23: sad and angry, angry wins") << 23 << 16 << Smiling << Angry;
        QTest::newRow("21 of 28 angry") << 28 << 21 << NoFace << Angry;
        QTest::newRow("22 of 28 angry") << 28 << 22 << NoFace << Angry;
        QTest::newRow("23 of 28 sad") << 28 << 23 << NoFace << Sad;
        // Days before 0 return the previous face unchanged.
        QTest::newRow("-1 keeps the face") << 23 << -1 << Laughing << Laughing;
        QTest::newRow("-23 keeps the face") << 23 << -23 << Sad << Sad;
        // With no previous face, a day outside the cycle stays NoFace.
        QTest::newRow("-5 on a fresh start stays empty") << 28 << -5 << NoFace << NoFace;
        // Days past the period also keep the previous face. For period 23, day 24 keeps Smiling.
        QTest::newRow("24 of 23 keeps the face") << 23 << 24 << Smiling << Smiling;
        QTest::newRow("29 of 28 keeps the face") << 28 << 29 << Angry << Angry;
        // The day equal to the period is Neutral whatever came before.
        QTest::newRow("28 of 28 neutral") << 28 << 28 << Sad << Neutral;
        QTest::newRow("33 of 33 neutral") << 33 << 33 << Sad << Neutral;
    }
    void edgeCases()
    {
        QFETCH(int, period);
        QFETCH(int, day);
        QFETCH(Face, previous);
        QFETCH(Face, face);
        QCOMPARE(potentialFace(period, day, previous), face);
    }
};

KV_TEST(TestPotential)
#include "tst_potential.moc"
