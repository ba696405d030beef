// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/biorhythm.h"
#include "forecast/forecastreport.h"
#include "forecast/forecastrules.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "register/personmodel.h"
#include "specialdays/specialdays.h"

#include <QComboBox>
#include <QTest>

using namespace kv;

namespace {

using E = ForecastEntry;

// What the forecast text says of the day, read from its paragraphs alone.
struct ForecastVerdict {
    SpecialKinds kinds;
    QStringList events;
};

ForecastVerdict verdictOf(const QString& text)
{
    const auto has = [&](E entry) { return text.contains(forecastParagraph(entry)); };
    ForecastVerdict v;
    const std::array<std::pair<E, const char*>, 3> critical{{
        {E::PhysicalCritical, "физический"},
        {E::EmotionalCritical, "эмоциональный"},
        {E::IntellectualCritical, "интеллектуальный"},
    }};
    QStringList named;
    for (const auto& [entry, word] : critical) {
        if (has(entry))
            named << QString::fromUtf8(word);
    }
    // The forecast's own paragraphs for two and three critical rhythms.
    if (has(E::TripleCritical)) {
        v.kinds |= SpecialKind::TripleCritical;
        v.events << QStringLiteral("тройной критический день");
    } else if (has(E::DoubleCritical)) {
        v.kinds |= SpecialKind::DoubleCritical;
        v.events << QStringLiteral("двойной критический день: ") +
                        named.join(QStringLiteral(" и "));
    } else if (!named.isEmpty()) {
        v.kinds |= SpecialKind::Critical;
        v.events << named.first() + QStringLiteral(" критический день");
    }

    const auto extremes = [&](SpecialKind kind, E three, const char* threeText,
                              std::array<E, 3> single, const char* noun) {
        if (has(three)) {
            v.kinds |= kind;
            v.events << QString::fromUtf8(threeText);
            return;
        }
        for (std::size_t c = 0; c < single.size(); ++c) {
            if (has(single[c])) {
                v.kinds |= kind;
                v.events << QString::fromUtf8(critical[c].second) + QLatin1Char(' ') +
                                QString::fromUtf8(noun);
            }
        }
    };
    extremes(SpecialKind::Maximum, E::ThreeMaxima, "три максимума",
             {E::PhysicalMaximum, E::EmotionalMaximum, E::IntellectualMaximum}, "максимум");
    extremes(SpecialKind::Minimum, E::ThreeMinima, "три минимума",
             {E::PhysicalMinimum, E::EmotionalMinimum, E::IntellectualMinimum}, "минимум");
    if (has(E::IntuitiveMaximum)) {
        v.kinds |= SpecialKind::Intuitive;
        v.events << QStringLiteral("интуитивный максимум");
    }
    if (has(E::IntuitiveMinimum)) {
        v.kinds |= SpecialKind::Intuitive;
        v.events << QStringLiteral("интуитивный минимум");
    }
    return v;
}

// Runs through every day of [from, to], comparing the list with the verdict
// of the forecast text that `forecastOn` gives for that day.
template <typename ForecastOn>
void compareRange(DateValue birth, QDate from, QDate to, const Periods& periods,
                  ForecastOn forecastOn, int* specialSeen)
{
    const std::vector<SpecialDay> list = specialDays(birth, from, to, periods);
    auto next = list.begin();
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        const ForecastVerdict verdict = verdictOf(forecastOn(d));
        const bool listed = next != list.end() && next->reading.date == d;
        const SpecialKinds kinds = listed ? next->kinds : SpecialKinds();
        if (kinds != verdict.kinds) {
            QFAIL(qPrintable(QStringLiteral("%1: the list says %2, the forecast %3")
                                 .arg(d.toString(Qt::ISODate), specialKindList(kinds),
                                      specialKindList(verdict.kinds))));
        }
        if (listed) {
            QCOMPARE(specialDayTextAfterName(next->reading.state, next->kinds),
                     verdict.events.join(QStringLiteral("; ")));
            ++*specialSeen;
            ++next;
        }
    }
    QVERIFY(next == list.end());
}

} // namespace

// The list and the forecast agree on every day: the forecast's text is read
// back into kinds and words and compared with the list's.
class TestSpecialDaysAgreement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void forecastArithmetic_data()
    {
        QTest::addColumn<DateValue>("birth");
        QTest::addColumn<bool>("precise");
        const std::pair<const char*, DateValue> persons[] = {
            {"1976", dateValue(QDate(1976, 6, 15))},
            {"1988", dateValue(QDate(1988, 3, 2))},
            {"1899", dateValue(QDate(1899, 12, 1))}, // before the date epoch
            {"2012 leap day", dateValue(QDate(2012, 2, 29))},
            {"born inside the range", dateValue(QDate(2010, 7, 9))},
        };
        for (const auto& [name, birth] : persons) {
            QTest::addRow("%s standard", name) << birth << false;
            QTest::addRow("%s precise", name) << birth << true;
        }
    }
    void forecastArithmetic()
    {
        QFETCH(DateValue, birth);
        QFETCH(bool, precise);
        const Periods set = periods(precise ? PeriodSet::Precise : PeriodSet::Standard);
        const DateValue pickerBirthValue = pickerBirth(birth);
        const double currentTime = timeOfDay(CurrentPickerInitial);
        // The forecast's own path: the days in cycle as the chart publishes
        // them, each read into a value, the prose built from the values.
        const auto forecastOn = [&](QDate d) {
            const CycleDays days = cycleDays(pickerBirthValue, dateValue(d, currentTime), set);
            std::array<int, CycleCount> v{};
            for (std::size_t c = 0; c < v.size(); ++c)
                v[c] = readCycle(days.day[c], set[c]).value;
            return forecastText(v[Intellectual], v[Emotional], v[Physical], v[Intuitive]);
        };
        int special = 0;
        compareRange(birth, QDate(2000, 1, 1), QDate(2029, 12, 31), set, forecastOn, &special);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(special > 1000);
    }

    // The report that the main window's forecast command shows, from the
    // numbers its chart published, over a year for two persons and both sets.
    void mainWindowForecast()
    {
        kvtest::MainWindowFixture window;
        TForm1& form = *window.form;
        form.persons().append(QStringLiteral("Анна Петрова"), dateValue(QDate(1988, 3, 2)));
        auto* names = form.findChild<QComboBox*>(QStringLiteral("CB_Fio"));
        QVERIFY(names);
        int special = 0;
        for (int person = 0; person < 2; ++person) {
            // As the user's choice does: the list's change handler shows the person.
            names->setCurrentIndex(person);
            form.CB_FioChange();
            QVERIFY(form.windowTitle().contains(form.persons().name(person)));
            const DateValue birth = form.persons().record(person)->BirthDate;
            for (bool precise : {false, true}) {
                precise ? form.N7Click() : form.N6Click();
                const auto forecastOn = [&](QDate d) {
                    form.setCurrentDateQuietly(d);
                    form.Image11Paint();
                    return forecastReport(form.windowTitle(), form.currentDate(),
                                          form.publishedDays(), form.activePeriods(),
                                          form.locale());
                };
                compareRange(birth, QDate(2026, 1, 1), QDate(2026, 12, 31), form.activePeriods(),
                             forecastOn, &special);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(special > 400);
    }
};

KV_TEST(TestSpecialDaysAgreement)
#include "tst_agreement.moc"
