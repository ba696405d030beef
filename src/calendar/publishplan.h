// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "calendar/calendarevents.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace kv {

// An event as the calendar holds it.
struct ServerEvent {
    QUrl url;
    QString etag;
    EventContent content;
};

// One request of a publishing run.
struct PlanStep {
    enum Kind { Create, Update, Delete };
    Kind kind = Create;
    QUrl url;
    QString etag;    // If-Match for Update and Delete
    int wanted = -1; // the wanted event that Create and Update send
    QString uid;
};

struct PublishPlan {
    std::vector<PlanStep> steps; // creates and updates first, deletes last
    int unchanged = 0;
};

// What brings the calendar to the wanted events: new events are created,
// changed ones replaced, and those of the register's own persons (`ownPersons`,
// the person ids of its UIDs) that lie from `today` on and are no longer wanted
// are deleted. Events of other UIDs, of other persons (another computer's) and
// of days past are left as they are; an event that already says what is wanted
// is not sent again.
PublishPlan planPublish(const std::vector<PublishedEvent>& wanted, std::optional<QTime> alarm,
                        const std::vector<ServerEvent>& server, const QSet<QString>& ownPersons,
                        QDate today, const QUrl& calendar);

// Where a new event goes: the calendar's address and the UID, encoded.
QUrl eventUrl(const QUrl& calendar, const QString& uid);

} // namespace kv
