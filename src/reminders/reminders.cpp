// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "reminders/reminders.h"

#include "core/daystate.h"

#include <QCoreApplication>

namespace kv {

// Links the reminder kinds to the special-day code and builds what a reminder notice needs: the
// per-person lines for a date, the notice body, the action keys and captions, and the command line
// that opens the main window. remindersOn reads each person's day, narrows the asked kinds with
// specialKindsFor, and keeps a Reminder only when specialDay finds something. reminderActions and
// personOfAction must agree on the key format, "default" or "person-" followed by a register
// index.
const std::array<ReminderKindName, 8>& reminderKindNames()
{
    static const std::array<ReminderKindName, 8> names{{
        {ReminderKind::Critical, "critical"},
        {ReminderKind::DoubleCritical, "double"},
        {ReminderKind::TripleCritical, "triple"},
        {ReminderKind::ThreeMaxima, "max3"},
        {ReminderKind::ThreeMinima, "min3"},
        {ReminderKind::Maximum, "max"},
        {ReminderKind::Minimum, "min"},
        {ReminderKind::Intuitive, "intuitive"},
    }};
    return names;
}

QString reminderKindList(ReminderKinds kinds)
{
    return kindList(reminderKindNames(), kinds);
}

std::optional<ReminderKinds> parseReminderKinds(const QString& list, QString* error)
{
    return parseKinds(reminderKindNames(), list, error);
}

SpecialKinds specialKindsFor(ReminderKinds kinds, const DayState& state)
{
    SpecialKinds special;
    // Each reminder kind is carried over only when it is asked for; ThreeMaxima and ThreeMinima
    // have no special kind of their own and become Maximum or Minimum below, only on days that
    // have all three.
    const auto add = [&](ReminderKind from, SpecialKind to) {
        if (kinds.testFlag(from))
            special |= to;
    };
    add(ReminderKind::Critical, SpecialKind::Critical);
    add(ReminderKind::DoubleCritical, SpecialKind::DoubleCritical);
    add(ReminderKind::TripleCritical, SpecialKind::TripleCritical);
    add(ReminderKind::Maximum, SpecialKind::Maximum);
    add(ReminderKind::Minimum, SpecialKind::Minimum);
    add(ReminderKind::Intuitive, SpecialKind::Intuitive);
    if (state.threeMaxima())
        add(ReminderKind::ThreeMaxima, SpecialKind::Maximum);
    if (state.threeMinima())
        add(ReminderKind::ThreeMinima, SpecialKind::Minimum);
    return special;
}

std::vector<Reminder> remindersOn(const std::vector<TFIO>& persons, QDate date,
                                  const Periods& periods, ReminderKinds kinds)
{
    std::vector<Reminder> reminders;
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const TFIO& person = persons[i];
        const DayReading reading = readDay(person.BirthDate, date, periods);
        // The state decides whether max3 and min3 count on this day, so the asked set varies from
        // person to person. For example, with only ThreeMaxima chosen, a person with a single
        // physical maximum gets an empty set and no reminder.
        const SpecialKinds asked = specialKindsFor(kinds, reading.state);
        if (const std::optional<SpecialDay> day =
                specialDay(person.BirthDate, date, periods, asked))
            reminders.push_back({static_cast<int>(i), specialDayTitle(person.Fio, *day)});
    }
    return reminders;
}

QString reminderBody(const std::vector<Reminder>& reminders, bool markup)
{
    QStringList lines;
    for (const Reminder& reminder : reminders)
        lines << (markup ? reminder.line.toHtmlEscaped() : reminder.line);
    return lines.join(QLatin1Char('\n'));
}

namespace {

const QString DefaultAction = QStringLiteral("default");
const QString PersonAction = QStringLiteral("person-");

} // namespace

QStringList reminderActions(const std::vector<Reminder>& reminders,
                            const std::vector<TFIO>& persons)
{
    if (reminders.empty())
        return {};
    // A notice for one person has only the default action, which is the click on the notice
    // itself; the key is fixed and only the caption is translated.
    QStringList actions{DefaultAction, QCoreApplication::translate("Reminders", "Открыть")};
    if (reminders.size() > 1) {
        for (const Reminder& reminder : reminders)
            actions << PersonAction + QString::number(reminder.person)
                    << persons[static_cast<std::size_t>(reminder.person)].Fio;
    }
    return actions;
}

std::optional<int> personOfAction(const QString& key, const std::vector<Reminder>& reminders)
{
    if (reminders.empty())
        return std::nullopt;
    // The default action opens the first reminder, which is the earliest in register order.
    if (key == DefaultAction)
        return reminders.front().person;
    if (!key.startsWith(PersonAction))
        return std::nullopt;
    bool number = false;
    // For text such as "person-x", toInt fails and leaves number false, so the loop finds nothing;
    // a valid number that no reminder has also gives nothing. For example, key "person-3" with
    // reminders for indices 1 and 3 gives 3.
    const int person = key.mid(PersonAction.size()).toInt(&number);
    for (const Reminder& reminder : reminders) {
        if (number && reminder.person == person)
            return person;
    }
    return std::nullopt;
}

QStringList windowArguments(const std::vector<TFIO>& persons, int person, QDate date,
                            const QString& settingsPath)
{
    const QString& name = persons[static_cast<std::size_t>(person)].Fio;
    int namesake = 0;
    for (const TFIO& other : persons)
        namesake += other.Fio == name ? 1 : 0;
    QStringList arguments;
    if (!settingsPath.isEmpty())
        arguments << QStringLiteral("--settings=") + settingsPath;
    // Joined to their options, so that a value starting with a dash stays a value.
    arguments << QStringLiteral("--person=") + (namesake == 1 ? name : QString::number(person + 1))
              << QStringLiteral("--date=") + date.toString(QStringLiteral("yyyy-MM-dd"));
    return arguments;
}

} // namespace kv
