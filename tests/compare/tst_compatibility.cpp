// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "compare/analysistext.h"
#include "compare/compatibility.h"
#include "core/language.h"

#include <QTest>

using namespace kv;

namespace {

// Both birth-date pickers keep this time of day, so birth dates differ by whole days.
constexpr double PickerBirth = 27926.5044569444;

// The expected age lines put Name1 first and Name2 second, matching the argument order of every
// ageLine call here.
const QString Name1 = QStringLiteral("Анна");
const QString Name2 = QStringLiteral("Борис");

// Indexed by cycle number in edgeCases, so the order must stay physical, emotional, intellectual,
// intuitive; each prefix ends with the space before the number.
const QStringList PercentPrefixes{
    QStringLiteral("Совместимость физического биоритма "),
    QStringLiteral("Эмоциональная Совместимость "),
    QStringLiteral("Интеллектуальная Совместимость "),
    QStringLiteral("Совместимость интуитивного цикла "),
};

Periods periodSet(bool precise)
{
    return periods(precise ? PeriodSet::Precise : PeriodSet::Standard);
}

} // namespace

// Checks the compatibility result end to end: day counts, the four percentages and their texts,
// the analysis values, the class chosen from them, the age line and the rounding helpers.
class TestCompatibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows either compare two birth dates d days apart (person 1 born later when
    // d > 0) or, when `given` is set, feed analysis values to the class choice as such.
    void edgeCases_data()
    {
        // Birth 1 minus birth 2 in whole days; its sign picks the Моложе or Старше wording of the
        // age line.
        QTest::addColumn<qint64>("d");
        QTest::addColumn<bool>("precise");
        // Non-empty only in the rows that bypass the dates; then percent, analysis and ageLine are
        // unused.
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QList<int>>("percent");  // physical, emotional, intellectual, intuitive
        QTest::addColumn<QList<int>>("analysis"); // physical, emotional, intellectual
        QTest::addColumn<int>("cls");             // 0: no class paragraph
        QTest::addColumn<QString>("ageLine");
        QTest::addColumn<bool>("switchChanges"); // the other period set changes P, E, I

        const QList<int> none;
        // With no difference every cycle is in phase: all percentages and analysis values are 100,
        // and the line has no comparative word, the name running straight into the phrase.
        QTest::newRow("same birth date")
            << qint64(0) << false << none << QList<int>{100, 100, 100, 100}
            << QList<int>{100, 100, 100} << 9 << Name1 + "разница в возрасте  0 Дней  " << false;
        // At zero days the period lengths cannot matter, so the precise set gives the same row and
        // switchChanges is false.
        QTest::newRow("same birth date, precise")
            << qint64(0) << true << none << QList<int>{100, 100, 100, 100}
            << QList<int>{100, 100, 100} << 9 << Name1 + "разница в возрасте  0 Дней  " << false;
        // By its name, 14 days is half the standard emotional period, so emotional is in antiphase
        // and both its shown percentage and its analysis value are 0.
        QTest::newRow("half the standard emotional period")
            << qint64(14) << false << none << QList<int>{22, 0, 16, 26} << QList<int>{22, 0, 15}
            << 1 << Name1 + " Моложе " + Name2 + "  на 14  Дней  " << false;
        // frac(661 / 28.4261246) = 0.2533: round(25.33) doubled is 50, round(50.65) is 51.
        QTest::newRow("emotional fraction 0.253")
            << qint64(661) << true << none << QList<int>{81, 50, 86, 21} << QList<int>{81, 49, 86}
            << 6 << Name1 + " Моложе " + Name2 + "  на 661  Дней  " << true;
        // The same 661 days under the standard set give other physical, emotional and intellectual
        // percentages, which switchChanges asserts for both rows; intuitive stays 21.
        QTest::newRow("661 days, standard")
            << qint64(661) << false << none << QList<int>{48, 22, 94, 21} << QList<int>{48, 21, 94}
            << 5 << Name1 + " Моложе " + Name2 + "  на 661  Дней  " << true;
        // Three days either way give identical percentages; only the sign of d turns Моложе into
        // Старше in the age line.
        QTest::newRow("person 1 born 3 days later")
            << qint64(3) << false << none << QList<int>{74, 78, 82, 84} << QList<int>{74, 79, 82}
            << 0 << Name1 + " Моложе " + Name2 + "  на 3  Дней  " << false;
        QTest::newRow("person 1 born 3 days earlier")
            << qint64(-3) << false << none << QList<int>{74, 78, 82, 84} << QList<int>{74, 79, 82}
            << 0 << Name1 + " Старше " + Name2 + "  на 3  Дней  " << false;
        // Intuitive stays at 68 under both sets, as the check against the other set requires,
        // while the other three part widely.
        QTest::newRow("10000 days earlier, standard")
            << qint64(-10000) << false << none << QList<int>{57, 72, 94, 68}
            << QList<int>{57, 71, 94} << 7 << Name1 + " Старше " + Name2 + "  на 10000  Дней  "
            << true;
        QTest::newRow("10000 days earlier, precise")
            << qint64(-10000) << true << none << QList<int>{71, 58, 6, 68} << QList<int>{71, 58, 7}
            << 2 << Name1 + " Старше " + Name2 + "  на 10000  Дней  " << true;

        // Given values go straight to analysisClass: 59 instead of 60 in one value moves class 8
        // to 7, three 80s give 9, while 81/80/79 with the same total and 90/70/85 give no class
        // paragraph.
        QTest::newRow("60/60/60") << qint64(0) << false << QList<int>{60, 60, 60} << none << none
                                  << 8 << QString() << false;
        QTest::newRow("59/60/60") << qint64(0) << false << QList<int>{59, 60, 60} << none << none
                                  << 7 << QString() << false;
        QTest::newRow("80/80/80") << qint64(0) << false << QList<int>{80, 80, 80} << none << none
                                  << 9 << QString() << false;
        QTest::newRow("81/80/79") << qint64(0) << false << QList<int>{81, 80, 79} << none << none
                                  << 0 << QString() << false;
        QTest::newRow("90/70/85") << qint64(0) << false << QList<int>{90, 70, 85} << none << none
                                  << 0 << QString() << false;
    }
    void edgeCases()
    {
        QFETCH(qint64, d);
        QFETCH(bool, precise);
        QFETCH(QList<int>, given);
        QFETCH(QList<int>, percent);
        QFETCH(QList<int>, analysis);
        QFETCH(int, cls);
        QFETCH(QString, ageLine);
        QFETCH(bool, switchChanges);

        AnalysisValues values;
        if (!given.isEmpty()) {
            values = {given[0], given[1], given[2]};
        } else {
            // Both births keep the picker's time of day, so their difference is exactly d days and
            // the day count needs no rounding.
            const double birth2 = PickerBirth;
            const double birth1 = PickerBirth + static_cast<double>(d);
            const Compatibility result = compatibility(birth1, birth2, periodSet(precise));
            QCOMPARE(qint64(result.signedDays), d);
            QCOMPARE(qint64(result.days), std::abs(d));
            for (int c = 0; c < CycleCount; ++c) {
                const int shown = result.percent[static_cast<std::size_t>(c)];
                QCOMPARE(shown, percent[c]);
                // Each shown percentage must read back through percentText as its prefix, the
                // number and a percent sign.
                QCOMPARE(percentText(static_cast<Cycle>(c), shown),
                         PercentPrefixes[c] + QString::number(percent[c]) + "%");
            }
            // The analysis values are checked apart from the percentages because they round after
            // doubling: the 661-day precise row shows 50 against 49.
            values = result.analysis;
            QCOMPARE(values.physical, analysis[0]);
            QCOMPARE(values.emotional, analysis[1]);
            QCOMPARE(values.intellectual, analysis[2]);
            // The qualifier is needed because the QFETCH above declares a local QString named
            // ageLine that hides the function.
            QCOMPARE(kv::ageLine(Name1, Name2, result.signedDays), ageLine);

            // Recomputed from the same births with the other period set: intuitive must not
            // change, and in rows marked switchChanges each of the other three must.
            const Compatibility other = compatibility(birth1, birth2, periodSet(!precise));
            QCOMPARE(other.percent[Intuitive], result.percent[Intuitive]);
            if (switchChanges) {
                for (Cycle c : {Physical, Emotional, Intellectual})
                    QVERIFY(other.percent[c] != result.percent[c]);
            }
        }
        // Reached by both paths, so the class is checked for computed and given values alike.
        QCOMPARE(analysisClass(values), cls);
    }

    // Before 30.12.1899 a date value's whole part counts back while its
    // fraction still adds the time of day, so the difference of two values
    // across that date is off by the doubled time of day; the days between
    // the calendar dates count.
    void acrossTheEpoch_data()
    {
        QTest::addColumn<QDate>("born1");
        QTest::addColumn<QDate>("born2");
        QTest::addColumn<qint64>("d");
        QTest::addColumn<QList<int>>("percent"); // physical, emotional, intellectual, intuitive
        QTest::addColumn<QString>("ageLine");

        // 21 calendar days apart across the epoch; the next row swaps the dates, which keeps the
        // percentages and flips only the sign and the wording.
        QTest::newRow("10.01.1900 and 20.12.1899")
            << QDate(1900, 1, 10) << QDate(1899, 12, 20) << qint64(21) << QList<int>{83, 50, 28, 11}
            << Name1 + " Моложе " + Name2 + "  на 21  Дней  ";
        QTest::newRow("20.12.1899 and 10.01.1900")
            << QDate(1899, 12, 20) << QDate(1900, 1, 10) << qint64(-21)
            << QList<int>{83, 50, 28, 11} << Name1 + " Старше " + Name2 + "  на 21  Дней  ";
        // The epoch day against the day before it: the difference must come out as exactly one
        // day.
        QTest::newRow("30.12.1899 and 29.12.1899")
            << QDate(1899, 12, 30) << QDate(1899, 12, 29) << qint64(1) << QList<int>{91, 92, 94, 95}
            << Name1 + " Моложе " + Name2 + "  на 1  Дней  ";
        // Both dates before the epoch, where each value gets the same added fraction, so it
        // cancels and the 10 calendar days come out directly.
        QTest::newRow("both before: 20.12.1899 and 10.12.1899")
            << QDate(1899, 12, 20) << QDate(1899, 12, 10) << qint64(10)
            << QList<int>{13, 28, 40, 47} << Name1 + " Моложе " + Name2 + "  на 10  Дней  ";
        QTest::newRow("same day before the epoch")
            << QDate(1850, 5, 5) << QDate(1850, 5, 5) << qint64(0) << QList<int>{100, 100, 100, 100}
            << Name1 + "разница в возрасте  0 Дней  ";
    }
    void acrossTheEpoch()
    {
        QFETCH(QDate, born1);
        QFETCH(QDate, born2);
        QFETCH(qint64, d);
        QFETCH(QList<int>, percent);
        QFETCH(QString, ageLine);

        // Both dates get the pickers' time of day, so the only source of error is the epoch rule
        // described above.
        const double time = timeOfDay(PickerBirth);
        const Compatibility result =
            compatibility(dateValue(born1, time), dateValue(born2, time), periodSet(false));
        QCOMPARE(qint64(result.signedDays), d);
        QCOMPARE(qint64(result.days), std::abs(d));
        const QList<int> shown(result.percent.begin(), result.percent.end());
        QCOMPARE(shown, percent);
        QCOMPARE(kv::ageLine(Name1, Name2, result.signedDays), ageLine);
    }

    // Ties go to the even neighbour; the shown emotional and intellectual
    // percentages round before doubling, the analysis values after.
    void roundings_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("doubled");
        QTest::addColumn<int>("analysis");
        // 0.253: round(25.3) is 25 and 100 − 50 gives 50 shown; round(50.6) is 51 and 100 − 51
        // gives 49 for analysis.
        QTest::newRow("0.253") << 0.253 << 50 << 49;
        // 0.125: 12.5 ties and goes to 12, so 100 − 24 gives 76 shown, while the analysis value
        // rounds an exact 25 and gives 75.
        QTest::newRow("tie at 12.5 percent") << 0.125 << 76 << 75;
        // 0.0625: 6.25 rounds to 6 for 100 − 12 = 88; after doubling, 12.5 ties and goes to 12,
        // also 88.
        QTest::newRow("tie at 12.5 after doubling") << 0.0625 << 88 << 88;
        QTest::newRow("half period") << 0.5 << 0 << 0;
        // 0.996 lies 0.004 below a whole period, so that distance counts: round(0.4) doubled is 0
        // for 100, but round(0.8) is 1 for 99.
        QTest::newRow("almost a whole period") << 0.996 << 100 << 99;
        QTest::newRow("zero") << 0.0 << 100 << 100;
    }
    void roundings()
    {
        QFETCH(double, fraction);
        QFETCH(int, doubled);
        QFETCH(int, analysis);
        QCOMPARE(doubledPercent(fraction), doubled);
        QCOMPARE(analysisValue(fraction), analysis);
    }

    void physicalPercentUsesNearestWholePeriod()
    {
        // q = 3/16 = 0.1875: 100 × 0.625 = 62.5 goes to 62.
        QCOMPARE(physicalPercent(3, 16.0), 62);
        // q = 13/16 = 0.8125 lies 0.1875 below the whole period: the same 62.
        QCOMPARE(physicalPercent(13, 16.0), 62);
        // Half a period, 8 of 16 days, is full antiphase: 0.
        QCOMPARE(physicalPercent(8, 16.0), 0);
        QCOMPARE(physicalPercent(32, 16.0), 100);
    }

    void intuitiveIgnoresThePeriodSet()
    {
        // Only the intuitive entry is altered, so any change in that cycle's result would come
        // from reading the set.
        Periods odd = periods(PeriodSet::Standard);
        odd[Intuitive] = 40.0;
        // 19 days is half of 38: antiphase, whatever the set says.
        const Compatibility result = compatibility(PickerBirth + 19, PickerBirth, odd);
        QCOMPARE(result.percent[Intuitive], 0);
        // A fraction of exactly 0.5 shows the period used is 38 days, not the 40 put into the set.
        QCOMPARE(result.fraction[Intuitive], 0.5);
    }

    // The lines under the charts in both languages; a name is taken as it
    // stands, even one that looks like a place for a number.
    void linesInBothLanguages_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<qint64>("d");
        QTest::addColumn<QString>("ageLine");
        QTest::addColumn<QString>("physical");

        QTest::newRow("ru younger") << Language::Russian << Name1 << qint64(12)
                                    << QStringLiteral("Анна Моложе Борис  на 12  Дней  ")
                                    << QStringLiteral("Совместимость физического биоритма 40%");
        QTest::newRow("ru older") << Language::Russian << Name1 << qint64(-7)
                                  << QStringLiteral("Анна Старше Борис  на 7  Дней  ")
                                  << QStringLiteral("Совместимость физического биоритма 40%");
        // In Russian the line keeps Дней even for one day; the English row for one day switches to
        // the singular.
        QTest::newRow("ru one day") << Language::Russian << Name1 << qint64(-1)
                                    << QStringLiteral("Анна Старше Борис  на 1  Дней  ")
                                    << QStringLiteral("Совместимость физического биоритма 40%");
        // With equal ages the Russian line joins the first name to the phrase with no space and
        // leaves the second name out.
        QTest::newRow("ru same") << Language::Russian << Name1 << qint64(0)
                                 << QStringLiteral("Аннаразница в возрасте  0 Дней  ")
                                 << QStringLiteral("Совместимость физического биоритма 40%");
        QTest::newRow("en younger") << Language::English << Name1 << qint64(12)
                                    << QStringLiteral("Анна is 12 days younger than Борис")
                                    << QStringLiteral("Physical compatibility 40%");
        QTest::newRow("en older") << Language::English << Name1 << qint64(-7)
                                  << QStringLiteral("Анна is 7 days older than Борис")
                                  << QStringLiteral("Physical compatibility 40%");
        QTest::newRow("en one day") << Language::English << Name1 << qint64(-1)
                                    << QStringLiteral("Анна is 1 day older than Борис")
                                    << QStringLiteral("Physical compatibility 40%");
        QTest::newRow("en same") << Language::English << Name1 << qint64(0)
                                 << QStringLiteral("Анна and Борис are the same age")
                                 << QStringLiteral("Physical compatibility 40%");
        // Name1 holds %2 and %3 here; the expected line keeps them literally, so placeholders in a
        // name are never filled with the count or the other name.
        QTest::newRow("en name with %2")
            << Language::English << QStringLiteral("Ann %2 %3") << qint64(1)
            << QStringLiteral("Ann %2 %3 is 1 day younger than Борис")
            << QStringLiteral("Physical compatibility 40%");
    }

    void linesInBothLanguages()
    {
        QFETCH(Language, language);
        QFETCH(QString, name1);
        QFETCH(qint64, d);
        QFETCH(QString, ageLine);
        QFETCH(QString, physical);
        // applyLanguage changes global state for every text built afterwards, so both texts are
        // built before switching back.
        applyLanguage(language);
        const QString line = kv::ageLine(name1, Name2, d);
        const QString percent = percentText(Physical, 40);
        // Russian is restored before comparing, because a failing QCOMPARE returns at once and
        // would leave English set for the tests that follow.
        applyLanguage(Language::Russian);
        QCOMPARE(line, ageLine);
        QCOMPARE(percent, physical);
    }
};

KV_TEST(TestCompatibility)
#include "tst_compatibility.moc"
