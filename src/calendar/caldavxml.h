// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace kv {

// The bodies of the WebDAV and CalDAV requests (RFC 4918, 4791, 5397), and the
// multistatus answers read back; plain functions, so they are tested without a
// server.

// PROPFIND for the user's principal (RFC 5397) and whether the address is a
// calendar itself: current-user-principal, resourcetype, displayname.
QByteArray principalRequest();
// PROPFIND on the principal: calendar-home-set.
QByteArray homeSetRequest();
// PROPFIND (Depth 1) on the home: what each collection is and its name.
QByteArray calendarListRequest();
// REPORT calendar-query for the events whose UID contains `uidPart`, with
// their ETags and text.
QByteArray eventsReportRequest(const QString& uidPart);

// One <response> of a multistatus, with the properties found (status 200).
struct DavResponse {
    QString href;            // as the server wrote it, percent-encoded
    QString principal;       // current-user-principal's href
    QString calendarHome;    // calendar-home-set's first href
    bool collection = false; // resourcetype
    bool calendar = false;   // resourcetype holds CalDAV's calendar
    QStringList components;  // supported-calendar-component-set, e.g. VEVENT
    QString displayName;
    QString etag;
    QString calendarData;
};

// The responses of a 207 body; an empty list when the body is no multistatus.
// *ok (when given) says whether it was one.
std::vector<DavResponse> parseMultistatus(const QByteArray& body, bool* ok = nullptr);

} // namespace kv
