// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "calendar/caldavclient.h"
#include "calendar/caldavxml.h"
#include "calendar/calendarevents.h"
#include "calendar/publishplan.h"
#include "specialdays/specialdaysfiles.h"

#include <QTest>
#include <QTimeZone>
#include <QXmlStreamReader>

using namespace kv;

namespace {

// A fixed stamp makes the DTSTAMP in generated text predictable, and it falls on the same day as
// Today.
const QDateTime Stamp(QDate(2026, 12, 13), QTime(9, 30), QTimeZone::utc());
// Every event URL in the plan tests is built under this collection.
const QUrl Calendar(QStringLiteral("https://cal.example/dav/anna/birthdays/"));
const QDate Today(2026, 12, 13);

// What a calendar server answers, with the prefixes and extras servers use.
const QByteArray NextcloudHome = R"(<?xml version="1.0"?>
<d:multistatus xmlns:d="DAV:" xmlns:s="http://sabredav.org/ns" xmlns:cal="urn:ietf:params:xml:ns:caldav" xmlns:cs="http://calendarserver.org/ns/">
 <d:response><d:href>/remote.php/dav/calendars/anna/</d:href>
  <d:propstat><d:prop><d:resourcetype><d:collection/></d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
  <d:propstat><d:prop><d:displayname/></d:prop><d:status>HTTP/1.1 404 Not Found</d:status></d:propstat>
 </d:response>
 <d:response><d:href>/remote.php/dav/calendars/anna/personal/</d:href>
  <d:propstat><d:prop><d:resourcetype><d:collection/><cal:calendar/></d:resourcetype><d:displayname>Личный</d:displayname>
   <cal:supported-calendar-component-set><cal:comp name="VEVENT"/><cal:comp name="VTODO"/></cal:supported-calendar-component-set></d:prop>
   <d:status>HTTP/1.1 200 OK</d:status></d:propstat>
 </d:response>
 <d:response><d:href>/remote.php/dav/calendars/anna/tasks/</d:href>
  <d:propstat><d:prop><d:resourcetype><d:collection/><cal:calendar/></d:resourcetype><d:displayname>Tasks</d:displayname>
   <cal:supported-calendar-component-set><cal:comp name="VTODO"/></cal:supported-calendar-component-set></d:prop>
   <d:status>HTTP/1.1 200 OK</d:status></d:propstat>
 </d:response>
</d:multistatus>)";

// This answer uses the DAV namespace as the default, without prefixes, and self-closing tags with
// a space before the slash.
const QByteArray RadicalePrincipal = R"(<?xml version='1.0' encoding='utf-8'?>
<multistatus xmlns="DAV:"><response><href>/</href><propstat><prop><current-user-principal><href>/anna/</href></current-user-principal><resourcetype><collection /></resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat><propstat><prop><displayname /></prop><status>HTTP/1.1 404 Not Found</status></propstat></response></multistatus>)";

// The href carries an encoded @, and the calendar data writes each CR as the &#13; entity, which
// the parser must turn back into CRLF.
const QByteArray EventsAnswer = R"(<?xml version="1.0"?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">
 <response><href>/anna/cal/a%40kvental.ics</href><propstat><prop><getetag>"e1"</getetag>
  <C:calendar-data>BEGIN:VCALENDAR&#13;
VERSION:2.0&#13;
END:VCALENDAR&#13;
</C:calendar-data></prop><status>HTTP/1.1 200 OK</status></propstat></response>
</multistatus>)";

// The uid is the date as yyyyMMdd, a dash, the person id and the suffix @kvental, which is the
// form the plan recognises as published.
PublishedEvent
sampleEvent(const QString& person, QDate date,
            const QString& summary = QStringLiteral("Анна — тройной критический день"))
{
    const QString uid = date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + person +
                        QStringLiteral("@kvental");
    return {uid, person, date, summary, QStringLiteral("Физический: 0\nЭмоциональный: 0")};
}

// The event as a server would hold it: its URL under Calendar, its uid in quotes as the etag, and
// the content read back from the text eventIcs writes with the given alarm.
ServerEvent onServer(const PublishedEvent& e, std::optional<QTime> alarm)
{
    return {eventUrl(Calendar, e.uid), QStringLiteral("\"") + e.uid + QLatin1Char('"'),
            readEvent(eventIcs(e, alarm, Stamp))};
}

// Anna and Boris are the people passed to planPublish as known. Other is not among them.
const QString Anna = QStringLiteral("00000000000000aa");
const QString Boris = QStringLiteral("00000000000000bb");
const QString Other = QStringLiteral("00000000000000cc"); // another computer's person

} // namespace

// The requests and answers of CalDAV, the events' text and the publishing plan,
// without a server.
class TestCalDavLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the root element the request must have and a string its text must contain.
    // The events row checks that the uid suffix appears as element text.
    void requestsAreWellFormed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("mustHold");
        QTest::newRow("principal") << principalRequest() << "propfind"
                                   << "current-user-principal";
        QTest::newRow("home") << homeSetRequest() << "propfind"
                              << "calendar-home-set";
        QTest::newRow("list") << calendarListRequest() << "propfind"
                              << "supported-calendar-component-set";
        QTest::newRow("events") << eventsReportRequest(QStringLiteral("@kvental"))
                                << "calendar-query"
                                << ">@kvental</";
    }
    // Reading through to the end catches malformed XML anywhere, not only at the root.
    void requestsAreWellFormed()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, root);
        QFETCH(QString, mustHold);
        QXmlStreamReader xml(body);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), root);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(QString::fromUtf8(body).contains(mustHold));
    }

    // The three responses are the home, which is a collection but no calendar, a calendar offering
    // VEVENT and VTODO, and one offering only VTODO. Component lists keep document order.
    void readsCalendarsOfAHome()
    {
        bool ok = false;
        const std::vector<DavResponse> r = parseMultistatus(NextcloudHome, &ok);
        QVERIFY(ok);
        QCOMPARE(r.size(), std::size_t(3));
        QVERIFY(r[0].collection && !r[0].calendar);
        QCOMPARE(r[0].displayName, QString()); // a 404 propstat says nothing
        QCOMPARE(r[1].href, QStringLiteral("/remote.php/dav/calendars/anna/personal/"));
        QVERIFY(r[1].calendar);
        QCOMPARE(r[1].displayName, QStringLiteral("Личный"));
        QCOMPARE(r[1].components, (QStringList{"VEVENT", "VTODO"}));
        QCOMPARE(r[2].components, QStringList{"VTODO"});
    }

    // One parser reads both the principal answer and the events answer. The etag keeps its quotes,
    // and the entity-encoded CR becomes a real one.
    void readsPrincipalAndEventData()
    {
        std::vector<DavResponse> r = parseMultistatus(RadicalePrincipal);
        QCOMPARE(r.size(), std::size_t(1));
        QCOMPARE(r[0].principal, QStringLiteral("/anna/"));
        r = parseMultistatus(EventsAnswer);
        QCOMPARE(r.size(), std::size_t(1));
        QCOMPARE(r[0].href, QStringLiteral("/anna/cal/a%40kvental.ics"));
        QCOMPARE(r[0].etag, QStringLiteral("\"e1\""));
        QVERIFY(r[0].calendarData.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\nVERSION")));
    }

    // An HTML login page, an empty body and a document cut off mid-response all count as failure.
    void refusesWhatIsNoMultistatus_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("html") << QByteArray("<html><body>Login</body></html>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("broken") << QByteArray("<d:multistatus xmlns:d=\"DAV:\"><d:response>");
    }
    void refusesWhatIsNoMultistatus()
    {
        QFETCH(QByteArray, body);
        // ok starts true, so the test shows that the parser sets it false.
        bool ok = true;
        QVERIFY(parseMultistatus(body, &ok).empty());
        QVERIFY(!ok);
    }

    // A uid from specialDayUid gives back the person id that publishedPersonId derives from the
    // same name and birth date, and the day it was made for. A uid with a foreign suffix, or with
    // one extra trailing character, gives no person.
    void uidsNameThePersonAndTheDay()
    {
        const DateValue birth = dateValue(QDate(1976, 6, 15));
        const QString uid = specialDayUid(QStringLiteral("Анна"), birth, QDate(2027, 1, 5));
        QCOMPARE(personIdOfUid(uid), publishedPersonId(QStringLiteral("Анна"), birth));
        QCOMPARE(dateOfUid(uid), QDate(2027, 1, 5));
        QVERIFY(!personIdOfUid(QStringLiteral("20270105-0123@example.org")));
        QVERIFY(!personIdOfUid(uid + QLatin1Char('x')));
    }

    // Over three months for two people, the two critical kinds give a list that is not empty but
    // strictly shorter than the one for all kinds. An empty kind set gives no events.
    void wantedEventsFollowTheKinds()
    {
        const std::vector<TFIO> persons{{dateValue(QDate(1976, 6, 15)), QStringLiteral("Анна")},
                                        {dateValue(QDate(1990, 2, 1)), QStringLiteral("Борис")}};
        const Periods standard = periods(PeriodSet::Standard);
        const QDate from(2027, 1, 1);
        const QDate to(2027, 3, 31);
        const std::vector<PublishedEvent> all =
            wantedEvents(persons, standard, AllReminderKinds, from, to);
        const std::vector<PublishedEvent> few =
            wantedEvents(persons, standard,
                         ReminderKind::TripleCritical | ReminderKind::DoubleCritical, from, to);
        QVERIFY(!few.empty());
        QVERIFY(few.size() < all.size());
        // Each event is matched back to its person by id. Its uid and title must equal those
        // computed afresh from that person's name and birth date and the day's special-day data.
        for (const PublishedEvent& e : all) {
            const TFIO& p = e.personId == publishedPersonId(persons[0].Fio, persons[0].BirthDate)
                                ? persons[0]
                                : persons[1];
            QCOMPARE(e.uid, specialDayUid(p.Fio, p.BirthDate, e.date));
            const std::optional<SpecialDay> day = specialDay(p.BirthDate, e.date, standard);
            QVERIFY(day);
            QCOMPARE(e.summary, specialDayTitle(p.Fio, *day));
        }
        for (const PublishedEvent& e : few)
            QVERIFY(e.summary.contains(QStringLiteral("критический")));
        QVERIFY(wantedEvents(persons, standard, {}, from, to).empty());
    }

    // The rows give an alarm in the morning, at the start of the day, late in the evening, and
    // none at all.
    void eventTextReadsBack_data()
    {
        QTest::addColumn<std::optional<QTime>>("alarm");
        QTest::newRow("at eight") << std::optional<QTime>(QTime(8, 0));
        QTest::newRow("at midnight") << std::optional<QTime>(QTime(0, 0));
        QTest::newRow("late") << std::optional<QTime>(QTime(23, 45));
        QTest::newRow("none") << std::optional<QTime>();
    }
    void eventTextReadsBack()
    {
        QFETCH(std::optional<QTime>, alarm);
        PublishedEvent e = sampleEvent(Anna, QDate(2027, 1, 5));
        // The summary holds a semicolon, a comma, a backslash and quotes, which iCalendar text
        // must escape. It is also long enough to need folding, and reading it back must undo both.
        e.summary = QStringLiteral("Анна; «Б», \\ длинное имя, ") + QString(60, QChar(u'ж'));
        const QByteArray ics = eventIcs(e, alarm, Stamp);
        // An all-day event has a DATE start and an exclusive end on the next day. DTSTAMP is Stamp
        // in UTC form.
        QVERIFY(ics.contains("DTSTART;VALUE=DATE:20270105\r\n"));
        QVERIFY(ics.contains("DTEND;VALUE=DATE:20270106\r\n"));
        QVERIFY(ics.contains("DTSTAMP:20261213T093000Z\r\n"));
        QCOMPARE(ics.contains("BEGIN:VALARM"), alarm.has_value());
        const EventContent back = readEvent(ics);
        QVERIFY(back.valid);
        QCOMPARE(back.uid, e.uid);
        QCOMPARE(back.date, e.date);
        QCOMPARE(back.summary, e.summary);
        QCOMPARE(back.description, e.description);
        QCOMPARE(back.alarm, alarm);
        // sameContent must notice a different alarm, including one added or removed, and a changed
        // summary.
        QVERIFY(sameContent(back, e, alarm));
        QVERIFY(!sameContent(back, e, alarm ? std::nullopt : std::optional<QTime>(QTime(9, 0))));
        PublishedEvent renamed = e;
        renamed.summary += QLatin1Char('!');
        QVERIFY(!sameContent(back, renamed, alarm));
    }

    // readEvent accepts bare LF line ends and unfolds a continuation line by dropping its leading
    // blank. A start with a time of day gives no date, and text that is no calendar is invalid.
    void readsWhatOthersWrite()
    {
        // Line ends as LF only, a folded summary and a date-time start.
        const QByteArray foreign = "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:x@example\n"
                                   "DTSTART:20270105T100000Z\nSUMMARY:Mee\n ting\nEND:VEVENT\n"
                                   "END:VCALENDAR\n";
        const EventContent c = readEvent(foreign);
        QVERIFY(c.valid);
        QCOMPARE(c.summary, QStringLiteral("Meeting"));
        QVERIFY(!c.date.isValid());
        QVERIFY(!readEvent("garbage").valid);
    }

    // Each expected step is written as its kind and its uid. The rows cover creating, doing
    // nothing, changed words or alarm, removal, other people, foreign events and duplicates.
    void plans_data()
    {
        QTest::addColumn<std::vector<PublishedEvent>>("wanted");
        QTest::addColumn<std::vector<ServerEvent>>("server");
        QTest::addColumn<QStringList>("expected"); // "kind uid-date-person"

        const std::optional<QTime> eight = QTime(8, 0);
        // The events lie three days back, today, and four, five and six days ahead.
        const PublishedEvent annaPast = sampleEvent(Anna, Today.addDays(-3));
        const PublishedEvent annaToday = sampleEvent(Anna, Today);
        const PublishedEvent annaSoon = sampleEvent(Anna, Today.addDays(4));
        const PublishedEvent borisSoon = sampleEvent(Boris, Today.addDays(5));
        const PublishedEvent otherSoon = sampleEvent(Other, Today.addDays(6));
        PublishedEvent annaSoonChanged = annaSoon;
        annaSoonChanged.summary = QStringLiteral("Анна — три минимума");

        using Events = std::vector<PublishedEvent>;
        using Server = std::vector<ServerEvent>;
        QTest::newRow("empty calendar")
            << Events{annaToday, annaSoon} << Server{}
            << QStringList{"create " + annaToday.uid, "create " + annaSoon.uid};
        QTest::newRow("all there")
            << Events{annaToday, annaSoon}
            << Server{onServer(annaSoon, eight), onServer(annaToday, eight)} << QStringList{};
        QTest::newRow("changed words")
            << Events{annaSoonChanged} << Server{onServer(annaSoon, eight)}
            << QStringList{"update " + annaSoon.uid};
        QTest::newRow("changed alarm")
            << Events{annaSoon} << Server{onServer(annaSoon, QTime(7, 0))}
            << QStringList{"update " + annaSoon.uid};
        // With nothing wanted, only the events from today on are deleted. The one three days back
        // stays.
        QTest::newRow("no longer wanted, past kept")
            << Events{}
            << Server{onServer(annaPast, eight), onServer(annaToday, eight),
                      onServer(annaSoon, eight)}
            << QStringList{"delete " + annaToday.uid, "delete " + annaSoon.uid};
        // Other's event stays because Other is not among the known people passed to the plan.
        QTest::newRow("another computer's person kept")
            << Events{annaSoon} << Server{onServer(otherSoon, eight), onServer(annaSoon, eight)}
            << QStringList{};
        // Boris is known but has no wanted event, so his event is deleted.
        QTest::newRow("remembered person removed")
            << Events{annaSoon} << Server{onServer(borisSoon, eight), onServer(annaSoon, eight)}
            << QStringList{"delete " + borisSoon.uid};
        // An event whose uid does not have the published form is left untouched.
        ServerEvent foreign = onServer(annaSoon, eight);
        foreign.content.uid = QStringLiteral("meeting@example.org");
        QTest::newRow("other events untouched") << Events{} << Server{foreign} << QStringList{};
        // A second copy of a wanted event at another URL is deleted, while the first copy counts
        // as unchanged.
        QTest::newRow("a second copy goes")
            << Events{annaSoon}
            << Server{onServer(annaSoon, eight),
                      {QUrl(QStringLiteral("https://cal.example/dav/anna/birthdays/copy.ics")),
                       QStringLiteral("\"c\""), readEvent(eventIcs(annaSoon, eight, Stamp))}}
            << QStringList{"delete " + annaSoon.uid};
    }
    // The plan runs with an 8:00 alarm, Anna and Boris as the known people, Today and Calendar.
    // Creates carry the computed URL and no etag. Updates and deletes carry the server's etag.
    void plans()
    {
        QFETCH(std::vector<PublishedEvent>, wanted);
        QFETCH(std::vector<ServerEvent>, server);
        QFETCH(QStringList, expected);
        const PublishPlan plan =
            planPublish(wanted, QTime(8, 0), server, {Anna, Boris}, Today, Calendar);
        QStringList steps;
        for (const PlanStep& s : plan.steps) {
            const char* kind = s.kind == PlanStep::Create   ? "create "
                               : s.kind == PlanStep::Update ? "update "
                                                            : "delete ";
            steps << QLatin1String(kind) + s.uid;
            if (s.kind == PlanStep::Create) {
                QCOMPARE(s.url, eventUrl(Calendar, s.uid));
                QVERIFY(s.etag.isEmpty());
            } else {
                QVERIFY(!s.etag.isEmpty());
            }
        }
        QCOMPARE(steps, expected);
        // Each wanted event is either unchanged, created or updated, so unchanged plus steps
        // equals wanted plus deletes. In the duplicate row: 1 unchanged + 1 step = 1 delete + 1
        // wanted.
        QCOMPARE(plan.unchanged + plan.steps.size(),
                 static_cast<std::size_t>(
                     std::count_if(plan.steps.begin(), plan.steps.end(),
                                   [](const PlanStep& s) { return s.kind == PlanStep::Delete; })) +
                     wanted.size());
    }

    // The @ in the uid becomes %40 in the path, and .ics is appended under the calendar.
    void eventAddressesAreEncoded()
    {
        const QUrl url =
            eventUrl(QUrl(QStringLiteral("https://h/cal")), QStringLiteral("20270105-ab@kvental"));
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://h/cal/20270105-ab%40kvental.ics"));
    }

    // Two URLs share an origin only when scheme, host and port match. An omitted port counts as
    // the scheme's default, 443 for https, and paths do not matter.
    void originsAndLocalAddresses_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("path only") << "https://h/a"
                                   << "https://h/b/c" << true;
        QTest::newRow("default port") << "https://h/a"
                                      << "https://h:443/b" << true;
        QTest::newRow("other host") << "https://h/a"
                                    << "https://evil/a" << false;
        QTest::newRow("down to http") << "https://h/a"
                                      << "http://h/a" << false;
        QTest::newRow("other port") << "https://h/a"
                                    << "https://h:8443/a" << false;
    }
    void originsAndLocalAddresses()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(sameOrigin(QUrl(a), QUrl(b)), same);
        QVERIFY(isLocalAddress(QUrl(QStringLiteral("http://127.0.0.1:5232/"))));
        QVERIFY(isLocalAddress(QUrl(QStringLiteral("http://localhost/"))));
        QVERIFY(isLocalAddress(QUrl(QStringLiteral("http://[::1]/"))));
        QVERIFY(!isLocalAddress(QUrl(QStringLiteral("http://cal.example/"))));
        QVERIFY(isLocalAddress(QUrl(QStringLiteral("http://127.8.9.10/"))));
        QVERIFY(isLocalAddress(QUrl(QStringLiteral("http://[::ffff:127.0.0.1]/"))));
        QVERIFY(!isLocalAddress(QUrl(QStringLiteral("http://128.0.0.1/"))));
        QVERIFY(!isLocalAddress(QUrl(QStringLiteral("http://[::2]/"))));
        QVERIFY(!isLocalAddress(QUrl(QStringLiteral("http://127.0.0.1.example/"))));
    }

    // serverAddress trims blanks, adds https when no scheme is typed, keeps a typed http, and
    // turns empty input into an empty URL.
    void typedAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("url");
        QTest::newRow("no scheme") << " cloud.example.org "
                                   << "https://cloud.example.org";
        QTest::newRow("with path") << "cloud.example.org/remote.php/dav"
                                   << "https://cloud.example.org/remote.php/dav";
        QTest::newRow("http kept") << "http://127.0.0.1:5232/"
                                   << "http://127.0.0.1:5232/";
        QTest::newRow("empty") << ""
                               << "";
    }
    void typedAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, url);
        QCOMPARE(serverAddress(typed).toString(), url);
    }

    // Plain http to a host that is not local comes back as an Insecure error with status 0, and
    // the error text mentions https.
    void plainHttpOnlyToThisMachine()
    {
        CalDavClient client;
        const DavReply reply = client.send("PROPFIND", QUrl(QStringLiteral("http://cal.example/")));
        QCOMPARE(reply.error, DavError::Insecure);
        QCOMPARE(reply.status, 0);
        QVERIFY(davErrorText(reply.error, reply.url).contains(QStringLiteral("https")));
    }
};

KV_TEST(TestCalDavLogic)

#include "tst_caldavlogic.moc"
