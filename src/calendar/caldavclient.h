// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "calendar/publishplan.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

namespace kv {

class HttpSession;

// What went wrong with a request, as the window and the command line tell it.
enum class DavError {
    None,
    Insecure,     // plain http to another machine than this one
    Network,      // no connection, the name unknown, the server gone
    Certificate,  // the server's certificate is not trusted
    Unauthorized, // wrong user name or password
    Forbidden,    // the account may not do this
    NotACalendar, // the address holds no calendar
    Redirect,     // sent to another server
    Conflict,     // the event changed on the server meanwhile
    Server,       // any other answer
};

// The answer to one request.
struct DavReply {
    DavError error = DavError::None;
    int status = 0;
    QByteArray body;
    QString etag;
    QUrl url;                       // where it was answered, after redirects
    QString detail;                 // the network's or the server's words, without credentials
    QString certificateFingerprint; // SHA-256 in hex, when the certificate was refused
};

// The error in words, in the language installed, with the address it concerns.
QString davErrorText(DavError error, const QUrl& url, const QString& detail = QString());

struct CalendarInfo {
    QUrl url;
    QString name;
};

struct Discovery {
    DavReply failure; // error None when it worked
    std::vector<CalendarInfo> calendars;
};

struct EventListing {
    DavReply failure;
    std::vector<ServerEvent> events;
};

// A CalDAV client over HTTP(S) whose every call waits for its answer (with a
// local event loop, so a window stays painted). Basic authentication, TLS with
// the system's certificates, a self-signed one only when its fingerprint is the
// trusted one, redirects followed only within the same scheme, host and port.
// The credentials go into the requests and nowhere else.
class CalDavClient {
public:
    CalDavClient();
    // Over the given session instead of one of the online module's.
    explicit CalDavClient(std::unique_ptr<HttpSession> session);
    ~CalDavClient();
    CalDavClient(const CalDavClient&) = delete;
    CalDavClient& operator=(const CalDavClient&) = delete;

    void setCredentials(const QString& user, const QString& password);
    void setTrustedFingerprint(const QString& sha256Hex) { m_trusted = sha256Hex.toLower(); }
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }

    // One request; headers as name and value.
    DavReply send(const QByteArray& verb, const QUrl& url, const QByteArray& body = {},
                  const QList<std::pair<QByteArray, QByteArray>>& headers = {});

    // The user's calendars from a server's address (RFC 6764), or the address
    // itself when it is a calendar.
    Discovery discover(const QUrl& server);
    // Whether the address is a calendar that takes events.
    DavReply checkCalendar(const QUrl& calendar, QString* name = nullptr);
    // The events whose UID this program made.
    EventListing listOwnEvents(const QUrl& calendar);
    // A new event (If-None-Match: *) or a change (If-Match: etag).
    DavReply putEvent(const QUrl& url, const QByteArray& ics, const QString& etag);
    DavReply deleteEvent(const QUrl& url, const QString& etag);

private:
    DavReply propfind(const QUrl& url, int depth, const QByteArray& body);

    std::unique_ptr<HttpSession> m_session; // made on the first request
    QByteArray m_authorization;
    QString m_trusted;
    int m_timeout = 30000;
};

// An address as a person types it: https when no scheme is given.
QUrl serverAddress(const QString& typed);
// Whether plain http may go to this address: only to this machine.
bool isLocalAddress(const QUrl& url);
// Whether two addresses share scheme, host and port.
bool sameOrigin(const QUrl& a, const QUrl& b);

} // namespace kv
