// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/publishing.h"

#include "register/settingskeeper.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace kv {

namespace {

const QString ServerKey = QStringLiteral("caldav_server");
const QString CalendarKey = QStringLiteral("caldav_calendar");
const QString UserKey = QStringLiteral("caldav_user");
const QString PersonsKey = QStringLiteral("caldav_persons");
const QString KindsKey = QStringLiteral("caldav_kinds");
const QString MonthsKey = QStringLiteral("caldav_months");
const QString AlarmKey = QStringLiteral("caldav_alarm");
const QString PublishedKey = QStringLiteral("caldav_published");
const QString CertificateKey = QStringLiteral("caldav_certificate");
// Stored in place of a list when every person is chosen.
const QString AllPersons = QStringLiteral("*");
// Stored when there is no alarm; a missing or unreadable alarm keeps the default 08:00.
const QString NoAlarm = QStringLiteral("none");

// Splits on commas, trims and lowercases, dropping blanks and repeats but keeping first order: "
// A, b,,a " gives a, b.
QStringList idList(const QString& text)
{
    QStringList ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString id = part.trimmed().toLower();
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    return ids;
}

// A null value is a missing key.
PublishSettings fromValues(const std::function<QString(const QString&)>& value)
{
    PublishSettings s;
    // Only exactly "1" turns publishing on; "0", "yes" or a missing key leave it off.
    s.enabled = value(PublishAtLoginKey).trimmed() == QLatin1String("1");
    s.server = value(ServerKey).trimmed();
    s.calendar = value(CalendarKey).trimmed();
    s.user = value(UserKey);
    const QString persons = value(PersonsKey).trimmed();
    // Anything but "*" narrows the choice to the listed ids, normalised by idList.
    if (!persons.isNull() && persons != AllPersons) {
        s.allPersons = false;
        s.persons = idList(persons);
    }
    const QString kinds = value(KindsKey);
    // A missing key keeps the default kinds, a blank value means no kinds, and a value that does
    // not parse also keeps the default.
    if (!kinds.isNull()) {
        if (kinds.trimmed().isEmpty())
            s.kinds = {};
        else if (const std::optional<ReminderKinds> parsed = parseReminderKinds(kinds))
            s.kinds = *parsed;
    }
    bool ok = false;
    const int months = value(MonthsKey).trimmed().toInt(&ok);
    // A non-number or a value outside 1 to 24, such as "0" or "25", keeps the default of 3 months.
    if (ok && months >= 1 && months <= MaxPublishMonths)
        s.months = months;
    const QString alarm = value(AlarmKey).trimmed();
    if (alarm == NoAlarm)
        s.alarm.reset();
    else if (const QTime time = QTime::fromString(alarm, QStringLiteral("HH:mm")); time.isValid())
        s.alarm = time;
    s.published = idList(value(PublishedKey));
    // Lowercased so it matches fingerprint()'s lowercase hex in the online module.
    s.trustedCertificate = value(CertificateKey).trimmed().toLower();
    return s;
}

// Translated at run time in the "Calendar" context; QT_TRANSLATE_NOOP only marks the source text
// for extraction.
QString words(const char* source)
{
    return QCoreApplication::translate("Calendar", source);
}

} // namespace

// Both overloads read through fromValues, so a keeper and stored settings are parsed by the same
// rules.
PublishSettings publishSettings(const SettingsKeeper& keeper)
{
    return fromValues([&keeper](const QString& key) { return keeper.ownValue(key); });
}

PublishSettings publishSettings(const StoredSettings& stored)
{
    return fromValues([&stored](const QString& key) { return stored.own(key); });
}

// Every key is set first and one commit writes them; only that commit can fail.
bool savePublishSettings(SettingsKeeper& keeper, const PublishSettings& s, QString* error)
{
    keeper.setOwnValue(PublishAtLoginKey, s.enabled ? QStringLiteral("1") : QStringLiteral("0"));
    keeper.setOwnValue(ServerKey, s.server);
    keeper.setOwnValue(CalendarKey, s.calendar);
    keeper.setOwnValue(UserKey, s.user);
    keeper.setOwnValue(PersonsKey, s.allPersons ? AllPersons : s.persons.join(QLatin1Char(',')));
    keeper.setOwnValue(KindsKey, reminderKindList(s.kinds));
    keeper.setOwnValue(MonthsKey, QString::number(s.months));
    keeper.setOwnValue(AlarmKey, s.alarm ? s.alarm->toString(QStringLiteral("HH:mm")) : NoAlarm);
    keeper.setOwnValue(PublishedKey, s.published.join(QLatin1Char(',')));
    keeper.setOwnValue(CertificateKey, s.trustedCertificate);
    return keeper.commit(error);
}

bool savePublishedPersons(SettingsKeeper& keeper, const QStringList& ids, QString* error)
{
    keeper.setOwnValue(PublishedKey, ids.join(QLatin1Char(',')));
    return keeper.commit(error);
}

std::vector<TFIO> chosenPersons(const std::vector<TFIO>& persons, const PublishSettings& settings)
{
    if (settings.allPersons)
        return persons;
    std::vector<TFIO> chosen;
    for (const TFIO& person : persons) {
        // Persons are matched by the id built from name and birth date, and keep the register's
        // order.
        if (settings.persons.contains(publishedPersonId(person.Fio, person.BirthDate)))
            chosen.push_back(person);
    }
    return chosen;
}

PublishResult publishEvents(CalDavClient& client, const PublishRun& run,
                            const std::function<bool(const QStringList&, QString*)>& remember)
{
    PublishResult result;
    // Never into a collection of another kind, such as the user's home.
    if (const DavReply check = client.checkCalendar(run.calendar); check.error != DavError::None) {
        result.failure = check;
        return result;
    }
    const EventListing listing = client.listOwnEvents(run.calendar);
    if (listing.failure.error != DavError::None) {
        result.failure = listing.failure;
        return result;
    }

    // The distinct person ids of the wanted events, in first-seen order.
    QStringList wantedIds;
    for (const PublishedEvent& e : run.wanted) {
        if (!wantedIds.contains(e.personId))
            wantedIds << e.personId;
    }
    QStringList own = run.remembered;
    for (const QString& id : wantedIds) {
        if (!own.contains(id))
            own << id;
    }
    // Both lists are sorted, so order alone never counts as a change. Remembered [b, a] with
    // wanted ids [a, c] gives [a, b, c] against [a, b], which is written; if that write fails,
    // nothing is sent.
    std::sort(own.begin(), own.end());
    QStringList before = run.remembered;
    std::sort(before.begin(), before.end());
    if (own != before && !remember(own, &result.rememberError))
        return result;

    // Passing every remembered id lets the plan delete future events of persons published before
    // and no longer chosen.
    const PublishPlan plan =
        planPublish(run.wanted, run.alarm, listing.events, QSet<QString>(own.cbegin(), own.cend()),
                    run.today, run.calendar);
    result.unchanged = plan.unchanged;
    // Steps run in plan order; the first failing reply ends the run with the counts so far, and
    // the next run finishes the work.
    for (const PlanStep& step : plan.steps) {
        DavReply reply;
        if (step.kind == PlanStep::Delete) {
            reply = client.deleteEvent(step.url, step.etag);
        } else {
            const QByteArray ics =
                eventIcs(run.wanted[static_cast<std::size_t>(step.wanted)], run.alarm, run.stamp);
            reply = client.putEvent(step.url, ics, step.etag);
        }
        if (reply.error != DavError::None) {
            result.failure = reply;
            return result;
        }
        switch (step.kind) {
        case PlanStep::Create:
            ++result.created;
            break;
        case PlanStep::Update:
            ++result.updated;
            break;
        case PlanStep::Delete:
            ++result.deleted;
            break;
        }
    }
    // After a whole run the list is narrowed to the wanted ids, sorted. In the example above, [a,
    // c] replaces [a, b, c]; equal sets write nothing. A failed write only sets rememberError, so
    // ok() is false while the counts still stand.
    std::sort(wantedIds.begin(), wantedIds.end());
    if (QSet<QString>(wantedIds.cbegin(), wantedIds.cend()) !=
        QSet<QString>(own.cbegin(), own.cend()))
        remember(wantedIds, &result.rememberError);
    return result;
}

QString publishSummary(const PublishResult& result)
{
    return words(QT_TRANSLATE_NOOP("Calendar",
                                   "Добавлено: %1, изменено: %2, удалено: %3, без изменений: %4"))
        .arg(result.created)
        .arg(result.updated)
        .arg(result.deleted)
        .arg(result.unchanged);
}

} // namespace kv
