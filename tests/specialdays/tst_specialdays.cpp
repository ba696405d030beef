// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/daystate.h"
#include "languagescope.h"
#include "specialdays/specialdays.h"

#include <QTest>

using namespace kv;

// Registers SpecialKinds with Qt's meta-type system, which QTest::addColumn and QFETCH need for
// parseKinds_data.
Q_DECLARE_METATYPE(kv::SpecialKinds)

namespace {

// P, E, I, U in the fixed cycle order.
DayState state(int p, int e, int i, int u = 50)
{
    // The default intuitive value 50 is the value the ordinary rows use, so by default the
    // intuitive rhythm adds no event.
    return DayState(CycleValues{p, e, i, u});
}

} // namespace

// Checks how a day's four values become kinds and words in Russian and English, how kind lists are
// parsed, how readDay counts days in cycle, and how specialDays scans a range.
class TestSpecialDays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows fix the bounds. A value with magnitude 15 or less is critical, 16 is not. Three
    // maxima need 98 or more in each of P, E and I, and three minima need -98 or less.
    void dayState_data()
    {
        QTest::addColumn<CycleValues>("values");
        QTest::addColumn<int>("critical");
        QTest::addColumn<bool>("threeMaxima");
        QTest::addColumn<bool>("threeMinima");
        QTest::addColumn<bool>("special");
        QTest::newRow("ordinary") << CycleValues{50, -50, 60, 97} << 0 << false << false << false;
        // 15 and -15 count, but I=16 does not, so two rhythms are critical and the day is special.
        QTest::newRow("bounds 15 and -15")
            << CycleValues{15, -15, 16, 0} << 2 << false << false << true;
        QTest::newRow("16 and -16 are not critical")
            << CycleValues{16, -16, 40, 0} << 0 << false << false << false;
        // All four at zero still give three criticals, because the intuitive rhythm is never
        // counted.
        QTest::newRow("all zero") << CycleValues{0, 0, 0, 0} << 3 << false << false << true;
        QTest::newRow("three maxima") << CycleValues{98, 100, 99, 0} << 0 << true << false << true;
        // P=97 breaks three maxima, but E=100 and I=99 are single maxima, so the day stays
        // special.
        QTest::newRow("97 is no maximum")
            << CycleValues{97, 100, 99, 0} << 0 << false << false << true;
        QTest::newRow("three minima")
            << CycleValues{-98, -100, -99, 0} << 0 << false << true << true;
        // An intuitive extreme alone makes the day special, although intuitive never counts as
        // critical.
        QTest::newRow("intuitive extreme alone")
            << CycleValues{50, 50, 50, -98} << 0 << false << false << true;
    }
    void dayState()
    {
        QFETCH(CycleValues, values);
        QFETCH(int, critical);
        QFETCH(bool, threeMaxima);
        QFETCH(bool, threeMinima);
        QFETCH(bool, special);
        const DayState s(values);
        QCOMPARE(s.criticalCount(), critical);
        QCOMPARE(s.threeMaxima(), threeMaxima);
        QCOMPARE(s.threeMinima(), threeMinima);
        QCOMPARE(s.special(), special);
        // The intuitive value is never critical, whatever it is.
        QVERIFY(!s.critical(Intuitive));
    }

    void words_data()
    {
        QTest::addColumn<CycleValues>("values");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("afterName");
        QTest::addColumn<QString>("english");
        QTest::newRow("physical critical")
            << CycleValues{5, 50, 50, 50} << QStringLiteral("Физический критический день")
            << QStringLiteral("физический критический день")
            << QStringLiteral("Physical critical day");
        QTest::newRow("double: physical and emotional")
            << CycleValues{5, -5, 50, 50}
            << QStringLiteral("Двойной критический день: физический и эмоциональный")
            << QStringLiteral("двойной критический день: физический и эмоциональный")
            << QStringLiteral("Double critical day: physical and emotional");
        // E=0 and I=15 are critical while P=50 is not, so emotional comes first, then
        // intellectual.
        QTest::newRow("double: emotional and intellectual")
            << CycleValues{50, 0, 15, 50}
            << QStringLiteral("Двойной критический день: эмоциональный и интеллектуальный")
            << QStringLiteral("двойной критический день: эмоциональный и интеллектуальный")
            << QStringLiteral("Double critical day: emotional and intellectual");
        QTest::newRow("triple") << CycleValues{0, 0, 0, 0}
                                << QStringLiteral("Тройной критический день")
                                << QStringLiteral("тройной критический день")
                                << QStringLiteral("Triple critical day");
        QTest::newRow("intellectual maximum")
            << CycleValues{50, 50, 98, 50} << QStringLiteral("Интеллектуальный максимум")
            << QStringLiteral("интеллектуальный максимум") << QStringLiteral("Intellectual high");
        // Events join with "; " in a fixed order: critical, maxima, minima, intuitive. Three
        // maxima replace the single maxima here.
        QTest::newRow("three maxima and intuitive minimum")
            << CycleValues{100, 99, 98, -100}
            << QStringLiteral("Три максимума; интуитивный минимум")
            << QStringLiteral("три максимума; интуитивный минимум")
            << QStringLiteral("Three highs; intuitive low");
        QTest::newRow("three minima")
            << CycleValues{-100, -99, -98, 0} << QStringLiteral("Три минимума")
            << QStringLiteral("три минимума") << QStringLiteral("Three lows");
        // P=10 is critical, E=99 is a maximum, I=-99 is a minimum and U=99 is an intuitive
        // maximum: four events in that order.
        QTest::newRow("critical, maximum and minimum")
            << CycleValues{10, 99, -99, 99}
            << QStringLiteral("Физический критический день; эмоциональный максимум; "
                              "интеллектуальный минимум; интуитивный максимум")
            << QStringLiteral("физический критический день; эмоциональный максимум; "
                              "интеллектуальный минимум; интуитивный максимум")
            << QStringLiteral("Physical critical day; emotional high; "
                              "intellectual low; intuitive high");
        // A day with no event gives an empty string in every form.
        QTest::newRow("ordinary") << CycleValues{50, 50, 50, 50} << QString() << QString()
                                  << QString();
    }
    // The English after-name form is derived by lowering only the first letter. The event list is
    // compared without regard to case, since only letter case separates it from the sentence.
    void words()
    {
        QFETCH(CycleValues, values);
        QFETCH(QString, text);
        QFETCH(QString, afterName);
        QFETCH(QString, english);
        const DayState s(values);
        QCOMPARE(specialDayText(s), text);
        QCOMPARE(specialDayTextAfterName(s), afterName);
        // The same events in English, the sentence built the same way.
        const LanguageScope in(Language::English);
        QCOMPARE(specialDayText(s), english);
        QString lowered = english;
        if (!lowered.isEmpty())
            lowered[0] = lowered[0].toLower();
        QCOMPARE(specialDayTextAfterName(s), lowered);
        QCOMPARE(specialDayEvents(s).join(QStringLiteral("; ")).toLower(), english.toLower());
    }

    // The filter keeps only events of the given kinds. For (10, 99, -99, 99), Minimum leaves just
    // the intellectual minimum, capitalised as the start of a sentence. Maximum|Critical keeps the
    // physical critical day and the emotional maximum but drops the intuitive maximum, which is of
    // the Intuitive kind.
    void wordsFollowTheFilter()
    {
        const DayState s = state(10, 99, -99, 99);
        QCOMPARE(specialDayText(s, SpecialKind::Minimum),
                 QStringLiteral("Интеллектуальный минимум"));
        QCOMPARE(specialDayEvents(s, SpecialKinds(SpecialKind::Maximum) | SpecialKind::Critical),
                 QStringList({QStringLiteral("Физический критический день"),
                              QStringLiteral("Эмоциональный максимум")}));
        // A double critical day is no single critical day.
        QCOMPARE(specialDayText(state(0, 0, 50), SpecialKind::Critical), QString());
    }

    // A birth value of 0.0 read on epochDate() yields a triple critical day. The title is the
    // name, an em dash, then the after-name text, and a triple day counts as alarming.
    void title()
    {
        const auto day = specialDay(0.0, epochDate(), periods(PeriodSet::Standard));
        QVERIFY(day);
        QCOMPARE(specialDayTitle(QStringLiteral("Зарен Ольвин"), *day),
                 QStringLiteral("Зарен Ольвин — тройной критический день"));
        QVERIFY(day->alarming());
        const LanguageScope in(Language::English);
        QCOMPARE(specialDayTitle(QStringLiteral("Зарен Ольвин"), *day),
                 QStringLiteral("Зарен Ольвин — triple critical day"));
    }

    // Blanks around names are trimmed and letter case is ignored. A repeated name is accepted
    // once. An unknown name, an empty list or an empty item fails with no kinds.
    void parseKinds_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<SpecialKinds>("kinds");
        QTest::newRow("every name") << QStringLiteral("critical,double,triple,max,min,intuitive")
                                    << true << AllSpecialKinds;
        QTest::newRow("blanks and case")
            << QStringLiteral(" MAX , min") << true
            << (SpecialKinds(SpecialKind::Maximum) | SpecialKind::Minimum);
        QTest::newRow("repeated") << QStringLiteral("triple,triple") << true
                                  << SpecialKinds(SpecialKind::TripleCritical);
        QTest::newRow("unknown") << QStringLiteral("critical,maxima") << false << SpecialKinds();
        QTest::newRow("empty") << QString() << false << SpecialKinds();
        QTest::newRow("empty item") << QStringLiteral("max,,min") << false << SpecialKinds();
    }
    // A parsed list written back by specialKindList must parse to the same kinds. Every refusal
    // lists the valid names.
    void parseKinds()
    {
        QFETCH(QString, list);
        QFETCH(bool, ok);
        QFETCH(SpecialKinds, kinds);
        QString error;
        const std::optional<SpecialKinds> parsed = parseSpecialKinds(list, &error);
        QCOMPARE(parsed.has_value(), ok);
        if (ok) {
            QCOMPARE(*parsed, kinds);
            QVERIFY(error.isEmpty());
            QCOMPARE(parseSpecialKinds(specialKindList(*parsed)), parsed);
        } else {
            QVERIFY(
                error.contains(QStringLiteral("critical, double, triple, max, min, intuitive")));
        }
    }

    // The names are the same in every language, so a list written in one run
    // reads in another; only the reasons for refusing one are translated.
    void parseKindsInBothLanguages_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<QString>("empty");
        QTest::newRow("ru") << Language::Russian
                            << QStringLiteral("неизвестный вид дней «maxima»; допустимы: "
                                              "critical, double, triple, max, min, intuitive")
                            << QStringLiteral("пустой элемент в списке видов дней; допустимы: "
                                              "critical, double, triple, max, min, intuitive");
        QTest::newRow("en") << Language::English
                            << QStringLiteral("unknown kind of day “maxima”; valid kinds: "
                                              "critical, double, triple, max, min, intuitive")
                            << QStringLiteral("empty item in the list of kinds; valid kinds: "
                                              "critical, double, triple, max, min, intuitive");
    }
    // The same error variable serves both failing calls; the second call's message replaces the
    // first.
    void parseKindsInBothLanguages()
    {
        QFETCH(Language, language);
        QFETCH(QString, unknown);
        QFETCH(QString, empty);
        const LanguageScope in(language);
        // Spaces and upper case are accepted the same way in either language.
        QCOMPARE(parseSpecialKinds(QStringLiteral("critical, MAX")),
                 std::optional(SpecialKinds(SpecialKind::Critical) | SpecialKind::Maximum));
        QCOMPARE(specialKindList(AllSpecialKinds),
                 QStringLiteral("critical,double,triple,max,min,intuitive"));
        QString error;
        QVERIFY(!parseSpecialKinds(QStringLiteral("critical,maxima"), &error));
        QCOMPARE(error, unknown);
        QVERIFY(!parseSpecialKinds(QStringLiteral("max,,min"), &error));
        QCOMPARE(error, empty);
    }

    // With a whole-number birth, ten thousand whole days pass. In the standard set this gives
    // 10000 mod 23 = 18, 10000 mod 28 = 4, 10000 mod 33 = 1 and 10000 mod 38 = 6.
    void readDayAsTheMainWindow()
    {
        // Ten thousand days after the birth: days in cycle 18, 4, 1, 6 in the
        // standard set and 3, 22, 18, 6 in the precise one.
        const DateValue birth = 27926.0;
        const QDate day = epochDate().addDays(27926 + 10000);
        const DayReading standard = readDay(birth, day, periods(PeriodSet::Standard));
        QCOMPARE(standard.dayInCycle, (std::array<int, CycleCount>{18, 4, 1, 6}));
        // The value comes from the same sine and rounding as the forecast, here day 18 of a 23-day
        // period.
        QCOMPARE(standard.values[Physical], forecastValue(forecastSine(18, 23.0)));
        const DayReading precise = readDay(birth, day, periods(PeriodSet::Precise));
        QCOMPARE(precise.dayInCycle, (std::array<int, CycleCount>{3, 22, 18, 6}));
        // Before the birth the pickers' times of day make 23 days back the
        // physical day -23, not 0.
        const DayReading before =
            readDay(birth, epochDate().addDays(27926 - 23), periods(PeriodSet::Standard));
        QCOMPARE(before.dayInCycle[Physical], -23);
        // A time of day in the record does not matter: the picker keeps its own.
        QCOMPARE(readDay(birth + 0.9, day, periods(PeriodSet::Standard)).dayInCycle,
                 standard.dayInCycle);
    }

    // For every cycle and both sets, including the negative days before a birth from -100 to 100,
    // the table must give exactly what readCycle computes.
    void valueTableIsTheForecastsArithmetic()
    {
        for (PeriodSet set : {PeriodSet::Standard, PeriodSet::Precise}) {
            const Periods p = periods(set);
            const CycleValueTable table(p);
            for (int c = 0; c < CycleCount; ++c) {
                for (int day = -100; day <= 100; ++day) {
                    QCOMPARE(table.value(static_cast<Cycle>(c), day),
                             readCycle(day, p[static_cast<std::size_t>(c)]).value);
                }
            }
        }
    }

    // Scans each day of 2024 against specialDays. The list must hold exactly the special days, in
    // date order, with the same values and kinds as readDay.
    void range()
    {
        const Periods standard = periods(PeriodSet::Standard);
        const QDate from(2024, 1, 1), to(2024, 12, 31);
        // The same birth value that readDayAsTheMainWindow uses.
        const std::vector<SpecialDay> all = specialDays(27926.0, from, to, standard);
        QVERIFY(!all.empty());
        int scanned = 0;
        auto next = all.begin();
        for (QDate d = from; d <= to; d = d.addDays(1), ++scanned) {
            const DayReading r = readDay(27926.0, d, standard);
            const bool listed = next != all.end() && next->reading.date == d;
            QCOMPARE(listed, r.state.special());
            if (listed) {
                QCOMPARE(next->reading.values, r.values);
                QCOMPARE(next->kinds, specialKinds(r.state));
                ++next;
            }
        }
        // 2024 is a leap year, so the scan covers 366 days and ends exactly at the list's end.
        QCOMPARE(scanned, 366);
        QVERIFY(next == all.end());

        const std::vector<SpecialDay> triple =
            specialDays(27926.0, from, to, standard, SpecialKind::TripleCritical);
        for (const SpecialDay& d : triple) {
            QCOMPARE(d.kinds, SpecialKinds(SpecialKind::TripleCritical));
            QCOMPARE(d.reading.state.criticalCount(), 3);
        }
        // A range whose start is after its end gives an empty list; a one-day range lists that day
        // only when it is special.
        QVERIFY(specialDays(27926.0, to, from, standard).empty());
        QCOMPARE(specialDays(27926.0, from, from, standard).size(),
                 std::size_t(readDay(27926.0, from, standard).state.special() ? 1 : 0));
    }
};

KV_TEST(TestSpecialDays)
#include "tst_specialdays.moc"
