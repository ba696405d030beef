// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/daystate.h"

#include <QCoreApplication>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace kv {

// The kinds of special day that a list can be narrowed to. Their names on the
// command line (--only) and in the settings, in this order:
//   critical   a critical day of one cycle (physical, emotional or intellectual)
//   double     a double critical day (two of them)
//   triple     a triple critical day (all three)
//   max        a maximum of the physical, emotional or intellectual cycle, three maxima included
//   min        a minimum of those cycles, three minima included
//   intuitive  a maximum or minimum of the intuitive cycle
enum class SpecialKind : unsigned {
    Critical = 1u << 0,
    DoubleCritical = 1u << 1,
    TripleCritical = 1u << 2,
    Maximum = 1u << 3,
    Minimum = 1u << 4,
    Intuitive = 1u << 5,
};
Q_DECLARE_FLAGS(SpecialKinds, SpecialKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(SpecialKinds)

inline constexpr SpecialKinds AllSpecialKinds = SpecialKinds(SpecialKind::Critical) |
                                                SpecialKind::DoubleCritical |
                                                SpecialKind::TripleCritical | SpecialKind::Maximum |
                                                SpecialKind::Minimum | SpecialKind::Intuitive;

// A kind of day with its name on the command line and in the settings.
template <typename Kind> struct KindName {
    Kind kind;
    const char* name;
};

// The names of the kinds in a set, comma-separated, in the order of the table.
template <typename Kind, std::size_t N>
QString kindList(const std::array<KindName<Kind>, N>& table, QFlags<Kind> kinds)
{
    QStringList names;
    for (const KindName<Kind>& entry : table)
        if (kinds.testFlag(entry.kind))
            names << QLatin1String(entry.name);
    return names.join(QLatin1Char(','));
}

// Parses a comma-separated list of the table's names; blanks around names and
// letter case do not matter, a name may repeat. An empty list or an unknown
// name gives nothing, and *error (when given) says why in the language installed.
// The names themselves are the same in every language.
template <typename Kind, std::size_t N>
std::optional<QFlags<Kind>> parseKinds(const std::array<KindName<Kind>, N>& table,
                                       const QString& list, QString* error)
{
    QFlags<Kind> kinds;
    QFlags<Kind> all;
    for (const KindName<Kind>& entry : table)
        all |= entry.kind;
    for (const QString& part : list.split(QLatin1Char(','))) {
        const QString name = part.trimmed().toLower();
        const auto known = std::find_if(table.begin(), table.end(), [&](const KindName<Kind>& e) {
            return name == QLatin1String(e.name);
        });
        if (known == table.end()) {
            if (error) {
                const QString valid =
                    kindList(table, all).replace(QLatin1Char(','), QStringLiteral(", "));
                *error =
                    name.isEmpty()
                        ? QCoreApplication::translate(
                              "SpecialDays", "пустой элемент в списке видов дней; допустимы: %1")
                              .arg(valid)
                        : QCoreApplication::translate("SpecialDays",
                                                      "неизвестный вид дней «%1»; допустимы: %2")
                              .arg(name, valid);
            }
            return std::nullopt;
        }
        kinds |= known->kind;
    }
    return kinds;
}

// Every kind with its name, in the order above.
using SpecialKindName = KindName<SpecialKind>;
const std::array<SpecialKindName, 6>& specialKindNames();
// The names of the kinds in a set, comma-separated, in the order above.
QString specialKindList(SpecialKinds kinds);
// Parses a comma-separated list of names ("critical,max"); blanks around names
// and letter case do not matter, a name may repeat. An empty list or an unknown
// name gives nothing, and *error (when given) says why in the language installed.
std::optional<SpecialKinds> parseSpecialKinds(const QString& list, QString* error = nullptr);

// The kinds that a day's state shows; none for an ordinary day.
SpecialKinds specialKinds(const DayState& state);

// One special day of a person, with the kinds it has among those asked for.
struct SpecialDay {
    DayReading reading;
    SpecialKinds kinds;
    // Triple critical days and three minima, which the list marks.
    bool alarming() const;
};

// The special days from `from` to `to` (both included, `from` <= `to`) of the
// person born on recordBirthDate, keeping the days that have one of `kinds`.
// Each day is read exactly as the forecast reads it (readDay).
std::vector<SpecialDay> specialDays(DateValue recordBirthDate, QDate from, QDate to,
                                    const Periods& periods, SpecialKinds kinds = AllSpecialKinds);
// The same day as a list entry, or nothing when it has none of `kinds`.
std::optional<SpecialDay> specialDay(DateValue recordBirthDate, QDate date, const Periods& periods,
                                     SpecialKinds kinds = AllSpecialKinds);

// What a day is, in the language installed, one phrase per event (only the events of
// `kinds`), each starting with a capital: «Двойной критический день:
// физический и эмоциональный», «Интеллектуальный максимум», «Три минимума».
QStringList specialDayEvents(const DayState& state, SpecialKinds kinds = AllSpecialKinds);
// The events as one sentence: the first capitalised, the rest after "; ".
QString specialDayText(const DayState& state, SpecialKinds kinds = AllSpecialKinds);
QString specialDayText(const SpecialDay& day);
// The events in lower case for use after a name and a dash.
QString specialDayTextAfterName(const DayState& state, SpecialKinds kinds = AllSpecialKinds);
// «Зарен Ольвин — двойной критический день: физический и эмоциональный».
QString specialDayTitle(const QString& name, const SpecialDay& day);

} // namespace kv
