// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "specialdays/specialdays.h"

namespace kv {

namespace {

// Adjectives of the cycles in the nominative masculine, lower case.
const std::array<const char16_t*, CycleCount> CycleAdjective{{
    u"физический",
    u"эмоциональный",
    u"интеллектуальный",
    u"интуитивный",
}};

QString adjective(Cycle cycle)
{
    return QString::fromUtf16(CycleAdjective[static_cast<std::size_t>(cycle)]);
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

constexpr std::array<Cycle, 3> MainCycles{Physical, Emotional, Intellectual};

// Phrases in lower case; callers capitalise where a sentence starts.
QStringList eventPhrases(const DayState& state, SpecialKinds kinds)
{
    QStringList phrases;
    const int critical = state.criticalCount();
    if (critical == 1 && kinds.testFlag(SpecialKind::Critical)) {
        for (Cycle c : MainCycles) {
            if (state.critical(c))
                phrases << adjective(c) + QStringLiteral(" критический день");
        }
    } else if (critical == 2 && kinds.testFlag(SpecialKind::DoubleCritical)) {
        QStringList pair;
        for (Cycle c : MainCycles) {
            if (state.critical(c))
                pair << adjective(c);
        }
        phrases << QStringLiteral("двойной критический день: ") + pair.join(QStringLiteral(" и "));
    } else if (critical == 3 && kinds.testFlag(SpecialKind::TripleCritical)) {
        phrases << QStringLiteral("тройной критический день");
    }

    const auto extremes = [&](SpecialKind kind, bool three, const QString& threeText,
                              bool (DayState::*test)(Cycle) const, const QString& noun) {
        if (!kinds.testFlag(kind))
            return;
        if (three) {
            phrases << threeText;
            return;
        }
        for (Cycle c : MainCycles) {
            if ((state.*test)(c))
                phrases << adjective(c) + QLatin1Char(' ') + noun;
        }
    };
    extremes(SpecialKind::Maximum, state.threeMaxima(), QStringLiteral("три максимума"),
             &DayState::maximum, QStringLiteral("максимум"));
    extremes(SpecialKind::Minimum, state.threeMinima(), QStringLiteral("три минимума"),
             &DayState::minimum, QStringLiteral("минимум"));

    if (kinds.testFlag(SpecialKind::Intuitive)) {
        if (state.maximum(Intuitive))
            phrases << QStringLiteral("интуитивный максимум");
        if (state.minimum(Intuitive))
            phrases << QStringLiteral("интуитивный минимум");
    }
    return phrases;
}

} // namespace

const std::array<SpecialKindName, 6>& specialKindNames()
{
    static const std::array<SpecialKindName, 6> names{{
        {SpecialKind::Critical, "critical"},
        {SpecialKind::DoubleCritical, "double"},
        {SpecialKind::TripleCritical, "triple"},
        {SpecialKind::Maximum, "max"},
        {SpecialKind::Minimum, "min"},
        {SpecialKind::Intuitive, "intuitive"},
    }};
    return names;
}

QString specialKindList(SpecialKinds kinds)
{
    return kindList(specialKindNames(), kinds);
}

std::optional<SpecialKinds> parseSpecialKinds(const QString& list, QString* error)
{
    return parseKinds(specialKindNames(), list, error);
}

SpecialKinds specialKinds(const DayState& state)
{
    SpecialKinds kinds;
    switch (state.criticalCount()) {
    case 1:
        kinds |= SpecialKind::Critical;
        break;
    case 2:
        kinds |= SpecialKind::DoubleCritical;
        break;
    case 3:
        kinds |= SpecialKind::TripleCritical;
        break;
    default:
        break;
    }
    for (Cycle c : MainCycles) {
        if (state.maximum(c))
            kinds |= SpecialKind::Maximum;
        if (state.minimum(c))
            kinds |= SpecialKind::Minimum;
    }
    if (state.maximum(Intuitive) || state.minimum(Intuitive))
        kinds |= SpecialKind::Intuitive;
    return kinds;
}

bool SpecialDay::alarming() const
{
    return kinds.testFlag(SpecialKind::TripleCritical) ||
           (kinds.testFlag(SpecialKind::Minimum) && reading.state.threeMinima());
}

namespace {

std::optional<SpecialDay> entryOf(DayReading reading, SpecialKinds kinds)
{
    SpecialDay day{reading, specialKinds(reading.state) & kinds};
    if (!day.kinds)
        return std::nullopt;
    return day;
}

} // namespace

std::optional<SpecialDay> specialDay(DateValue recordBirthDate, QDate date, const Periods& periods,
                                     SpecialKinds kinds)
{
    return entryOf(readDay(recordBirthDate, date, periods), kinds);
}

std::vector<SpecialDay> specialDays(DateValue recordBirthDate, QDate from, QDate to,
                                    const Periods& periods, SpecialKinds kinds)
{
    std::vector<SpecialDay> days;
    if (!from.isValid() || !to.isValid() || from > to || !kinds)
        return days;
    // Roughly every third day is special with every kind asked for.
    days.reserve(static_cast<std::size_t>(from.daysTo(to) / 3 + 1));
    const CycleValueTable table(periods);
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        if (std::optional<SpecialDay> day = entryOf(readDay(recordBirthDate, date, table), kinds))
            days.push_back(*day);
    }
    return days;
}

QStringList specialDayEvents(const DayState& state, SpecialKinds kinds)
{
    QStringList phrases = eventPhrases(state, kinds);
    for (QString& phrase : phrases)
        phrase = capitalised(phrase);
    return phrases;
}

QString specialDayText(const DayState& state, SpecialKinds kinds)
{
    return capitalised(eventPhrases(state, kinds).join(QStringLiteral("; ")));
}

QString specialDayText(const SpecialDay& day)
{
    return specialDayText(day.reading.state, day.kinds);
}

QString specialDayTextAfterName(const DayState& state, SpecialKinds kinds)
{
    return eventPhrases(state, kinds).join(QStringLiteral("; "));
}

QString specialDayTitle(const QString& name, const SpecialDay& day)
{
    return name + QStringLiteral(" — ") + specialDayTextAfterName(day.reading.state, day.kinds);
}

} // namespace kv
