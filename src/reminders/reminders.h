// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "register/tfio.h"
#include "specialdays/specialdays.h"

#include <QDate>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace kv {

// The kinds of special day a reminder can be about: those of the special days
// list, and two narrower ones, the days of three maxima and of three minima,
// so that a reminder can leave out the single extremes that come every few days.
// Their names on the command line and in the settings, in this order:
//   critical, double, triple, max3, min3, max, min, intuitive
enum class ReminderKind : unsigned {
    Critical = 1u << 0,
    DoubleCritical = 1u << 1,
    TripleCritical = 1u << 2,
    ThreeMaxima = 1u << 3,
    ThreeMinima = 1u << 4,
    Maximum = 1u << 5, // any maximum, three maxima included
    Minimum = 1u << 6, // any minimum, three minima included
    Intuitive = 1u << 7,
};
Q_DECLARE_FLAGS(ReminderKinds, ReminderKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(ReminderKinds)

// Double and triple critical days, three maxima and three minima.
inline constexpr ReminderKinds DefaultReminderKinds =
    ReminderKinds(ReminderKind::DoubleCritical) | ReminderKind::TripleCritical |
    ReminderKind::ThreeMaxima | ReminderKind::ThreeMinima;

inline constexpr ReminderKinds AllReminderKinds = DefaultReminderKinds | ReminderKind::Critical |
                                                  ReminderKind::Maximum | ReminderKind::Minimum |
                                                  ReminderKind::Intuitive;

using ReminderKindName = KindName<ReminderKind>;
const std::array<ReminderKindName, 8>& reminderKindNames();
// The names of the kinds in a set, comma-separated, in the order above.
QString reminderKindList(ReminderKinds kinds);
// A comma-separated list of names; blanks and letter case do not matter. An
// empty list or an unknown name gives nothing, and *error (when given) says
// why in Russian.
std::optional<ReminderKinds> parseReminderKinds(const QString& list, QString* error = nullptr);

// The special-day kinds that the reminder kinds ask for on a day in this state:
// three maxima count as maxima only on a day that has all three.
SpecialKinds specialKindsFor(ReminderKinds kinds, const DayState& state);

// One person with a special day.
struct Reminder {
    int person = 0; // index in the register
    QString line; // «Зарен Ольвин — двойной критический день: физический и эмоциональный»
};

// The persons of the register whose day is special in the chosen kinds, in
// register order.
std::vector<Reminder> remindersOn(const std::vector<TFIO>& persons, QDate date,
                                  const Periods& periods, ReminderKinds kinds);

// The text of the notice: one line a person. With markup the names are
// escaped, as a server that reads markup needs.
QString reminderBody(const std::vector<Reminder>& reminders, bool markup);

// The actions of the notice, as pairs of key and caption: a click on the
// notice opens the first person; with several persons each also has a button.
QStringList reminderActions(const std::vector<Reminder>& reminders,
                            const std::vector<TFIO>& persons);
// The register index that an action key stands for, or nothing.
std::optional<int> personOfAction(const QString& key, const std::vector<Reminder>& reminders);

// The command line that opens the window on a person and a date. The person
// goes by name when the name is unique in the register, else by number.
QStringList windowArguments(const std::vector<TFIO>& persons, int person, QDate date,
                            const QString& settingsPath);

} // namespace kv
