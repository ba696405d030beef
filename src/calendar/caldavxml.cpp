// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/caldavxml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace kv {

namespace {

// Elements are matched by namespace URI, never by prefix, so any prefix a server chooses is read.
const QString Dav = QStringLiteral("DAV:");
const QString CalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// ns refers to one of the two namespace constants above, which outlive every Prop list built in
// this file.
struct Prop {
    const QString& ns;
    const char* name;
};

// Namespaces declared before the first element go onto the root, so every element below uses the
// d: and c: prefixes instead of repeating the URIs.
QByteArray document(const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(Dav, QStringLiteral("d"));
    xml.writeNamespace(CalDav, QStringLiteral("c"));
    body(xml);
    xml.writeEndDocument();
    return bytes;
}

// Builds <d:propfind><d:prop> with each requested property as an empty element, the form a
// PROPFIND uses to name what it asks for.
QByteArray propfind(std::initializer_list<Prop> props)
{
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(Dav, QStringLiteral("propfind"));
        xml.writeStartElement(Dav, QStringLiteral("prop"));
        for (const Prop& p : props)
            xml.writeEmptyElement(p.ns, QLatin1String(p.name));
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

} // namespace

QByteArray principalRequest()
{
    // Asking for resourcetype and displayname along with the principal lets one answer tell both
    // whether the address is itself a calendar and where its principal lives.
    return propfind({{Dav, "current-user-principal"}, {Dav, "resourcetype"}, {Dav, "displayname"}});
}

QByteArray homeSetRequest()
{
    return propfind({{CalDav, "calendar-home-set"}});
}

QByteArray calendarListRequest()
{
    return propfind({{Dav, "resourcetype"},
                     {Dav, "displayname"},
                     {CalDav, "supported-calendar-component-set"}});
}

QByteArray eventsReportRequest(const QString& uidPart)
{
    // The query asks for each event's etag and full iCalendar text. The filter applies within
    // VEVENT inside VCALENDAR.
    return document([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(CalDav, QStringLiteral("calendar-query"));
        xml.writeStartElement(Dav, QStringLiteral("prop"));
        xml.writeEmptyElement(Dav, QStringLiteral("getetag"));
        xml.writeEmptyElement(CalDav, QStringLiteral("calendar-data"));
        xml.writeEndElement();
        xml.writeStartElement(CalDav, QStringLiteral("filter"));
        xml.writeStartElement(CalDav, QStringLiteral("comp-filter"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VCALENDAR"));
        xml.writeStartElement(CalDav, QStringLiteral("comp-filter"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VEVENT"));
        xml.writeStartElement(CalDav, QStringLiteral("prop-filter"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("UID"));
        xml.writeStartElement(CalDav, QStringLiteral("text-match"));
        // i;octet compares bytes, so the UID match is case-sensitive. writeCharacters escapes
        // uidPart.
        xml.writeAttribute(QStringLiteral("collation"), QStringLiteral("i;octet"));
        xml.writeCharacters(uidPart);
        xml.writeEndElement(); // text-match
        xml.writeEndElement(); // prop-filter
        xml.writeEndElement(); // VEVENT
        xml.writeEndElement(); // VCALENDAR
        xml.writeEndElement(); // filter
        xml.writeEndElement(); // calendar-query
    });
}

namespace {

bool is(const QXmlStreamReader& xml, const QString& ns, const char* name)
{
    return xml.namespaceUri() == ns && xml.name() == QLatin1String(name);
}

// Reads the hrefs inside the current element, up to its end.
QStringList hrefsWithin(QXmlStreamReader& xml)
{
    QStringList hrefs;
    // Depth starts at 1 for the element already opened, and the loop stops at its matching end
    // tag. An href is read whole by readElementText, which consumes its end tag, so it does not
    // touch the depth. Example: <current-user-principal><href>/p/</href></current-user-principal>
    // gives ["/p/"].
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (is(xml, Dav, "href")) {
                hrefs << xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                continue;
            }
            ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return hrefs;
}

// The properties of one <prop>, into `into`.
void readProp(QXmlStreamReader& xml, DavResponse& into)
{
    // Each branch must consume its element up to the end tag, so that readNextStartElement moves
    // on to the next sibling. Unknown properties are skipped whole.
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "current-user-principal")) {
            const QStringList hrefs = hrefsWithin(xml);
            if (!hrefs.isEmpty())
                into.principal = hrefs.first();
        } else if (is(xml, CalDav, "calendar-home-set")) {
            const QStringList hrefs = hrefsWithin(xml);
            if (!hrefs.isEmpty())
                into.calendarHome = hrefs.first();
        } else if (is(xml, Dav, "resourcetype")) {
            // Child types such as collection and calendar are empty elements; each is skipped
            // after being noted, and any other type is ignored.
            while (xml.readNextStartElement()) {
                if (is(xml, Dav, "collection"))
                    into.collection = true;
                else if (is(xml, CalDav, "calendar"))
                    into.calendar = true;
                xml.skipCurrentElement();
            }
        } else if (is(xml, CalDav, "supported-calendar-component-set")) {
            while (xml.readNextStartElement()) {
                if (is(xml, CalDav, "comp"))
                    into.components << xml.attributes().value(QStringLiteral("name")).toString();
                xml.skipCurrentElement();
            }
        } else if (is(xml, Dav, "displayname")) {
            into.displayName = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (is(xml, Dav, "getetag")) {
            into.etag = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (is(xml, CalDav, "calendar-data")) {
            // Unlike the other texts, calendar data is not trimmed, so the iCalendar text stays
            // exactly as the server sent it.
            into.calendarData = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// A <propstat>: its <prop> counts only with a 2xx status.
void readPropstat(QXmlStreamReader& xml, DavResponse& into)
{
    // The properties are read into a scratch response, because the status element may come after
    // the prop. They reach `into` only if the status is 2xx.
    DavResponse found;
    bool good = false;
    while (xml.readNextStartElement()) {
        if (is(xml, Dav, "prop")) {
            readProp(xml, found);
        } else if (is(xml, Dav, "status")) {
            const QString status = xml.readElementText(QXmlStreamReader::SkipChildElements);
            // Takes the code from a status line such as "HTTP/1.1 200 OK": section 1 is "200". A
            // propstat without a status, or with a 404 listing the properties the server lacks, is
            // dropped.
            good = status.section(QLatin1Char(' '), 1, 1).startsWith(QLatin1Char('2'));
        } else {
            xml.skipCurrentElement();
        }
    }
    if (!good)
        return;
    // Merging lets several 2xx propstats add up: non-empty texts overwrite, the flags are ORed and
    // the components appended.
    if (!found.principal.isEmpty())
        into.principal = found.principal;
    if (!found.calendarHome.isEmpty())
        into.calendarHome = found.calendarHome;
    into.collection = into.collection || found.collection;
    into.calendar = into.calendar || found.calendar;
    into.components << found.components;
    if (!found.displayName.isEmpty())
        into.displayName = found.displayName;
    if (!found.etag.isEmpty())
        into.etag = found.etag;
    if (!found.calendarData.isEmpty())
        into.calendarData = found.calendarData;
}

} // namespace

std::vector<DavResponse> parseMultistatus(const QByteArray& body, bool* ok)
{
    std::vector<DavResponse> responses;
    QXmlStreamReader xml(body);
    bool multistatus = false;
    // The root must be DAV: multistatus; any other root, or an empty body, gives no responses and
    // ok false.
    if (xml.readNextStartElement() && is(xml, Dav, "multistatus")) {
        multistatus = true;
        while (xml.readNextStartElement()) {
            if (!is(xml, Dav, "response")) {
                xml.skipCurrentElement();
                continue;
            }
            DavResponse response;
            while (xml.readNextStartElement()) {
                if (is(xml, Dav, "href"))
                    response.href =
                        xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                else if (is(xml, Dav, "propstat"))
                    readPropstat(xml, response);
                else
                    xml.skipCurrentElement();
            }
            // A response is kept even when no propstat was 2xx, with its href alone, so callers
            // test the fields they need.
            responses.push_back(response);
        }
    }
    // An XML error anywhere, a truncated body included, discards even the responses already read,
    // so callers never see partial results.
    if (xml.hasError()) {
        multistatus = false;
        responses.clear();
    }
    if (ok)
        *ok = multistatus;
    return responses;
}

} // namespace kv
