// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/publishplan.h"

#include <QHash>

namespace kv {

// With the trailing slash, resolving keeps the calendar's last segment: /cal/home and uid "x y"
// give /cal/home/x%20y.ics. A "/" in the uid is percent-encoded, so the event cannot leave the
// folder.
QUrl eventUrl(const QUrl& calendar, const QString& uid)
{
    QUrl folder = calendar;
    if (!folder.path().endsWith(QLatin1Char('/')))
        folder.setPath(folder.path() + QLatin1Char('/'));
    return folder.resolved(QUrl::fromEncoded(QUrl::toPercentEncoding(uid) + ".ics"));
}

PublishPlan planPublish(const std::vector<PublishedEvent>& wanted, std::optional<QTime> alarm,
                        const std::vector<ServerEvent>& server, const QSet<QString>& ownPersons,
                        QDate today, const QUrl& calendar)
{
    PublishPlan plan;
    QHash<QString, int> wantedByUid;
    // Maps each uid to its index in `wanted`, which Update and Create steps carry.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        wantedByUid.insert(wanted[i].uid, static_cast<int>(i));

    QSet<QString> matched;
    std::vector<PlanStep> deletes;
    for (const ServerEvent& event : server) {
        const QString& uid = event.content.uid;
        const std::optional<QString> person = personIdOfUid(uid);
        // Skips events that fail to parse and UIDs this program did not make; they are never
        // touched.
        if (!event.content.valid || !person)
            continue; // not this program's event
        const auto found = wantedByUid.constFind(uid);
        // Only the first server copy of a wanted uid is matched; later copies fall through to
        // deletion.
        if (found != wantedByUid.cend() && !matched.contains(uid)) {
            matched.insert(uid);
            if (sameContent(event.content, wanted[static_cast<std::size_t>(*found)], alarm))
                ++plan.unchanged;
            else
                plan.steps.push_back({PlanStep::Update, event.url, event.etag, *found, uid});
            continue;
        }
        // Not wanted, or a second copy of a wanted one: removed when it is the
        // register's own and still to come.
        const QDate date =
            event.content.date.isValid() ? event.content.date : dateOfUid(uid).value_or(QDate());
        // Only the register's own persons, and only from today on: past days and other computers'
        // persons are kept.
        if (ownPersons.contains(*person) && date >= today)
            deletes.push_back({PlanStep::Delete, event.url, event.etag, -1, uid});
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // A wanted event with no server copy is created, with an empty etag.
        if (!matched.contains(wanted[i].uid))
            plan.steps.push_back({PlanStep::Create, eventUrl(calendar, wanted[i].uid), QString(),
                                  static_cast<int>(i), wanted[i].uid});
    }
    plan.steps.insert(plan.steps.end(), deletes.begin(), deletes.end());
    return plan;
}

} // namespace kv
