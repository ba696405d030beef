// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "specialdays/specialdays.h"

#include <QCoreApplication>

namespace kv {

namespace {

// The words in the language installed.
QString words(const char* source)
{
    // Classifies a biorhythm day into special kinds and turns it into translatable phrases.
    // specialKinds derives every kind a day has from its DayState. entryOf intersects that with
    // the asked kinds and yields a SpecialDay only when something is left, either for one date or,
    // through a CycleValueTable, for each date of a range. eventPhrases builds lower-case phrases
    // in a fixed order: critical first, then maxima, minima and the intuitive cycle. The text
    // functions capitalise and join those phrases.
    return QCoreApplication::translate("SpecialDays", source);
}

// Adjectives of the cycles in the nominative masculine, lower case.
const std::array<const char*, CycleCount> CycleAdjective = perCycle<const char*>({
    QT_TRANSLATE_NOOP("SpecialDays", "физический"),
    QT_TRANSLATE_NOOP("SpecialDays", "эмоциональный"),
    QT_TRANSLATE_NOOP("SpecialDays", "интеллектуальный"),
    QT_TRANSLATE_NOOP("SpecialDays", "интуитивный"),
});

QString adjective(Cycle cycle)
{
    return words(CycleAdjective[static_cast<std::size_t>(cycle)]);
}

QString capitalised(QString text)
{
    // Only the first character is upper-cased; an empty text comes back unchanged.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The intuitive cycle is left out of these loops; it is phrased only under the Intuitive kind.
constexpr std::array<Cycle, 3> MainCycles{Physical, Emotional, Intellectual};

// Phrases in lower case; callers capitalise where a sentence starts.
QStringList eventPhrases(const DayState& state, SpecialKinds kinds)
{
    QStringList phrases;
    const int critical = state.criticalCount();
    // The critical count picks one branch, so a day with two critical cycles gives only the double
    // phrase, never two single ones. If DoubleCritical was not asked, that day gives no critical
    // phrase at all.
    if (critical == 1 && kinds.testFlag(SpecialKind::Critical)) {
        for (Cycle c : MainCycles) {
            if (state.critical(c))
                phrases << words(QT_TRANSLATE_NOOP("SpecialDays", "%1 критический день"))
                               .arg(adjective(c));
        }
    } else if (critical == 2 && kinds.testFlag(SpecialKind::DoubleCritical)) {
        QStringList pair;
        for (Cycle c : MainCycles) {
            if (state.critical(c))
                pair << adjective(c);
        }
        // The double phrase needs exactly two adjectives; with any other number found among the
        // main cycles, no phrase is added.
        if (pair.size() == 2)
            phrases << words(QT_TRANSLATE_NOOP("SpecialDays", "двойной критический день: %1 и %2"))
                           .arg(pair[0], pair[1]);
    } else if (critical == 3 && kinds.testFlag(SpecialKind::TripleCritical)) {
        phrases << words(QT_TRANSLATE_NOOP("SpecialDays", "тройной критический день"));
    }

    // extremes serves maxima and minima alike, with test as the DayState member asked for each
    // cycle. On a day of three, one phrase replaces the per-cycle ones, so three maxima give «три
    // максимума» rather than three separate phrases.
    const auto extremes = [&](SpecialKind kind, bool three, const QString& threeText,
                              bool (DayState::*test)(Cycle) const, const char* oneText) {
        if (!kinds.testFlag(kind))
            return;
        if (three) {
            phrases << threeText;
            return;
        }
        for (Cycle c : MainCycles) {
            if ((state.*test)(c))
                phrases << words(oneText).arg(adjective(c));
        }
    };
    // These templates are kept untranslated so that words can translate them each time an
    // adjective is filled in.
    const char* maximum = QT_TRANSLATE_NOOP("SpecialDays", "%1 максимум");
    const char* minimum = QT_TRANSLATE_NOOP("SpecialDays", "%1 минимум");
    extremes(SpecialKind::Maximum, state.threeMaxima(),
             words(QT_TRANSLATE_NOOP("SpecialDays", "три максимума")), &DayState::maximum, maximum);
    extremes(SpecialKind::Minimum, state.threeMinima(),
             words(QT_TRANSLATE_NOOP("SpecialDays", "три минимума")), &DayState::minimum, minimum);

    // Intuitive extremes are phrased only under their own kind, even when Maximum or Minimum is
    // asked.
    if (kinds.testFlag(SpecialKind::Intuitive)) {
        if (state.maximum(Intuitive))
            phrases << words(maximum).arg(adjective(Intuitive));
        if (state.minimum(Intuitive))
            phrases << words(minimum).arg(adjective(Intuitive));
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
    // The three critical kinds exclude one another according to the count; a count of 0, or any
    // count above 3, adds none.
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
    // Maximum and Minimum are set by any main cycle, so a day of three maxima also has Maximum;
    // specialKindsFor narrows this for reminders.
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
    // Three minima count only when Minimum survived the intersection with the asked kinds.
    return kinds.testFlag(SpecialKind::TripleCritical) ||
           (kinds.testFlag(SpecialKind::Minimum) && reading.state.threeMinima());
}

namespace {

std::optional<SpecialDay> entryOf(DayReading reading, SpecialKinds kinds)
{
    // Only the kinds the day has and the caller asked for are kept. For example, a day with
    // Maximum and DoubleCritical, asked only for Minimum, leaves an empty set and gives no entry.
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
    // An invalid or reversed range, or an empty kind set, returns an empty list without reading
    // any day.
    if (!from.isValid() || !to.isValid() || from > to || !kinds)
        return days;
    // Roughly every third day is special with every kind asked for.
    days.reserve(static_cast<std::size_t>(from.daysTo(to) / 3 + 1));
    // The table is built once from periods and passed to readDay for every date of the range.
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
    // Only the start of the joined text is capitalised, so the phrases after each "; " stay lower
    // case.
    return capitalised(eventPhrases(state, kinds).join(QStringLiteral("; ")));
}

QString specialDayText(const SpecialDay& day)
{
    return specialDayText(day.reading.state, day.kinds);
}

QString specialDayTextAfterName(const DayState& state, SpecialKinds kinds)
{
    // The phrases stay lower case because they follow a name and a dash in specialDayTitle.
    return eventPhrases(state, kinds).join(QStringLiteral("; "));
}

QString specialDayTitle(const QString& name, const SpecialDay& day)
{
    // The title is the name, a spaced dash, and the lower-case phrases joined by "; ".
    return name + QStringLiteral(" — ") + specialDayTextAfterName(day.reading.state, day.kinds);
}

} // namespace kv
