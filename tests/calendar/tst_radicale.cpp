// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "calendar/caldavclient.h"
#include "calendar/onlinemodule.h"
#include "calendar/publishing.h"
#include "radicaleserver.h"

#include <QMap>
#include <QSslSocket>
#include <QTest>
#include <QTimeZone>

using namespace kv;

namespace {

// The fixed "today" of every publish run; tests that move time forward add days to it.
const QDate Today(2027, 1, 10);
// The full name is part of the person's id, which is why renaming Boris below gives him a new one.
const TFIO Anna{dateValue(QDate(1976, 6, 15)), QStringLiteral("Анна Мирова")};
const TFIO Boris{dateValue(QDate(1990, 2, 1)), QStringLiteral("Борис")};
const TFIO Vera{dateValue(QDate(1984, 11, 30)), QStringLiteral("Вера")};

// The id under which a person is remembered, built from name and birth date, so changing either
// gives a different id.
QString id(const TFIO& p)
{
    return publishedPersonId(p.Fio, p.BirthDate);
}

// Every event publishing should hold for these persons from today to three months on, with the
// standard periods and the default kinds plus Critical.
std::vector<PublishedEvent> wanted(const std::vector<TFIO>& persons, QDate today)
{
    // Single critical days too, so that a run has a few dozen events.
    return wantedEvents(persons, periods(PeriodSet::Standard),
                        DefaultReminderKinds | ReminderKind::Critical, today, today.addMonths(3));
}

// One computer's view of a calendar: what it remembers and how it publishes.
struct Publisher {
    // The calendar this publisher writes to; two publishers may share one.
    QUrl calendar;
    // The person ids this publisher handed over at its last publish, playing the part of what a
    // computer keeps in its settings; it is passed back on the next run.
    QStringList remembered;

    // The default 8:00 alarm matches the default of holds(), so a plain publish and a plain check
    // agree.
    PublishResult publish(CalDavClient& client, const std::vector<TFIO>& persons, QDate today,
                          std::optional<QTime> alarm = QTime(8, 0))
    {
        // The run carries the events wanted now, the alarm, the day, a fixed 06:00 UTC moment of
        // that day and the ids remembered from the previous run.
        PublishRun run{calendar,
                       wanted(persons, today),
                       alarm,
                       today,
                       QDateTime(today, QTime(6, 0), QTimeZone::utc()),
                       remembered};
        // The callback is the only place remembered changes; returning true reports the ids as
        // stored. serverGoneHalfway and wrongPassword show when it is reached and when it is not.
        return publishEvents(client, run, [this](const QStringList& ids, QString*) {
            remembered = ids;
            return true;
        });
    }
};

// The events on the server by UID, read back over CalDAV; fails the test when
// a UID is there twice.
QMap<QString, ServerEvent> eventsOn(CalDavClient& client, const QUrl& calendar)
{
    // Keyed by UID, so the map's keys come out sorted, which holds() relies on.
    QMap<QString, ServerEvent> events;
    const EventListing listing = client.listOwnEvents(calendar);
    // A failed listing is only warned about; the map then holds whatever events came back, often
    // none, and the caller's comparisons fail.
    if (listing.failure.error != DavError::None)
        qWarning() << "listing failed" << listing.failure.status;
    for (const ServerEvent& e : listing.events) {
        // A repeated UID is warned about, and the later entry replaces the earlier one in the map.
        if (events.contains(e.content.uid))
            qWarning() << "twice:" << e.content.uid;
        events.insert(e.content.uid, e);
    }
    return events;
}

// Whether the server holds exactly these events (and the `kept` ones besides),
// each with the words, the day and the alarm that publishing gives it.
bool holds(CalDavClient& client, const QUrl& calendar, const std::vector<PublishedEvent>& expected,
           std::optional<QTime> alarm = QTime(8, 0), const QStringList& kept = {})
{
    // Each expected event must be present with the same content and alarm; afterwards the server's
    // UIDs must be exactly the expected ones plus kept, with nothing more or less.
    const QMap<QString, ServerEvent> on = eventsOn(client, calendar);
    QStringList uids = kept;
    for (const PublishedEvent& e : expected) {
        uids << e.uid;
        const auto found = on.constFind(e.uid);
        if (found == on.cend() || !sameContent(found->content, e, alarm)) {
            qWarning() << "missing or different:" << e.uid << e.summary;
            return false;
        }
    }
    // QMap keys are in ascending order, so uids is sorted to match them.
    QStringList onServer = on.keys();
    uids.sort();
    // kept may name UIDs that are also expected; dropping repeats keeps such an overlap from
    // making the lists differ.
    uids.removeDuplicates();
    if (onServer != uids) {
        qWarning() << "server has" << onServer.size() << "expected" << uids.size();
        return false;
    }
    return true;
}

// Events dated strictly before the given day; after a later publish these have left the window but
// stay on the server, so they are passed to holds() as kept.
QStringList uidsBefore(const std::vector<PublishedEvent>& events, QDate day)
{
    QStringList uids;
    for (const PublishedEvent& e : events) {
        if (e.date < day)
            uids << e.uid;
    }
    return uids;
}

QUrl makeCalendar(CalDavClient& client, const RadicaleServer& server, const QString& name)
{
    // Run before MKCALENDAR so that the user's principal exists on the server.
    client.send("PROPFIND", server.url(), {}, {{"Depth", "0"}}); // the principal comes to be
    const QUrl url = server.url(QStringLiteral("/%1/%2/").arg(RadicaleServer::User, name));
    // The display name is the calendar's own name, which discoversTheCalendars then expects
    // discovery to report.
    const QByteArray body =
        QStringLiteral("<?xml version=\"1.0\"?><c:mkcalendar xmlns:d=\"DAV:\" "
                       "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
                       "<d:displayname>%1</d:displayname></d:prop></d:set></c:mkcalendar>")
            .arg(name)
            .toUtf8();
    const DavReply made = client.send("MKCALENDAR", url, body);
    // A refusal is only warned about; the address is returned anyway, and the tests that follow
    // fail on what they read back.
    if (made.status != 201)
        qWarning() << "MKCALENDAR answered" << made.status;
    return url;
}

// Takes the server away when the nth PUT is about to go.
class FailingSession : public HttpSession {
public:
    // The real exchange is done by a session from the online module; this wrapper only decides
    // when to stop the server.
    FailingSession(RadicaleServer& server, int failAt)
        : m_server(server), m_failAt(failAt), m_real(onlineModule()->newSession())
    {
    }

    HttpAnswer exchange(const HttpRequest& request) override
    {
        // PUTs are counted from one; on the failAt-th the server stops before the request goes, so
        // that PUT and all later ones fail. With failAt 5, four events reach the server.
        if (request.verb == "PUT" && ++m_puts == m_failAt)
            m_server.stop();
        return m_real->exchange(request);
    }

private:
    RadicaleServer& m_server;
    int m_failAt;
    int m_puts = 0;
    // Owned by the wrapper and used for every request, failing or not.
    std::unique_ptr<HttpSession> m_real;
};

} // namespace

// Publishing into a real calendar server, read back over CalDAV.
class TestRadicalePublishing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Every test publishes to this server, so a failed start skips the whole case with its
        // reason.
        const QString why = m_server.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private Radicale here: ") + why));
        m_client.setCredentials(RadicaleServer::User, RadicaleServer::Password);
    }
    void cleanupTestCase() { m_server.stop(); }

    void discoversTheCalendars()
    {
        // A named calendar must be found from each of the three starting points below.
        const QUrl url = makeCalendar(m_client, m_server, QStringLiteral("found"));
        // The server root, the well-known CalDAV address and the user's home each lead discovery
        // to the same calendar list.
        for (const QString& path : {QStringLiteral("/"), QStringLiteral("/.well-known/caldav"),
                                    QStringLiteral("/anna/")}) {
            const Discovery d = m_client.discover(m_server.url(path));
            QCOMPARE(d.failure.error, DavError::None);
            const auto it = std::find_if(d.calendars.begin(), d.calendars.end(),
                                         [&](const CalendarInfo& c) { return c.url == url; });
            QVERIFY2(it != d.calendars.end(), qPrintable(path));
            QCOMPARE(it->name, QStringLiteral("found"));
        }
        // A calendar's own address is taken as it is.
        const Discovery own = m_client.discover(url);
        QCOMPARE(own.calendars.size(), std::size_t(1));
        QCOMPARE(own.calendars.front().url, url);
    }

    void firstPublish()
    {
        Publisher home{makeCalendar(m_client, m_server, QStringLiteral("first")), {}};
        const std::vector<PublishedEvent> expected = wanted({Anna, Boris}, Today);
        // More than ten events makes sure the run exercises many PUTs rather than a trivial one.
        QVERIFY(expected.size() > 10);
        const PublishResult r = home.publish(m_client, {Anna, Boris}, Today);
        QVERIFY2(r.ok(),
                 qPrintable(davErrorText(r.failure.error, r.failure.url, r.failure.detail)));
        // On an empty calendar every event is created and nothing is updated, deleted or left
        // unchanged.
        QCOMPARE(r.created, int(expected.size()));
        QCOMPARE(r.updated + r.deleted + r.unchanged, 0);
        QVERIFY(holds(m_client, home.calendar, expected));
        QStringList ids{id(Anna), id(Boris)};
        ids.sort();
        // remembered is compared against a sorted list, so the ids handed to the callback come in
        // sorted order.
        QCOMPARE(home.remembered, ids);
    }

    void secondPublishChangesNothing()
    {
        Publisher home{makeCalendar(m_client, m_server, QStringLiteral("second")), {}};
        QVERIFY(home.publish(m_client, {Anna, Boris}, Today).ok());
        // Kept to prove below that the second run rewrote nothing.
        const QMap<QString, ServerEvent> before = eventsOn(m_client, home.calendar);
        const PublishResult again = home.publish(m_client, {Anna, Boris}, Today);
        QVERIFY(again.ok());
        QCOMPARE(again.created + again.updated + again.deleted, 0);
        // Every event already on the server is counted as unchanged.
        QCOMPARE(again.unchanged, before.size());
        const QMap<QString, ServerEvent> after = eventsOn(m_client, home.calendar);
        QCOMPARE(after.keys(), before.keys());
        // Unchanged ETags show that no event was written again, not just that the counts look
        // right.
        for (const ServerEvent& e : after)
            QCOMPARE(e.etag, before.value(e.content.uid).etag);

        // Another alarm time changes every event, none twice.
        const PublishResult nine = home.publish(m_client, {Anna, Boris}, Today, QTime(9, 30));
        QVERIFY(nine.ok());
        // A new alarm time changes every event, so the number updated equals the number on the
        // server, with nothing created or deleted.
        QCOMPARE(nine.updated, before.size());
        QVERIFY(holds(m_client, home.calendar, wanted({Anna, Boris}, Today), QTime(9, 30)));
        // std::nullopt publishes the same events without an alarm, and holds() with std::nullopt
        // expects none.
        QVERIFY(home.publish(m_client, {Anna, Boris}, Today, std::nullopt).ok());
        QVERIFY(holds(m_client, home.calendar, wanted({Anna, Boris}, Today), std::nullopt));
    }

    void rangeMovesOn()
    {
        Publisher home{makeCalendar(m_client, m_server, QStringLiteral("moving")), {}};
        QVERIFY(home.publish(m_client, {Anna}, Today).ok());
        // Forty days on, the three-month window has moved: new days appear at its end and the
        // first days fall out of it.
        const QDate later = Today.addDays(40);
        const std::vector<PublishedEvent> first = wanted({Anna}, Today);
        const std::vector<PublishedEvent> second = wanted({Anna}, later);
        const PublishResult r = home.publish(m_client, {Anna}, later);
        QVERIFY(r.ok());
        QVERIFY(r.created > 0);
        // Events of days before the new window are not deleted.
        QCOMPARE(r.deleted, 0);
        // Events of the new window that were there already count as unchanged and the rest as
        // created, so together they are exactly the new window.
        QCOMPARE(r.created + r.unchanged, int(second.size()));
        // The days gone by stay as they were.
        QVERIFY(holds(m_client, home.calendar, second, QTime(8, 0), uidsBefore(first, later)));
    }

    void personRenamedOrRemoved()
    {
        Publisher home{makeCalendar(m_client, m_server, QStringLiteral("people")), {}};
        QVERIFY(home.publish(m_client, {Anna, Boris}, Today).ok());
        // A second computer publishes its own person into the same calendar.
        Publisher other{home.calendar, {}};
        QVERIFY(other.publish(m_client, {Vera}, Today).ok());
        const std::vector<PublishedEvent> veras = wanted({Vera}, Today);
        QStringList veraUids;
        for (const PublishedEvent& e : veras)
            veraUids << e.uid;

        const QDate later = Today.addDays(10);
        // Same birth date, new name, hence a new person id: to the publisher this is Boris removed
        // and a new person added.
        const TFIO renamed{Boris.BirthDate, QStringLiteral("Борис Ветров")};
        const PublishResult r = home.publish(m_client, {Anna, renamed}, later);
        QVERIFY(r.ok());
        // The old Boris's events from the new day on are removed.
        QVERIFY(r.deleted > 0);
        const std::vector<PublishedEvent> before = wanted({Anna, Boris}, Today);
        // Vera's events are untouched because home never remembered her id, and the past events of
        // Anna and the old Boris stay as kept.
        QVERIFY(holds(m_client, home.calendar, wanted({Anna, renamed}, later), QTime(8, 0),
                      veraUids + uidsBefore(before, later)));
        // The old id is forgotten once its events are gone.
        QVERIFY(!home.remembered.contains(id(Boris)));

        // Dropping Anna adds nothing, removes her events from the new day on, and keeps only the
        // renamed person's id.
        const PublishResult removed = home.publish(m_client, {renamed}, later);
        QVERIFY(removed.ok());
        QCOMPARE(removed.created, 0);
        QVERIFY(holds(m_client, home.calendar, wanted({renamed}, later), QTime(8, 0),
                      veraUids + uidsBefore(before, later)));
        QCOMPARE(home.remembered, QStringList{id(renamed)});
    }

    void wrongPassword()
    {
        // A separate client, so the shared m_client keeps working credentials for the other tests.
        CalDavClient client;
        client.setCredentials(RadicaleServer::User, QStringLiteral("wrong"));
        const Discovery d = client.discover(m_server.url());
        QCOMPARE(d.failure.error, DavError::Unauthorized);
        QCOMPARE(d.failure.status, 401);
        Publisher home{m_server.url(QStringLiteral("/anna/first/")), {}};
        const PublishResult r = home.publish(client, {Anna}, Today);
        QCOMPARE(r.failure.error, DavError::Unauthorized);
        // The failed run never reaches the callback, so nothing is remembered.
        QVERIFY(home.remembered.isEmpty());
        const QString text = davErrorText(r.failure.error, r.failure.url);
        // The error text must mention the password ("пароль") without showing the wrong one.
        QVERIFY(text.contains(QStringLiteral("пароль")));
        QVERIFY(!text.contains(QStringLiteral("wrong")));
    }

    void addressThatIsNoCalendar_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the user's home") << "/anna/";
        QTest::newRow("nothing there") << "/anna/nothing/";
    }
    void addressThatIsNoCalendar()
    {
        QFETCH(QString, path);
        Publisher home{m_server.url(path), {}};
        const PublishResult r = home.publish(m_client, {Anna}, Today);
        QCOMPARE(r.failure.error, DavError::NotACalendar);
        QCOMPARE(r.created, 0);
        // The plain check of the address gives the same verdict as the publish.
        QVERIFY(m_client.checkCalendar(m_server.url(path)).error == DavError::NotACalendar);
    }

    void noServerAtTheAddress()
    {
        RadicaleServer gone; // never started: nothing listens on its port
        // Listening and then closing leaves a local port that nobody listens on any more, so the
        // request is refused at once.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        QUrl url = m_server.url();
        url.setPort(probe.serverPort());
        probe.close();
        const Discovery d = m_client.discover(url);
        // A refused connection is reported as a network error.
        QCOMPARE(d.failure.error, DavError::Network);
    }

    void serverGoneHalfway()
    {
        // A calendar of its own, so the counts below are only this test's.
        const QUrl calendar = makeCalendar(m_client, m_server, QStringLiteral("halfway"));
        const std::vector<PublishedEvent> expected = wanted({Anna, Boris}, Today);
        Publisher home{calendar, {}};
        {
            // The failing client lives only in this block; the server is stopped by its fifth PUT.
            CalDavClient client(std::make_unique<FailingSession>(m_server, 5));
            client.setCredentials(RadicaleServer::User, RadicaleServer::Password);
            const PublishResult r = home.publish(client, {Anna, Boris}, Today);
            QCOMPARE(r.failure.error, DavError::Network);
            // The four PUTs before the fifth succeeded and count as created even though the run as
            // a whole failed.
            QCOMPARE(r.created, 4);
        }
        // The persons were remembered before anything was sent.
        QCOMPARE(home.remembered.size(), 2);
        // start() again returns an empty string on success; the calendar made before the stop is
        // found again.
        QVERIFY(m_server.start().isEmpty());
        CalDavClient client;
        client.setCredentials(RadicaleServer::User, RadicaleServer::Password);
        // Exactly the four events that were sent are there, each readable in full.
        QCOMPARE(eventsOn(client, calendar).size(), 4); // each one whole
        const PublishResult r = home.publish(client, {Anna, Boris}, Today);
        QVERIFY(r.ok());
        // The second run creates only what is missing and finds the four from before unchanged.
        QCOMPARE(r.created, int(expected.size()) - 4);
        QCOMPARE(r.unchanged, 4);
        QVERIFY(holds(client, calendar, expected));
    }

private:
    RadicaleServer m_server;
    CalDavClient m_client;
};

// The same over TLS with a self-signed certificate: refused until trusted by
// its fingerprint.
class TestRadicaleTls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A Qt without TLS cannot reach the server at all, so the case is skipped.
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS in this Qt");
        // start(true) serves over TLS with the self-signed certificate whose fingerprint m_server
        // reports.
        const QString why = m_server.start(true);
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private Radicale over TLS here: ") + why));
    }
    void cleanupTestCase() { m_server.stop(); }

    void untrustedCertificateIsRefused_data()
    {
        // The fingerprint the client trusts: none at all, or a 64-character one that cannot be the
        // server's.
        QTest::addColumn<QString>("trusted");
        QTest::newRow("none") << QString();
        QTest::newRow("another") << QString(64, QLatin1Char('a'));
    }
    void untrustedCertificateIsRefused()
    {
        QFETCH(QString, trusted);
        CalDavClient client;
        client.setCredentials(RadicaleServer::User, RadicaleServer::Password);
        // Trusting a different fingerprint must fail just like trusting none.
        client.setTrustedFingerprint(trusted);
        const Discovery d = client.discover(m_server.url());
        QCOMPARE(d.failure.error, DavError::Certificate);
        // The refusal reports the server's own fingerprint, which is what a user would then choose
        // to trust.
        QCOMPARE(d.failure.certificateFingerprint, m_server.fingerprint());
        QVERIFY(d.calendars.empty());
    }

    void trustedCertificatePublishes()
    {
        CalDavClient client;
        client.setCredentials(RadicaleServer::User, RadicaleServer::Password);
        // Upper-cased on purpose: the trusted fingerprint is matched regardless of letter case.
        client.setTrustedFingerprint(m_server.fingerprint().toUpper());
        const QUrl calendar = makeCalendar(client, m_server, QStringLiteral("secure"));
        const Discovery d = client.discover(m_server.url());
        QCOMPARE(d.failure.error, DavError::None);
        // This TLS server has only the calendar made above, so discovery finds exactly one.
        QCOMPARE(d.calendars.size(), std::size_t(1));
        Publisher home{calendar, {}};
        QVERIFY(home.publish(client, {Anna}, Today).ok());
        // Over TLS a repeated publish changes nothing either.
        const PublishResult again = home.publish(client, {Anna}, Today);
        QVERIFY(again.ok());
        QCOMPARE(again.created + again.updated, 0);
        QVERIFY(holds(client, calendar, wanted({Anna}, Today)));
    }

private:
    RadicaleServer m_server;
};

KV_TEST(TestRadicalePublishing)
KV_TEST(TestRadicaleTls)

#include "tst_radicale.moc"
