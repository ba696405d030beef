// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/biorhythm.h"
#include "core/dateformat.h"
#include "core/daystate.h"
#include "languagescope.h"
#include "overview/overview.h"
#include "specialdays/specialdays.h"

#include <QTest>

using namespace kv;

namespace {

using Days = std::array<int, CycleCount>;
using Faces = std::array<Face, CycleCount>;

// Fixed reference date for every row and text here; the Russian heading shows it as 13.12.2026,
// and the rows count days lived up to it.
const QDate Date(2026, 12, 13);

// Splits on '\n' and drops the empty piece that a final line feed leaves. Only when end is "\r\n"
// does it also chop a trailing '\r'. For example, "a\r\nb\r\n" becomes "a\r", "b\r", "" and then
// "a", "b". With "\n" a stray '\r' stays in the line and fails the comparison.
QList<QByteArray> lines(const QByteArray& bytes, const QByteArray& end)
{
    QList<QByteArray> all = bytes.split('\n');
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    for (QByteArray& line : all) {
        if (end == "\r\n" && line.endsWith('\r'))
            line.chop(1);
    }
    return all;
}

} // namespace

// Registers both std::array types so that QTest::addColumn and QFETCH can carry them as row data.
Q_DECLARE_METATYPE(Days)
Q_DECLARE_METATYPE(Faces)

class TestOverview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void row_data()
    {
        // A negative value puts the birth after the date, giving negative lived days and day
        // numbers.
        QTest::addColumn<int>("daysBefore"); // birth this many days before the date
        QTest::addColumn<bool>("precise");
        QTest::addColumn<qint64>("lived");
        QTest::addColumn<Days>("days");
        QTest::addColumn<Faces>("faces");
        // On the birth day itself the days lived and every day number are 0, and all four faces
        // are Neutral.
        QTest::newRow("born that day") << 0 << false << qint64(0) << Days{0, 0, 0, 0}
                                       << Faces{Neutral, Neutral, Neutral, Neutral};
        // Same 10000 days as the next row; only the period set differs, so the day numbers and
        // faces differ between standard and precise.
        QTest::newRow("10000 days, standard")
            << 10000 << false << qint64(10000) << Days{18, 4, 1, 6}
            << Faces{Sad, Smiling, Smiling, Smiling};
        QTest::newRow("10000 days, precise") << 10000 << true << qint64(10000) << Days{3, 22, 18, 6}
                                             << Faces{Smiling, Angry, Sad, Smiling};
        // Precise emotional day 28 is neutral under the indicator period 28.
        QTest::newRow("28 days, precise") << 28 << true << qint64(28) << Days{4, 28, 28, 28}
                                          << Faces{Smiling, Neutral, Sad, Angry};
        // Before the birth date no rule holds: the main window keeps its face.
        QTest::newRow("born five days later") << -5 << false << qint64(-5) << Days{-5, -5, -5, -5}
                                              << Faces{NoFace, NoFace, NoFace, NoFace};
        // A longer stretch before birth still gives NoFace on every cycle and copies the negative
        // count into each day number.
        QTest::newRow("23 days before birth")
            << -23 << false << qint64(-23) << Days{-23, -23, -23, -23}
            << Faces{NoFace, NoFace, NoFace, NoFace};
    }
    // Builds the chosen period set and a birth daysBefore days before Date, then checks every
    // field of the row. Each value is checked against readCycle with the same day number and that
    // cycle's period, so a row's values match the program's own cycle reading.
    void row()
    {
        QFETCH(int, daysBefore);
        QFETCH(bool, precise);
        QFETCH(qint64, lived);
        QFETCH(Days, days);
        QFETCH(Faces, faces);
        const Periods set = periods(precise ? PeriodSet::Precise : PeriodSet::Standard);
        const DateValue birth = dateValue(Date.addDays(-daysBefore));
        const OverviewRow row = overviewRow(QStringLiteral("Зарен Ольвин"), birth, Date, set);
        QCOMPARE(row.name, QStringLiteral("Зарен Ольвин"));
        QCOMPARE(row.birth(), Date.addDays(-daysBefore));
        QCOMPARE(row.date, Date);
        QCOMPARE(row.lived, lived);
        QCOMPARE(row.dayInCycle, days);
        QCOMPARE(row.faces, faces);
        for (std::size_t c = 0; c < CycleCount; ++c)
            QCOMPARE(row.values[c], readCycle(days[c], set[c]).value);
    }

    // The special-day words are those of the special days list for the same
    // person and date, and an ordinary day has none.
    void eventsAreTheSpecialDays_data()
    {
        QTest::addColumn<bool>("precise");
        QTest::newRow("standard") << false;
        QTest::newRow("precise") << true;
    }
    // Walks every day of 2026 for four births, 1460 rows in all. For each row, the day numbers
    // must match readDay, the special kinds must match specialDay or be empty, and the event must
    // be specialDayText or empty. The births include one before 1900 and a 29 February. The
    // 2026-07-01 birth makes the first half of the year fall before birth, so those days are
    // compared too.
    void eventsAreTheSpecialDays()
    {
        QFETCH(bool, precise);
        const Periods set = periods(precise ? PeriodSet::Precise : PeriodSet::Standard);
        const DateValue births[] = {dateValue(QDate(1976, 6, 15)), dateValue(QDate(1899, 12, 1)),
                                    dateValue(QDate(2000, 2, 29)), dateValue(QDate(2026, 7, 1))};
        int special = 0, ordinary = 0;
        for (const DateValue birth : births) {
            for (QDate d(2026, 1, 1); d <= QDate(2026, 12, 31); d = d.addDays(1)) {
                const OverviewRow row = overviewRow(QStringLiteral("x"), birth, d, set);
                const std::optional<SpecialDay> listed = specialDay(birth, d, set);
                QCOMPARE(row.dayInCycle, readDay(birth, d, set).dayInCycle);
                QCOMPARE(row.special.kinds, listed ? listed->kinds : SpecialKinds());
                QCOMPARE(row.event, listed ? specialDayText(*listed) : QString());
                // Counts each row once so both outcomes are shown to occur; the checks below want
                // more than 100 of each.
                listed ? ++special : ++ordinary;
            }
        }
        QVERIFY(special > 100);
        QVERIFY(ordinary > 100);
    }

    // Rows keep the register's order and its duplicates: the first and third persons are identical
    // and both get a row. Names and birth dates are carried over unchanged.
    void registerOrder()
    {
        const std::vector<TFIO> persons{{dateValue(QDate(1990, 3, 8)), QStringLiteral("Я")},
                                        {dateValue(QDate(1976, 6, 15)), QStringLiteral("А")},
                                        {dateValue(QDate(1990, 3, 8)), QStringLiteral("Я")}};
        const std::vector<OverviewRow> rows =
            overviewRows(persons, Date, periods(PeriodSet::Standard));
        QCOMPARE(rows.size(), persons.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].name, persons[i].Fio);
            QCOMPARE(rows[i].birthDate, persons[i].BirthDate);
        }
        // An empty register gives no rows rather than failing.
        QVERIFY(overviewRows({}, Date, periods(PeriodSet::Standard)).empty());
    }

    // The stream target writes no byte order mark and bare '\n' line ends: one header line plus
    // one line per person, 4 here. Each data line is rebuilt from the row's fields joined by ';':
    // csvField of the name, ISO birth date, days lived, four values, and csvField of the event.
    void csvOnAStream()
    {
        const std::vector<TFIO> persons{
            {dateValue(QDate(1976, 6, 15)), QStringLiteral("Зарен Ольвин")},
            {dateValue(QDate(2000, 2, 29)), QStringLiteral("Иванов; Пётр")},
            {dateValue(QDate(1899, 12, 1)), QStringLiteral("Прадед")},
        };
        const Periods set = periods(PeriodSet::Standard);
        const std::vector<OverviewRow> rows = overviewRows(persons, Date, set);
        const QByteArray csv = overviewCsv(rows, CsvTarget::Stream);
        // These three bytes are the UTF-8 byte order mark.
        QVERIFY(!csv.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!csv.contains('\r'));
        const QList<QByteArray> got = lines(csv, "\n");
        QCOMPARE(got.size(), 4);
        QCOMPARE(QString::fromUtf8(got[0]),
                 QStringLiteral("Имя;Дата рождения;Прожито дней;Физический;Эмоциональный;"
                                "Интеллектуальный;Интуитивный;Событие"));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const OverviewRow& r = rows[i];
            QStringList expected{csvField(r.name), r.birth().toString(Qt::ISODate),
                                 QString::number(r.lived)};
            for (int v : r.values)
                expected << QString::number(v);
            expected << csvField(r.event);
            QCOMPARE(QString::fromUtf8(got[static_cast<qsizetype>(i) + 1]), expected.join(u';'));
        }
        // 1976-06-15 to 2026-06-15 is 50 × 365 + 12 leap days = 18262 days, and June 15 to
        // December 13 adds 181, giving 18443.
        QVERIFY(got[1].startsWith("Зарен Ольвин;1976-06-15;18443;"));
        // A name holding the separator is quoted; a year before 1900 keeps four digits.
        QVERIFY(got[2].startsWith("\"Иванов; Пётр\";2000-02-29;"));
        QVERIFY(got[3].startsWith("Прадед;1899-12-01;"));
    }

    // A name a spreadsheet would run as a formula is shown as text; the
    // values stay numbers, negative ones too.
    void csvKeepsFormulasOut()
    {
        // Names starting with '=' or '-' are written quoted with a leading apostrophe, and inner
        // quotes are doubled. The third name holds no ';' yet is quoted too.
        const std::vector<TFIO> persons{
            {dateValue(QDate(1980, 1, 2)), QStringLiteral("=WEBSERVICE(\"x\")")},
            {dateValue(QDate(1976, 6, 15)), QStringLiteral("-Минус")},
            {dateValue(QDate(1990, 3, 8)), QStringLiteral("Zoë O'Brien, Jr.")},
        };
        const std::vector<OverviewRow> rows =
            overviewRows(persons, Date, periods(PeriodSet::Standard));
        // The file target uses CRLF line ends, so lines are split on "\r\n".
        const QList<QByteArray> got = lines(overviewCsv(rows, CsvTarget::File), "\r\n");
        QVERIFY2(got[1].startsWith("\"'=WEBSERVICE(\"\"x\"\")\";1980-01-02;"), got[1].constData());
        QVERIFY(got[2].startsWith("\"'-Минус\";1976-06-15;"));
        QVERIFY(got[3].startsWith("\"Zoë O'Brien, Jr.\";1990-03-08;"));
        int negatives = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Splitting on ';' works here because no name holds a semicolon. Fields 0 to 2 are the
            // name, birth date and days lived, so value c sits at field c + 3.
            const QList<QByteArray> fields = got[static_cast<qsizetype>(i) + 1].split(';');
            for (std::size_t c = 0; c < rows[i].values.size(); ++c) {
                const int v = rows[i].values[c];
                QCOMPARE(fields[static_cast<qsizetype>(c) + 3], QByteArray::number(v));
                // At least one value must be negative, to show that a leading '-' in a value is
                // not treated like a name and stays a plain number.
                negatives += v < 0;
            }
        }
        QVERIFY(negatives > 0);
    }

    // The file form is the byte order mark followed by the stream form with each '\n' turned into
    // "\r\n". One person gives a header and one row, hence two CRLFs. Precise periods are used
    // here, unlike the other CSV tests.
    void csvInAFile()
    {
        const std::vector<OverviewRow> rows =
            overviewRows({{dateValue(QDate(1976, 6, 15)), QStringLiteral("Зарен Ольвин")}}, Date,
                         periods(PeriodSet::Precise));
        const QByteArray csv = overviewCsv(rows, CsvTarget::File);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QVERIFY(csv.endsWith("\r\n"));
        QCOMPARE(csv.count("\r\n"), 2);
        // mid(3) skips the three-byte mark before comparing with the converted stream output.
        QCOMPARE(csv.mid(3), overviewCsv(rows, CsvTarget::Stream).replace("\n", "\r\n"));
        // Nobody in the register: the header alone.
        QCOMPARE(lines(overviewCsv({}, CsvTarget::Stream), "\n").size(), 1);
    }

    void text()
    {
        const std::vector<TFIO> persons{
            {dateValue(QDate(1976, 6, 15)), QStringLiteral("Зарен Ольвин")},
            {dateValue(QDate(2026, 12, 18)), QStringLiteral("Ещё\nне родился")},
        };
        const std::vector<OverviewRow> rows =
            overviewRows(persons, Date, periods(PeriodSet::Standard));
        const QStringList got = overviewText(rows, Date).split(u'\n');
        // The text ends in '\n', so splitting leaves an empty fifth element after the two person
        // lines.
        QCOMPARE(got.size(), 5); // heading, titles, two persons, the final line feed
        QCOMPARE(got[0], QStringLiteral("Все личности на 13.12.2026"));
        QVERIFY(got[1].startsWith(QStringLiteral("Имя")));
        QVERIFY(got[2].startsWith(QStringLiteral("Зарен Ольвин  ")));
        // A name stays on its line.
        QVERIFY(got[3].startsWith(QStringLiteral("Ещё не родился  ")));
        QVERIFY(got[4].isEmpty());
        // The columns line up: every value ends where its title ends.
        for (const char* title : {"Прожито", "Физ.", "Эмоц.", "Интел.", "Интуит."}) {
            // end is the index just past the title. On each person line the character before end
            // must be non-blank, and the character at end must be a blank or the line's end; so
            // each value is right-aligned to its title's last character.
            const qsizetype end =
                got[1].indexOf(QString::fromUtf8(title)) + QString::fromUtf8(title).size();
            for (int line : {2, 3}) {
                QVERIFY2(got[line].at(end - 1) != u' ' &&
                             (end == got[line].size() || got[line].at(end) == u' '),
                         qPrintable(got[line]));
            }
        }
        QVERIFY(got[2].contains(QStringLiteral(" 18443 ")));
        // This person is born five days after Date, so the row shows that birth date and -5 days
        // lived.
        QVERIFY(got[3].contains(QStringLiteral("18.12.2026")));
        QVERIFY(got[3].contains(QStringLiteral(" -5 ")));
        for (const QString& line : got)
            QVERIFY(!line.endsWith(u' '));
        // An empty register keeps the heading and adds a fixed one-line message instead of the
        // titles.
        QCOMPARE(overviewText({}, Date),
                 QStringLiteral("Все личности на 13.12.2026\nСписок личностей пуст.\n"));
    }

    void faceWords_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("laughing") << int(Laughing) << QStringLiteral("смех")
                                  << QStringLiteral("laughter");
        QTest::newRow("smiling") << int(Smiling) << QStringLiteral("улыбка")
                                 << QStringLiteral("smile");
        QTest::newRow("neutral") << int(Neutral) << QStringLiteral("спокойствие")
                                 << QStringLiteral("calm");
        QTest::newRow("sad") << int(Sad) << QStringLiteral("грусть") << QStringLiteral("sadness");
        QTest::newRow("angry") << int(Angry) << QStringLiteral("гнев") << QStringLiteral("anger");
        QTest::newRow("none") << int(NoFace) << QString() << QString();
    }
    // The first compare runs under the default language, which these rows show to be Russian. The
    // LanguageScope then switches to English until the function returns. NoFace gives an empty
    // word in both languages.
    void faceWords()
    {
        QFETCH(int, face);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QCOMPARE(faceWord(static_cast<Face>(face)), russian);
        const LanguageScope in(Language::English);
        QCOMPARE(faceWord(static_cast<Face>(face)), english);
    }

    // English titles, events and heading; the dates of the text in the
    // language's locale with four-digit years; the CSV's numbers and ISO
    // dates as in Russian.
    void inEnglish()
    {
        const std::vector<TFIO> persons{
            {dateValue(QDate(1976, 6, 15)), QStringLiteral("Зарен Ольвин")},
            {dateValue(QDate(1950, 1, 31)), QStringLiteral("Boris")},
            {dateValue(Date), QStringLiteral("Newborn")},
        };
        // The Russian rows and CSV are built before the language scope begins, to compare against
        // later.
        const std::vector<OverviewRow> russianRows =
            overviewRows(persons, Date, periods(PeriodSet::Standard));
        const QByteArray russianCsv = overviewCsv(russianRows, CsvTarget::Stream);

        const LanguageScope in(Language::English);
        const std::vector<OverviewRow> rows =
            overviewRows(persons, Date, periods(PeriodSet::Standard));
        // Row 2 is born on Date itself, so its day numbers are all 0 and its event reads as a
        // triple critical day.
        QCOMPARE(rows[2].event, QStringLiteral("Triple critical day"));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QVERIFY2(!hasCyrillic(rows[i].event), qPrintable(rows[i].event));
            // A day is special in English exactly when it is special in Russian; only the wording
            // changes.
            QCOMPARE(rows[i].event.isEmpty(), russianRows[i].event.isEmpty());
        }
        const QList<QByteArray> csv = lines(overviewCsv(rows, CsvTarget::Stream), "\n");
        QCOMPARE(QString::fromUtf8(csv[0]),
                 QStringLiteral("Name;Birth date;Days lived;Physical;Emotional;Intellectual;"
                                "Intuitive;Event"));
        const QList<QByteArray> russian = lines(russianCsv, "\n");
        // Fields 0 to 6, from the name to the intuitive value, match the Russian CSV byte for
        // byte; only the event field may differ.
        for (qsizetype i = 1; i < csv.size(); ++i)
            QCOMPARE(QString::fromUtf8(csv[i]).section(u';', 0, 6),
                     QString::fromUtf8(russian[i]).section(u';', 0, 6));

        // Written dates in English are ISO, whatever the regional settings.
        const QStringList got = overviewText(rows, Date).split(u'\n');
        QCOMPARE(got[0], QStringLiteral("Everyone on ") + Date.toString(Qt::ISODate));
        QCOMPARE(got[1].simplified(),
                 QStringLiteral("Name Birth date Days lived Phys. Emot. Intel. "
                                "Intuit. Event"));
        // got[3] is Boris's line, after the heading, the titles and the first person; his birth
        // date is written in ISO form.
        QVERIFY(got[3].contains(QStringLiteral("1950-01-31")));
        for (const QString& line : got)
            QVERIFY2(!hasCyrillic(QString(line).remove(persons[0].Fio)), qPrintable(line));
        // The empty-register text reuses the same English heading and adds its own message.
        QCOMPARE(overviewText({}, Date),
                 got[0] + QStringLiteral("\nThe list of people is empty.\n"));
    }
};

KV_TEST(TestOverview)
#include "tst_overview.moc"
