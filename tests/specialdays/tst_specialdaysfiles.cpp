// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "languagescope.h"
#include "specialdays/specialdays.h"
#include "specialdays/specialdaysfiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace kv;

namespace {

// Tests the export of special days to CSV and iCalendar text against fixed birth, range and stamp
// values. The CSV checks cover the header, the row layout, the file and stream forms and filtering
// by kind. The iCalendar checks cover CRLF line ends, 75-octet folding that never splits a UTF-8
// character, text escaping, stable per-day UIDs and the output of an external Python parser.
// Further checks cover dates near the end of QDate's range, the sanitising of file-name parts, an
// empty day list and output under the English language scope.
const DateValue Birth = dateValue(QDate(1976, 6, 15));
const QDateTime Stamp(QDate(2026, 12, 13), QTime(9, 30, 5), QTimeZone::utc());

// Every test shares this first quarter of the year, so that the output stays the same from run to
// run; the test that uses the default kinds needs more than ten days in it.
std::vector<SpecialDay> someDays(SpecialKinds kinds = AllSpecialKinds)
{
    return specialDays(Birth, QDate(2026, 1, 1), QDate(2026, 3, 31), periods(PeriodSet::Standard),
                       kinds);
}

// The lines of an iCalendar text with their folds undone.
QStringList unfolded(const QByteArray& ics)
{
    // The input is copied because replace works in place. Only a CRLF followed by a single space
    // counts as a fold, so each fold loses exactly the break and its one leading space. Empty
    // lines, such as the one after the final CRLF, are dropped by the split.
    QByteArray joined = ics;
    joined.replace("\r\n ", "");
    return QString::fromUtf8(joined).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QString icsProperty(const QStringList& lines, const QString& name, int nth = 0)
{
    // A line matches only when the name is followed straight away by a colon, so a property with
    // parameters must be asked for with them, as in DTSTART;VALUE=DATE. Because && short-circuits,
    // nth counts down only on matching lines, so nth picks the zero-based match. The result is an
    // empty string when there are fewer matches.
    for (const QString& line : lines) {
        if (line.startsWith(name + QLatin1Char(':')) && nth-- == 0)
            return line.mid(name.size() + 1);
    }
    return QString();
}

// The calendar as the icalendar package reads it (see fixtures/parse_ics.py).
QJsonObject parsedByIcalendar(const QByteArray& ics)
{
    // Each failure returns an empty object: a missing interpreter, a short write, a run longer
    // than 60 seconds or a non-zero exit. Only the last two write the parser's stderr to the
    // warning log. Callers that need a result must check for emptiness, as calendarNameIsEscaped
    // does.
    const QString python = QStringLiteral("/usr/bin/python3");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("days.ics"));
    QFile f(path);
    if (!QFile::exists(python) || !f.open(QIODevice::WriteOnly) || f.write(ics) != ics.size())
        return {};
    // The file is closed so that its bytes are flushed before the child process reads it. The
    // temporary directory lasts until return, which comes after the process has ended.
    f.close();
    QProcess parser;
    parser.start(python, {kvtest::fixture(QStringLiteral("parse_ics.py")), path});
    if (!parser.waitForFinished(60000) || parser.exitCode() != 0) {
        qWarning("%s", parser.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
}

} // namespace

class TestSpecialDaysFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void csvFileAndStream()
    {
        const std::vector<SpecialDay> days = someDays();
        QVERIFY(days.size() > 10);
        const QByteArray file = specialDaysCsv(days, CsvTarget::File);
        const QByteArray stream = specialDaysCsv(days, CsvTarget::Stream);
        // Only the file form opens with the UTF-8 byte-order mark. The stream form has neither the
        // mark nor any carriage return.
        QVERIFY(file.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!stream.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!stream.contains('\r'));
        const QStringList lines = QString::fromUtf8(stream).split(QLatin1Char('\n'));
        QCOMPARE(
            lines.first(),
            QStringLiteral("Дата;Физический;Эмоциональный;Интеллектуальный;Интуитивный;Событие"));
        // The count is one header line, one line per day and the empty string after the final line
        // break.
        QCOMPARE(lines.size(), static_cast<qsizetype>(days.size()) + 2); // ends with a break
        QVERIFY(lines.last().isEmpty());
        const SpecialDay& first = days.front();
        // A row is the ISO date, the four cycle values in order and the day's text, joined with
        // semicolons.
        QStringList expected{first.reading.date.toString(QStringLiteral("yyyy-MM-dd"))};
        for (int v : first.reading.values)
            expected << QString::number(v);
        expected << specialDayText(first);
        QCOMPARE(lines.at(1), expected.join(QLatin1Char(';')));
        // The file is the stream with a mark and CR LF.
        QCOMPARE(file.mid(3), QByteArray(stream).replace("\n", "\r\n"));
    }

    void csvOfTheFilteredDays()
    {
        // With only maximum days asked for, every row's sixth field must name a maximum and no
        // critical state. The stems leave out their first letter so that an upper- or lower-case
        // initial both match.
        const QByteArray csv = specialDaysCsv(someDays(SpecialKind::Maximum), CsvTarget::Stream);
        const QStringList lines = QString::fromUtf8(csv).trimmed().split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // section(';', 5) takes everything from the sixth field to the end of the line.
            const QString event = lines[i].section(QLatin1Char(';'), 5);
            QVERIFY2(event.contains(QStringLiteral("аксимум")), qPrintable(lines[i]));
            QVERIFY2(!event.contains(QStringLiteral("ритическ")), qPrintable(lines[i]));
        }
    }

    void icsLinesAndFolding()
    {
        // A long name of two-byte characters and the characters that need escaping.
        const QString name = QStringLiteral("Анастасия-Александра Ш; Ж, Щ\\Э");
        const QByteArray ics = specialDaysIcs(name, Birth, someDays(), Stamp);
        QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
        // These two counts together mean every CR and every LF belongs to a CRLF pair, so there is
        // no bare CR or LF anywhere.
        QCOMPARE(ics.count("\n"), ics.count("\r\n"));
        QCOMPARE(ics.count("\r"), ics.count("\r\n"));
        bool folded = false;
        for (const QByteArray& line : ics.split('\n')) {
            // split on LF leaves the CR on each line. It is removed so that the 75-octet limit
            // applies to the content alone.
            const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
            QVERIFY2(content.size() <= 75, content.constData());
            folded = folded || content.startsWith(' ');
            // Every physical line is whole UTF-8: no character was cut by a fold.
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString text = utf8(content);
            QVERIFY2(!utf8.hasError(), content.constData());
            // Only the piece after the final CRLF may be empty, so the output holds no blank
            // physical lines.
            QVERIFY(!text.isEmpty() || line.isEmpty());
        }
        // The name is long enough that some line must be folded, so this check shows the folding
        // path ran.
        QVERIFY(folded);
        const QStringList lines = unfolded(ics);
        const QString summary = icsProperty(lines, QStringLiteral("SUMMARY"));
        // Semicolon, comma and backslash in the name are each escaped with a backslash, then come
        // the dash separator and the day's text.
        QVERIFY2(summary.startsWith(QStringLiteral("Анастасия-Александра Ш\\; Ж\\, Щ\\\\Э — ")),
                 qPrintable(summary));
        // The description holds four value lines joined by three escaped newlines.
        QCOMPARE(icsProperty(lines, QStringLiteral("DESCRIPTION")).count(QStringLiteral("\\n")), 3);
        QCOMPARE(icsProperty(lines, QStringLiteral("TRANSP")), QStringLiteral("TRANSPARENT"));
        // The stamp is written in UTC in basic form, yyyyMMdd, T, HHmmss and Z, with no
        // separators.
        QCOMPARE(icsProperty(lines, QStringLiteral("DTSTAMP")), QStringLiteral("20261213T093005Z"));
    }

    void icsUidStable()
    {
        // The same person is exported twice: first with every kind at Stamp, then with only
        // maximum days three days later.
        const std::vector<SpecialDay> all = someDays();
        const QStringList first =
            unfolded(specialDaysIcs(QStringLiteral("Зарен Ольвин"), Birth, all, Stamp));
        const QStringList again =
            unfolded(specialDaysIcs(QStringLiteral("Зарен Ольвин"), Birth,
                                    someDays(SpecialKind::Maximum), Stamp.addDays(3)));
        // The same day gives the same UID, whatever the filter and the time of export.
        const QString maxDay = icsProperty(again, QStringLiteral("DTSTART;VALUE=DATE"));
        QVERIFY(!maxDay.isEmpty());
        const QDate date = QDate::fromString(maxDay, QStringLiteral("yyyyMMdd"));
        const QString uid = specialDayUid(QStringLiteral("Зарен Ольвин"), Birth, date);
        QCOMPARE(icsProperty(again, QStringLiteral("UID")), uid);
        QVERIFY(first.contains(QStringLiteral("UID:") + uid));
        // A half-day shift of the birth value keeps the UID, while a whole day, checked below,
        // changes it. The UID therefore depends on the birth's day and not on its fraction.
        QCOMPARE(specialDayUid(QStringLiteral("Зарен Ольвин"), Birth + 0.5, date), uid);
        // Another day or another person gives another.
        QVERIFY(specialDayUid(QStringLiteral("Зарен Ольвин"), Birth, date.addDays(1)) != uid);
        QVERIFY(specialDayUid(QStringLiteral("Анна Петрова"), Birth, date) != uid);
        QVERIFY(specialDayUid(QStringLiteral("Зарен Ольвин"), Birth + 1, date) != uid);
        // Every event has its own.
        QStringList uids;
        // The UID lines are counted before and after duplicates are removed. Equal counts matching
        // the day count mean one distinct UID per event.
        for (const QString& line : first) {
            if (line.startsWith(QStringLiteral("UID:")))
                uids << line;
        }
        QCOMPARE(uids.size(), static_cast<qsizetype>(all.size()));
        uids.removeDuplicates();
        QCOMPARE(uids.size(), static_cast<qsizetype>(all.size()));
    }

    // An independent parser reads back every event as it was meant.
    void icsReadByIcalendarPackage()
    {
        const QString python = QStringLiteral("/usr/bin/python3");
        // This test fails, rather than skips, when the system interpreter is absent.
        QVERIFY2(QFile::exists(python), "the system python runs the iCalendar parser");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("days.ics"));
        const QString name = QStringLiteral("Зарен «Ольвин»; проверка, очень длинное имя");
        const std::vector<SpecialDay> days = someDays();
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(specialDaysIcs(name, Birth, days, Stamp));
        }
        QProcess parser;
        parser.start(python, {kvtest::fixture(QStringLiteral("parse_ics.py")), path});
        QVERIFY(parser.waitForFinished(60000));
        QVERIFY2(parser.exitCode() == 0, parser.readAllStandardError().constData());
        const QJsonObject parsed = QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
        QCOMPARE(parsed.value(QStringLiteral("version")).toString(), QStringLiteral("2.0"));
        const QJsonArray events = parsed.value(QStringLiteral("events")).toArray();
        // Events are compared with days by position, so the parser must return them in the order
        // they were written.
        QCOMPARE(events.size(), static_cast<qsizetype>(days.size()));
        for (qsizetype i = 0; i < events.size(); ++i) {
            const QJsonObject e = events[i].toObject();
            const SpecialDay& day = days[static_cast<std::size_t>(i)];
            const QDate date = day.reading.date;
            QCOMPARE(e.value(QStringLiteral("start")).toString(), date.toString(Qt::ISODate));
            // An all-day event ends on the following day, which the event does not include.
            QCOMPARE(e.value(QStringLiteral("end")).toString(),
                     date.addDays(1).toString(Qt::ISODate));
            QCOMPARE(e.value(QStringLiteral("summary")).toString(), specialDayTitle(name, day));
            QCOMPARE(e.value(QStringLiteral("uid")).toString(), specialDayUid(name, Birth, date));
            QCOMPARE(e.value(QStringLiteral("stamp")).toString(),
                     QStringLiteral("2026-12-13T09:30:05+00:00"));
            QCOMPARE(e.value(QStringLiteral("transp")).toString(), QStringLiteral("TRANSPARENT"));
            // The parser undoes the escaped newlines, so the expected text uses real line breaks.
            const QString expected =
                QStringLiteral("Физический: %1\nЭмоциональный: %2\nИнтеллектуальный: %3\n"
                               "Интуитивный: %4")
                    .arg(day.reading.values[0])
                    .arg(day.reading.values[1])
                    .arg(day.reading.values[2])
                    .arg(day.reading.values[3]);
            QCOMPARE(e.value(QStringLiteral("description")).toString(), expected);
        }
    }

    // The calendar's name is escaped as text, so that readers keep it whole.
    void calendarNameIsEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        // Each row gives a raw name and the property value expected after the fixed prefix, with
        // commas, semicolons and backslashes escaped.
        QTest::newRow("comma and semicolon")
            << QStringLiteral("Zoë O'Brien, Jr.; Ltd")
            << QStringLiteral("Квенталь: Zoë O'Brien\\, Jr.\\; Ltd");
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("Квенталь: a\\\\b");
        QTest::newRow("long") << QStringLiteral("Александра Владимировна, Константинопольская")
                              << QStringLiteral("Квенталь: Александра Владимировна\\, "
                                                "Константинопольская");
    }

    void calendarNameIsEscaped()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        const QByteArray ics = specialDaysIcs(name, Birth, someDays(), Stamp);
        QCOMPARE(icsProperty(unfolded(ics), QStringLiteral("X-WR-CALNAME")), written);
        // Each piece split on LF keeps its CR, so 76 bytes is the 75-octet limit plus the CR.
        for (const QByteArray& line : ics.split('\n'))
            QVERIFY(line.size() <= 76); // 75 octets and the CR
        const QJsonObject parsed = parsedByIcalendar(ics);
        QVERIFY(!parsed.isEmpty());
        // After unescaping, the parser must return the prefix and the raw name unchanged.
        QCOMPARE(parsed.value(QStringLiteral("name")).toString(),
                 QStringLiteral("Квенталь: ") + name);
    }

    // Days after the year 3000 keep their dates (libical's own times end
    // there); the last day there is lasts its day without an end.
    void farDaysKeepTheirDates_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // The first row crosses the start of year 3001. The second ends on QDate's last day, whose
        // following day the parser cannot return.
        QTest::newRow("across 3000") << QDate(3000, 12, 1) << QDate(3001, 2, 28);
        QTest::newRow("the last days") << QDate(9999, 11, 1) << QDate(9999, 12, 31);
    }

    void farDaysKeepTheirDates()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        std::vector<SpecialDay> days =
            specialDays(Birth, from, to, periods(PeriodSet::Standard), AllSpecialKinds);
        QVERIFY(!days.empty());
        // The last event is moved to the range's end, so the second row always includes
        // 9999-12-31, whatever kinds the range produced.
        days.back().reading.date = to; // whatever the day's kind, it is the range's last
        const QByteArray ics = specialDaysIcs(QStringLiteral("Анна"), Birth, days, Stamp);
        // No date may come out as a run of eight zeros in the compact date form.
        QVERIFY(!ics.contains("00000000"));
        const QJsonObject parsed = parsedByIcalendar(ics);
        const QJsonArray events = parsed.value(QStringLiteral("events")).toArray();
        QCOMPARE(events.size(), static_cast<qsizetype>(days.size()));
        for (qsizetype i = 0; i < events.size(); ++i) {
            const QJsonObject e = events[i].toObject();
            const QDate date = days[static_cast<std::size_t>(i)].reading.date;
            QCOMPARE(e.value(QStringLiteral("start")).toString(), date.toString(Qt::ISODate));
            const QJsonValue end = e.value(QStringLiteral("end"));
            // For the very last day the parser returns null as the end, and the event still keeps
            // its start date.
            if (date == QDate(9999, 12, 31))
                QVERIFY(end.isNull());
            else
                QCOMPARE(end.toString(), date.addDays(1).toString(Qt::ISODate));
        }
    }

    void fileNamePartIsSafe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        // Separators, quotes, backslashes and control characters, including the bidirectional
        // override, each become an underscore. Leading dots and spaces are dropped, and a name
        // left empty becomes a single underscore. Traced: "../../.bashrc" becomes ".._.._.bashrc",
        // then loses its leading dots to give "_.._.bashrc".
        QTest::newRow("plain") << QStringLiteral("Зарен Ольвин") << QStringLiteral("Зарен Ольвин");
        QTest::newRow("folders") << QStringLiteral("../../.bashrc")
                                 << QStringLiteral("_.._.bashrc");
        QTest::newRow("quote and backslash")
            << QStringLiteral("Кафе \"Ромашка\" a\\b") << QStringLiteral("Кафе _Ромашка_ a_b");
        QTest::newRow("control characters")
            << QStringLiteral("a\tb\nc\u202Ed") << QStringLiteral("a_b_c_d");
        QTest::newRow("hidden") << QStringLiteral(" .скрытый") << QStringLiteral("скрытый");
        QTest::newRow("nothing left") << QStringLiteral("..") << QStringLiteral("_");
        QTest::newRow("apostrophe and comma")
            << QStringLiteral("Zoë O'Brien, Jr.") << QStringLiteral("Zoë O'Brien, Jr.");
    }

    void fileNamePartIsSafe()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QCOMPARE(fileNamePart(name), part);
    }

    void icsWithoutDays()
    {
        // With no days, the calendar still has its header properties and holds no events.
        const QByteArray ics = specialDaysIcs(QStringLiteral("Зарен Ольвин"), Birth, {}, Stamp);
        QVERIFY(!ics.contains("BEGIN:VEVENT"));
        QVERIFY(ics.contains("VERSION:2.0\r\n"));
        QVERIFY(ics.contains("PRODID:"));
    }

    // In English the table's titles, the events and the calendar's words are
    // English, and the identifier says so; dates, numbers, UIDs and the
    // layout of both files stay as they are.
    void filesInEnglish()
    {
        const std::vector<SpecialDay> days = someDays();
        const QString name = QStringLiteral("Зарен Ольвин");
        const QByteArray russianCsv = specialDaysCsv(days, CsvTarget::Stream);
        const QStringList russianIcs = unfolded(specialDaysIcs(name, Birth, days, Stamp));
        QCOMPARE(icsProperty(russianIcs, QStringLiteral("PRODID")).right(4),
                 QStringLiteral("//RU"));

        // The scope keeps English in force until the end of the function. Everything above was
        // produced in Russian for comparison.
        const LanguageScope in(Language::English);
        const QByteArray csv = specialDaysCsv(days, CsvTarget::Stream);
        QVERIFY2(!hasCyrillic(QString::fromUtf8(csv)), csv.constData());
        const QStringList lines = QString::fromUtf8(csv).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(),
                 QStringLiteral("Date;Physical;Emotional;Intellectual;Intuitive;Event"));
        const QStringList russianLines = QString::fromUtf8(russianCsv).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), russianLines.size());
        // The bounds skip the header line and the empty last line. days[i - 1] makes up for the
        // header's row.
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            // Fields 0 to 4, the date and the four values, must not depend on the language.
            QCOMPARE(lines[i].section(QLatin1Char(';'), 0, 4),
                     russianLines[i].section(QLatin1Char(';'), 0, 4));
            QCOMPARE(lines[i].section(QLatin1Char(';'), 5), csvField(specialDayText(days[i - 1])));
        }

        const QStringList ics = unfolded(specialDaysIcs(name, Birth, days, Stamp));
        // Both calendars must have the same number of unfolded lines, so only words change and not
        // the layout.
        QCOMPARE(ics.size(), russianIcs.size());
        QCOMPARE(icsProperty(ics, QStringLiteral("PRODID")).right(4), QStringLiteral("//EN"));
        QCOMPARE(icsProperty(ics, QStringLiteral("X-WR-CALNAME")),
                 QStringLiteral("Kvental: ") + name);
        // The UID is the same in both languages, so a re-export in another language matches the
        // same events.
        QCOMPARE(icsProperty(ics, QStringLiteral("UID")),
                 icsProperty(russianIcs, QStringLiteral("UID")));
        const SpecialDay& first = days.front();
        QCOMPARE(icsProperty(ics, QStringLiteral("SUMMARY")),
                 name + QStringLiteral(" — ") + specialDayTextAfterName(first.reading.state));
        QCOMPARE(icsProperty(ics, QStringLiteral("DESCRIPTION")),
                 QStringLiteral("Physical: %1\\nEmotional: %2\\nIntellectual: %3\\nIntuitive: %4")
                     .arg(first.reading.values[0])
                     .arg(first.reading.values[1])
                     .arg(first.reading.values[2])
                     .arg(first.reading.values[3]));
        // The person's name is the only Cyrillic text allowed in the English calendar.
        for (const QString& line : ics)
            QVERIFY2(!hasCyrillic(QString(line).remove(name)), qPrintable(line));
    }
};

KV_TEST(TestSpecialDaysFiles)
#include "tst_specialdaysfiles.moc"
