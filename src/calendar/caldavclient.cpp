// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/caldavclient.h"

#include "calendar/caldavxml.h"
#include "calendar/onlinemodule.h"

#include <QCoreApplication>
#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>

namespace kv {

namespace {

// Translates in the "Calendar" context, the same context that each text below is marked with
// through QT_TRANSLATE_NOOP, so the marked source text is the lookup key.
QString words(const char* source)
{
    return QCoreApplication::translate("Calendar", source);
}

// send makes at most six exchanges (hops 0 to 5): the first request and five redirects. A sixth
// redirect in a row ends with DavError::Redirect.
constexpr int MaxRedirects = 5;

// Only these statuses are followed, and only when the answer carries a Location. Others in the 3xx
// range, such as 300 or 304, fall through to errorOfStatus and become Server.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Any 2xx counts as success, 207 Multi-Status included. 405 and 501 (method not allowed or not
// implemented) join 404 as "no calendar here". 412 comes from the If-Match or If-None-Match that
// putEvent and deleteEvent send. Everything else, e.g. 500, or a redirect without a Location,
// becomes Server.
DavError errorOfStatus(int status)
{
    if (status >= 200 && status < 300)
        return DavError::None;
    switch (status) {
    case 401:
        return DavError::Unauthorized;
    case 403:
        return DavError::Forbidden;
    case 404:
    case 405:
    case 501:
        return DavError::NotACalendar;
    case 409:
    case 412:
        return DavError::Conflict;
    default:
        return DavError::Server;
    }
}

QUrl resolvedHref(const QUrl& base, const QString& href)
{
    return base.resolved(QUrl::fromEncoded(href.toUtf8()));
}

// The same address with a slash at the end of its path, as collections have.
QUrl asFolder(QUrl url)
{
    // Without the trailing slash, QUrl::resolved would replace the last path segment instead of
    // descending into it. Example: /dav/home becomes /dav/home/, so a relative href "work/"
    // resolves to /dav/home/work/.
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

} // namespace

// The address is shown without user name or password. None gives an empty string even when a
// detail is passed.
QString davErrorText(DavError error, const QUrl& url, const QString& detail)
{
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo);
    QString text;
    switch (error) {
    case DavError::None:
        return QString();
    case DavError::Insecure:
        text = words(QT_TRANSLATE_NOOP(
            "Calendar",
            "Адрес «%1» без шифрования: нужен https (http — только для этого компьютера)"));
        break;
    case DavError::Network:
        text = words(QT_TRANSLATE_NOOP("Calendar", "Нет связи с сервером «%1»"));
        break;
    case DavError::Certificate:
        text = words(QT_TRANSLATE_NOOP("Calendar", "Сертификату сервера «%1» нет доверия"));
        break;
    case DavError::Unauthorized:
        text = words(
            QT_TRANSLATE_NOOP("Calendar", "Сервер «%1» не принял имя пользователя или пароль"));
        break;
    case DavError::Forbidden:
        text = words(QT_TRANSLATE_NOOP(
            "Calendar", "Сервер «%1» не разрешает этой учётной записи запись в календарь"));
        break;
    case DavError::NotACalendar:
        text = words(QT_TRANSLATE_NOOP("Calendar", "По адресу «%1» нет календаря"));
        break;
    case DavError::Redirect:
        text = words(QT_TRANSLATE_NOOP("Calendar", "Сервер «%1» отсылает на другой сервер"));
        break;
    case DavError::Conflict:
        text = words(QT_TRANSLATE_NOOP(
            "Calendar", "Событие по адресу «%1» изменилось на сервере; опубликуйте ещё раз"));
        break;
    case DavError::Server:
        text = words(QT_TRANSLATE_NOOP("Calendar", "Сервер «%1» ответил ошибкой"));
        break;
    }
    // Each text has exactly one %1, filled with the address. A detail is added in parentheses;
    // e.g. Server with detail "500" ends in " (500)".
    text = text.arg(where);
    if (!detail.isEmpty())
        text += QStringLiteral(" (") + detail + QLatin1Char(')');
    return text;
}

QUrl serverAddress(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QUrl();
    if (!text.contains(QStringLiteral("://")))
        return QUrl(QStringLiteral("https://") + text, QUrl::StrictMode);
    return QUrl(text, QUrl::StrictMode);
}

bool isLocalAddress(const QUrl& url)
{
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (::inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    const auto port = [](const QUrl& u) {
        return u.port(u.scheme() == QLatin1String("https") ? 443 : 80);
    };
    return a.scheme().toLower() == b.scheme().toLower() &&
           a.host().toLower() == b.host().toLower() && port(a) == port(b);
}

CalDavClient::CalDavClient() = default;

CalDavClient::CalDavClient(std::unique_ptr<HttpSession> session) : m_session(std::move(session)) {}

CalDavClient::~CalDavClient() = default;

// An empty user leaves no Authorization header at all; an empty password with a user is still
// sent. Example: user "a", password "b" give "Basic YTpi".
void CalDavClient::setCredentials(const QString& user, const QString& password)
{
    m_authorization.clear();
    if (!user.isEmpty())
        m_authorization = "Basic " + (user.toUtf8() + ':' + password.toUtf8()).toBase64();
}

DavReply CalDavClient::send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                            const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    DavReply result;
    result.url = url;
    const QString scheme = url.scheme().toLower();
    // The check runs before any session is made: an invalid URL, an empty host, or any scheme but
    // https, except http to this machine, stops here with Insecure.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") &&
         !(scheme == QLatin1String("http") && isLocalAddress(url)))) {
        result.error = DavError::Insecure;
        return result;
    }
    // The session is made once, on the first request that passes the check, and reused after that.
    // If the online module cannot be loaded, the error is Network and its reason becomes the
    // detail.
    if (!m_session) {
        QString why;
        OnlineModule* module = onlineModule(&why);
        if (!module) {
            result.error = DavError::Network;
            result.detail = why;
            return result;
        }
        m_session = module->newSession();
    }
    HttpRequest request;
    request.verb = verb;
    request.body = body;
    request.trustedFingerprint = m_trusted;
    request.timeoutMs = m_timeout;
    request.headers << std::pair{QByteArrayLiteral("User-Agent"),
                                 QByteArrayLiteral("Kvental/" KVENTAL_VERSION)};
    if (!m_authorization.isEmpty())
        request.headers << std::pair{QByteArrayLiteral("Authorization"), m_authorization};
    // A Content-Type passed by the caller wins. The XML default is added only when there is a body
    // and the caller gave none. The caller's headers come after the defaults.
    const bool typed = std::any_of(headers.begin(), headers.end(), [](const auto& header) {
        return header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    });
    if (!body.isEmpty() && !typed)
        request.headers << std::pair{QByteArrayLiteral("Content-Type"),
                                     QByteArrayLiteral("application/xml; charset=utf-8")};
    request.headers << headers;

    QUrl target = url;
    // Each hop overwrites url, status, body and etag, so the reply always describes the last
    // exchange made.
    for (int hop = 0; hop <= MaxRedirects; ++hop) {
        request.url = target;
        const HttpAnswer answer = m_session->exchange(request);
        result.url = target;
        result.status = answer.status;
        result.body = answer.body;
        result.etag = QString::fromLatin1(answer.etag);

        // A refused certificate is checked first and carries its fingerprint out, so that the
        // caller can offer to trust it with setTrustedFingerprint.
        if (!answer.refusedFingerprint.isEmpty()) {
            result.error = DavError::Certificate;
            result.certificateFingerprint = answer.refusedFingerprint;
            return result;
        }
        // Status 0 means no HTTP answer came; a failed handshake is told apart from other network
        // failures.
        if (result.status == 0) {
            result.error = answer.handshakeFailed ? DavError::Certificate : DavError::Network;
            result.detail = answer.networkText;
            return result;
        }
        if (isRedirect(result.status) && !answer.location.isEmpty()) {
            const QUrl next = target.resolved(QUrl::fromEncoded(answer.location));
            // The same request, Authorization header included, would go to the next address, so
            // only a same-origin target is followed. The refused target is reported without user
            // info or query.
            if (!sameOrigin(next, target)) {
                result.error = DavError::Redirect;
                result.detail = next.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
                return result;
            }
            target = next;
            continue;
        }
        // Any final non-redirect answer ends the loop; a failing status is also given as the
        // detail, e.g. "403".
        result.error = errorOfStatus(result.status);
        if (result.error != DavError::None)
            result.detail = QString::number(result.status);
        return result;
    }
    // Reached only after six redirects in a row, all within the same origin.
    result.error = DavError::Redirect;
    return result;
}

DavReply CalDavClient::propfind(const QUrl& url, int depth, const QByteArray& body)
{
    DavReply reply = send("PROPFIND", url, body, {{"Depth", QByteArray::number(depth)}});
    // A 2xx that is not 207, e.g. a plain 200 page, means the address did not answer as WebDAV; it
    // is classed NotACalendar with the status as detail.
    if (reply.error == DavError::None && reply.status != 207) {
        reply.error = DavError::NotACalendar;
        reply.detail = QString::number(reply.status);
    }
    return reply;
}

Discovery CalDavClient::discover(const QUrl& server)
{
    Discovery found;
    // NotACalendar and Server are tolerated so that the well-known address is still tried;
    // authentication, network, certificate, insecure-address and redirect failures stop discovery
    // at once.
    const auto fatal = [](DavError e) {
        return e != DavError::None && e != DavError::NotACalendar && e != DavError::Server;
    };
    // The address itself, then the well-known one of its server.
    QUrl principal;
    DavReply first = propfind(server, 0, principalRequest());
    if (fatal(first.error)) {
        found.failure = first;
        return found;
    }
    const std::vector<DavResponse> own = parseMultistatus(first.body);
    // With Depth 0, only the first response is read. An address that is itself a calendar is
    // returned alone, with its display name.
    if (first.error == DavError::None && !own.empty()) {
        if (own.front().calendar) {
            found.calendars.push_back({first.url, own.front().displayName});
            return found;
        }
        if (!own.front().principal.isEmpty())
            principal = resolvedHref(first.url, own.front().principal);
    }
    if (principal.isEmpty()) {
        QUrl wellKnown = server;
        wellKnown.setPath(QStringLiteral("/.well-known/caldav"));
        wellKnown.setQuery(QString());
        const DavReply known = propfind(wellKnown, 0, principalRequest());
        if (fatal(known.error)) {
            found.failure = known;
            return found;
        }
        const std::vector<DavResponse> answers = parseMultistatus(known.body);
        if (known.error == DavError::None && !answers.empty() &&
            !answers.front().principal.isEmpty())
            principal = resolvedHref(known.url, answers.front().principal);
    }
    // With no principal from either address, the failure names the typed address and keeps the
    // first reply's status and body.
    if (principal.isEmpty()) {
        found.failure = first;
        found.failure.error = DavError::NotACalendar;
        found.failure.url = server;
        return found;
    }

    const DavReply homeReply = propfind(principal, 0, homeSetRequest());
    const std::vector<DavResponse> homes = parseMultistatus(homeReply.body);
    // A principal that answers but names no calendar home is also NotACalendar, while a real error
    // (e.g. Unauthorized) is passed on as it is.
    if (homeReply.error != DavError::None || homes.empty() ||
        homes.front().calendarHome.isEmpty()) {
        found.failure = homeReply;
        if (found.failure.error == DavError::None)
            found.failure.error = DavError::NotACalendar;
        return found;
    }
    const QUrl home = asFolder(resolvedHref(homeReply.url, homes.front().calendarHome));
    // Depth 1 lists the home and its children. The home's own response normally lacks the calendar
    // type and is skipped below.
    const DavReply list = propfind(home, 1, calendarListRequest());
    if (list.error != DavError::None) {
        found.failure = list;
        return found;
    }
    for (const DavResponse& r : parseMultistatus(list.body)) {
        if (!r.calendar)
            continue;
        // An empty component set means the server did not state one; such a calendar is accepted.
        if (!r.components.isEmpty() && !r.components.contains(QLatin1String("VEVENT")))
            continue; // a list of tasks or a journal
        const QUrl url = resolvedHref(list.url, r.href);
        // Without a display name, the second-to-last path section is used. /dav/cal/work/ splits
        // into "", dav, cal, work, "", so the name is "work".
        found.calendars.push_back({url, r.displayName.isEmpty()
                                            ? url.path().section(QLatin1Char('/'), -2, -2)
                                            : r.displayName});
    }
    return found;
}

DavReply CalDavClient::checkCalendar(const QUrl& calendar, QString* name)
{
    // The same Depth-0 properties as a discovery listing. The calendar type and the VEVENT rule
    // are checked on the first response only, and the name is written only on success.
    DavReply reply = propfind(calendar, 0, calendarListRequest());
    if (reply.error != DavError::None)
        return reply;
    const std::vector<DavResponse> answers = parseMultistatus(reply.body);
    if (answers.empty() || !answers.front().calendar ||
        (!answers.front().components.isEmpty() &&
         !answers.front().components.contains(QLatin1String("VEVENT")))) {
        reply.error = DavError::NotACalendar;
        return reply;
    }
    if (name)
        *name = answers.front().displayName;
    return reply;
}

EventListing CalDavClient::listOwnEvents(const QUrl& calendar)
{
    EventListing listing;
    const QUrl folder = asFolder(calendar);
    // The filter keeps events whose UID contains "@kvental"; the report goes to the folder form of
    // the address.
    DavReply reply =
        send("REPORT", folder, eventsReportRequest(QStringLiteral("@kvental")), {{"Depth", "1"}});
    bool multistatus = false;
    const std::vector<DavResponse> answers = parseMultistatus(reply.body, &multistatus);
    // The body is parsed before the error check, because success needs both status 207 and a body
    // whose root really is a multistatus.
    if (reply.error == DavError::None && (reply.status != 207 || !multistatus)) {
        reply.error = DavError::NotACalendar;
        reply.detail = QString::number(reply.status);
    }
    if (reply.error != DavError::None) {
        listing.failure = reply;
        return listing;
    }
    for (const DavResponse& r : answers) {
        // Responses without calendar data are skipped, e.g. those whose only propstat had a
        // non-2xx status.
        if (r.calendarData.isEmpty())
            continue;
        listing.events.push_back(
            {resolvedHref(reply.url, r.href), r.etag, readEvent(r.calendarData.toUtf8())});
    }
    return listing;
}

DavReply CalDavClient::putEvent(const QUrl& url, const QByteArray& ics, const QString& etag)
{
    QList<std::pair<QByteArray, QByteArray>> headers{
        {"Content-Type", "text/calendar; charset=utf-8"}};
    // Without an etag, If-None-Match: * lets the PUT only create. If something already sits at the
    // address, the server answers 412, which becomes Conflict. With an etag, If-Match does the
    // same for a change made meanwhile. The etag is sent exactly as stored.
    if (etag.isEmpty())
        headers.append(std::pair<QByteArray, QByteArray>("If-None-Match", "*"));
    else
        headers.append(std::pair<QByteArray, QByteArray>("If-Match", etag.toLatin1()));
    return send("PUT", url, ics, headers);
}

DavReply CalDavClient::deleteEvent(const QUrl& url, const QString& etag)
{
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Without an etag, the delete is unconditional.
    if (!etag.isEmpty())
        headers.append(std::pair<QByteArray, QByteArray>("If-Match", etag.toLatin1()));
    DavReply reply = send("DELETE", url, {}, headers);
    // Gone already is what was wanted.
    if (reply.status == 404) {
        // The status stays 404 in the reply; only the error and the detail are cleared.
        reply.error = DavError::None;
        reply.detail.clear();
    }
    return reply;
}

} // namespace kv
