// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "forecast/forecastrules.h"

#include "forecast/forecasttexts.h"

#include <optional>

namespace kv {

QString forecastParagraph(ForecastEntry entry)
{
    // Forwards the entry's integer value to the int overload.
    return forecastParagraph(static_cast<int>(entry));
}

namespace {

using E = ForecastEntry;

// The sign combination of the three main cycles; none when any of them is 0.
std::optional<ForecastEntry> combinationEntry(int i, int e, int p)
{
    // A zero in any of the three main cycles gives no combination paragraph; the intuitive cycle
    // plays no part. For example, i=2, e=-1, p=-1 gives LookBack, and i=-1, e=3, p=-2 gives
    // SoulSeeksBeauty.
    if (i == 0 || e == 0 || p == 0)
        return std::nullopt;
    if (i > 0)
        return e > 0 ? (p > 0 ? E::ExcellentForm : E::ThinkingWork)
                     : (p < 0 ? E::LookBack : E::TooEarly);
    return e > 0 ? (p > 0 ? E::HardToStart : E::SoulSeeksBeauty)
                 : (p > 0 ? E::BodyWantsAction : E::RestPeriod);
}

// Appends paragraphs and breaks to the text, and notes which paragraphs went in.
class Builder {
public:
    // Either pointer may be null. forecastText passes only the text and forecastEntries only the
    // list, so both come from the same build and list the same entries in the same order.
    Builder(QString* text, std::vector<ForecastEntry>* entries) : m_text(text), m_entries(entries)
    {
    }
    void breaks(int count)
    {
        // Breaks go only into the text; the list of entries holds paragraphs alone.
        if (!m_text)
            return;
        for (int k = 0; k < count; ++k)
            *m_text += ReportBreak;
    }
    void entry(bool when, ForecastEntry id, int breaksBefore)
    {
        if (!when)
            return;
        // The breaks before a paragraph are added only when that paragraph goes in. Calls to
        // breaks() outside entry() always add theirs, even when no paragraph of the group went in.
        breaks(breaksBefore);
        if (m_text)
            *m_text += forecastParagraph(id);
        if (m_entries)
            m_entries->push_back(id);
    }

private:
    QString* m_text;
    std::vector<ForecastEntry>* m_entries;
};

void build(int i, int e, int p, int u, Builder& add)
{
    // DayState takes the values in the order physical, emotional, intellectual, intuitive, not in
    // build's parameter order.
    const DayState state({p, e, i, u});

    // The combination paragraph opens the text, with no break before it.
    if (const std::optional<ForecastEntry> combination = combinationEntry(i, e, p))
        add.entry(true, *combination, 0);

    add.entry(isPositiveHalf(e), E::EmotionalPositive, 2);
    add.entry(isNegativeHalf(e), E::EmotionalNegative, 2);
    add.entry(isPositiveHalf(p), E::PhysicalPositive, 2);
    add.entry(isNegativeHalf(p), E::PhysicalNegative, 2);
    add.entry(isPositiveHalf(i), E::IntellectualPositive, 2);
    add.entry(isNegativeHalf(i), E::IntellectualNegative, 2);
    add.breaks(1);

    const int critical = state.criticalCount();
    add.entry(critical >= 1, E::CriticalDays, 1);
    add.entry(state.critical(Physical), E::PhysicalCritical, 1);
    add.entry(state.critical(Emotional), E::EmotionalCritical, 1);
    add.entry(state.critical(Intellectual), E::IntellectualCritical, 1);
    add.entry(critical == 3, E::TripleCritical, 1);
    add.breaks(1);
    // DoubleCritical also goes in when the count is 3. With three critical cycles, the text holds
    // CriticalDays, the three per-cycle paragraphs and TripleCritical, then a break, then
    // DoubleCritical.
    add.entry(critical >= 2, E::DoubleCritical, 2);

    add.entry(state.maximum(Physical), E::PhysicalMaximum, 1);
    add.entry(state.maximum(Emotional), E::EmotionalMaximum, 1);
    add.entry(state.maximum(Intellectual), E::IntellectualMaximum, 1);
    add.entry(state.minimum(Physical), E::PhysicalMinimum, 1);
    add.entry(state.minimum(Emotional), E::EmotionalMinimum, 1);
    add.entry(state.minimum(Intellectual), E::IntellectualMinimum, 1);
    add.breaks(1);

    // Each extreme that holds is followed directly by ExtremesClosing, so two extremes on one day
    // give two closings.
    const auto extremes = [&](bool when, ForecastEntry id) {
        add.entry(when, id, 1);
        add.entry(when, E::ExtremesClosing, 0);
    };
    extremes(state.threeMaxima(), E::ThreeMaxima);
    extremes(state.threeMinima(), E::ThreeMinima);
    extremes(state.maximum(Intellectual) && state.minimum(Emotional),
             E::IntellectualMaximumEmotionalMinimum);
    extremes(state.minimum(Intellectual) && state.maximum(Emotional),
             E::IntellectualMinimumEmotionalMaximum);

    // Each intuitive paragraph gets its own IntuitiveIntro, one break before it.
    const auto intuitiveEntry = [&](bool when, ForecastEntry id) {
        add.entry(when, E::IntuitiveIntro, 1);
        add.entry(when, id, 0);
    };
    intuitiveEntry(state.minimum(Intuitive), E::IntuitiveMinimum);
    intuitiveEntry(state.maximum(Intuitive), E::IntuitiveMaximum);
}

} // namespace

void ForecastText(int intellectual, int emotional, int physical, int intuitive, QString& text)
{
    // The text is cleared first, so its earlier content is replaced and not appended to.
    text.clear();
    Builder add(&text, nullptr);
    build(intellectual, emotional, physical, intuitive, add);
}

QString forecastText(int intellectual, int emotional, int physical, int intuitive)
{
    QString text;
    ForecastText(intellectual, emotional, physical, intuitive, text);
    return text;
}

std::vector<ForecastEntry> forecastEntries(int intellectual, int emotional, int physical,
                                           int intuitive)
{
    std::vector<ForecastEntry> entries;
    Builder add(nullptr, &entries);
    build(intellectual, emotional, physical, intuitive, add);
    return entries;
}

} // namespace kv
