// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "cli/commands.h"
#include "controls/datepicker.h"
#include "controls/faces.h"
#include "core/daystate.h"
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "overview/overviewmodel.h"
#include "overview/overviewwindow.h"
#include "programrun.h"
#include "register/personmodel.h"
#include "specialdays/specialdays.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

namespace {

const QDate Date(2026, 12, 13);

// Persons whose days reach every rule of the faces, the dates before the
// epoch and after the date, a leap day and a birthday on the date itself.
QList<kvtest::IniPerson> walkedRegister()
{
    return {
        {QStringLiteral("Зарен Ольвин"), QDate(1976, 6, 15)},
        {QStringLiteral("Анна Петрова"), QDate(1988, 3, 2)},
        {QStringLiteral("Прадед"), QDate(1899, 12, 1)},
        {QStringLiteral("Високосная"), QDate(2000, 2, 29)},
        {QStringLiteral("Родился сегодня"), Date},
        {QStringLiteral("Ещё не родился"), Date.addDays(5)},
        {QStringLiteral("Через 23 дня"), Date.addDays(23)},
        {QStringLiteral("Борис"), QDate(1950, 1, 31)},
        {QStringLiteral("Десять тысяч"), Date.addDays(-10000)},
        {QStringLiteral("Двадцать восемь"), Date.addDays(-28)},
        {QStringLiteral("Вчера"), Date.addDays(-1)},
        {QStringLiteral("Шестнадцать"), Date.addDays(-16)},
    };
}

// The face a potential indicator of the main window shows, told by its picture.
Face faceOnScreen(const TForm1& form, Cycle cycle)
{
    const QImage shown =
        form.facePicture(cycle).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (shown.isNull())
        return NoFace;
    for (int face = Laughing; face <= Angry; ++face) {
        if (faceImage(face).convertToFormat(QImage::Format_ARGB32_Premultiplied) == shown)
            return static_cast<Face>(face);
    }
    return NoFace;
}

// What the main window shows once a person is picked in its list.
struct MainShows {
    QString lived; // «Прошло»
    std::array<int, CycleCount> values{};
    std::array<Face, CycleCount> faces{};
    std::array<Face, CycleCount> facesBefore{};
    QString event;
};

MainShows pick(TForm1& form, int person)
{
    MainShows shows;
    for (int c = 0; c < CycleCount; ++c)
        shows.facesBefore[static_cast<std::size_t>(c)] = faceOnScreen(form, static_cast<Cycle>(c));
    // As the user's choice in the list runs it.
    form.findChild<QComboBox*>(QStringLiteral("CB_Fio"))->setCurrentIndex(person);
    form.CB_FioChange();
    shows.lived = form.findChild<QLabel*>(QStringLiteral("Label2"))->text();
    const std::array<int, CycleCount> days = form.publishedDays();
    for (std::size_t c = 0; c < CycleCount; ++c) {
        // The forecast command's own reading of the published day.
        shows.values[c] = readCycle(days[c], form.activePeriods()[c]).value;
        shows.faces[c] = faceOnScreen(form, static_cast<Cycle>(c));
    }
    const DayState state(shows.values);
    if (specialKinds(state))
        shows.event = specialDayText(state);
    return shows;
}

// One person's line as the overview gives it, the table's or the CSV's.
struct OverviewShows {
    QString name;
    QString birth;
    QString lived;
    std::array<int, CycleCount> values{};
    std::array<Face, CycleCount> faces{}; // NoFace where the line has no faces (CSV)
    QString event;
};

void compare(const MainShows& main, const OverviewShows& overview, bool withFaces)
{
    QCOMPARE(overview.lived, main.lived);
    QCOMPARE(overview.values, main.values);
    QCOMPARE(overview.event, main.event);
    if (!withFaces)
        return;
    for (std::size_t c = 0; c < CycleCount; ++c) {
        // No face in the table where no rule holds: the main window then keeps
        // the face it had.
        const Face expected = overview.faces[c] == NoFace ? main.facesBefore[c] : overview.faces[c];
        QCOMPARE(main.faces[c], expected);
    }
}

OverviewShows tableLine(const QAbstractItemModel& table, int row)
{
    OverviewShows line;
    const auto text = [&](int column) { return table.index(row, column).data().toString(); };
    line.name = text(OverviewModel::NameColumn);
    line.birth = text(OverviewModel::BirthColumn);
    line.lived = text(OverviewModel::LivedColumn);
    for (std::size_t c = 0; c < CycleCount; ++c) {
        const int column = OverviewModel::PhysicalColumn + static_cast<int>(c);
        line.values[c] = text(column).toInt();
        line.faces[c] =
            static_cast<Face>(table.index(row, column).data(OverviewModel::FaceRole).toInt());
    }
    line.event = text(OverviewModel::EventColumn);
    return line;
}

// Fields separated by ';', a field in double quotes holding what it likes.
QStringList csvFields(const QString& line)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted && ch == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
            fields.last() += ch;
            ++i;
        } else if (ch == u'"') {
            quoted = !quoted;
        } else if (ch == u';' && !quoted) {
            fields << QString();
        } else {
            fields.last() += ch;
        }
    }
    return fields;
}

OverviewShows csvLine(const QString& line)
{
    const QStringList fields = csvFields(line);
    OverviewShows shows;
    if (fields.size() != 8)
        return shows;
    shows.name = fields[0];
    shows.birth = fields[1];
    shows.lived = fields[2];
    for (std::size_t c = 0; c < CycleCount; ++c)
        shows.values[c] = fields[3 + static_cast<qsizetype>(c)].toInt();
    shows.event = fields[7];
    return shows;
}

} // namespace

// The overview against the main window person by person: the window's table
// and the command line's CSV give the numbers, faces and words that the main
// window shows once the person is picked in its list.
class TestOverviewAgreement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void walkTheRegister_data()
    {
        QTest::addColumn<bool>("precise");
        QTest::addColumn<QDate>("date");
        for (const QDate date : {Date, Date.addDays(7), QDate(2031, 5, 20)}) {
            const QByteArray day = date.toString(Qt::ISODate).toLatin1();
            QTest::addRow("standard %s", day.constData()) << false << date;
            QTest::addRow("precise %s", day.constData()) << true << date;
        }
    }
    void walkTheRegister()
    {
        QFETCH(bool, precise);
        QFETCH(QDate, date);
        const QList<kvtest::IniPerson> persons = walkedRegister();
        kvtest::IniOptions options;
        options.precise = precise;
        options.line = 2;
        kvtest::MainWindowFixture main(kvtest::settingsIni(persons, options), Date);
        TForm1& form = *main.form;
        QCOMPARE(form.persons().count(), static_cast<int>(persons.size()));
        // The main window's current date, as "<", ">" or its picker set it.
        main.find<DatePicker>("DateTimePicker2")->setDate(date);
        QCOMPARE(dateOf(form.currentDate()), date);

        // The window opens with what the main window hands over, the command
        // line reads the same settings file.
        OverviewWindow window(form.persons(), main.clock,
                              {dateOf(form.currentDate()), form.activePeriods(), 2, {}});
        const QAbstractItemModel& table = *window.table()->model();
        cli::Request request;
        request.command = cli::Command::Overview;
        request.commandOption = QStringLiteral("--overview");
        request.settingsPath = main.path();
        request.date = date;
        request.format = cli::Format::Csv;
        const cli::Outcome outcome = cli::runCommand(request, {main.path(), &main.clock});
        QCOMPARE(outcome.exitCode, cli::ExitDone);
        const QStringList csv = QString::fromUtf8(outcome.output).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), persons.size() + 1);

        int faceless = 0, unborn = 0, special = 0;
        for (int p = 0; p < persons.size(); ++p) {
            const MainShows shows = pick(form, p);
            const OverviewShows inTable = tableLine(table, p);
            const OverviewShows inCsv = csvLine(csv[p + 1]);
            QCOMPARE(inTable.name, persons[p].name);
            QCOMPARE(inCsv.name, persons[p].name);
            QCOMPARE(inTable.birth, persons[p].birth.toString(QStringLiteral("dd.MM.yyyy")));
            QCOMPARE(inCsv.birth, persons[p].birth.toString(Qt::ISODate));
            compare(shows, inTable, true);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("table, %1").arg(persons[p].name)));
            compare(shows, inCsv, false);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("CSV, %1").arg(persons[p].name)));
            for (Face face : inTable.faces)
                faceless += face == NoFace;
            unborn += persons[p].birth > date;
            special += !shows.event.isEmpty();
        }
        // Persons not yet born show no face in the table.
        QVERIFY(faceless >= CycleCount * unborn);
        QVERIFY(special > 0);
    }

    // The program itself: CSV on standard output without a byte-order mark,
    // in a file named by -o with one; text by default.
    void theProgram()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(kvtest::writeFile(settings, kvtest::settingsIni(walkedRegister())));
        const auto run = [&](QStringList arguments) {
            arguments << QStringLiteral("--settings") << settings << QStringLiteral("--date")
                      << QStringLiteral("2026-12-13");
            const kvtest::ProgramRun ran = kvtest::runProgram(
                arguments, kvtest::programEnvironment(kvtest::StartedAs::Session));
            return std::make_pair(ran.exitCode, ran.out);
        };
        const QByteArray header = "Имя;Дата рождения;Прожито дней;Физический;Эмоциональный;"
                                  "Интеллектуальный;Интуитивный;Событие";
        const auto [code, out] =
            run({QStringLiteral("--overview"), QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(code, 0);
        QVERIFY(out.startsWith(header + '\n'));
        QVERIFY(!out.contains('\r'));
        QCOMPARE(out.count('\n'), walkedRegister().size() + 1);
        QVERIFY(out.contains("\nЗарен Ольвин;1976-06-15;18443;"));

        const QString file = dir.filePath(QStringLiteral("все.csv"));
        const auto [fileCode, nothing] =
            run({QStringLiteral("--overview"), QStringLiteral("--format=csv"), QStringLiteral("-o"),
                 file});
        QCOMPARE(fileCode, 0);
        QVERIFY(nothing.isEmpty());
        const QByteArray written = kvtest::readFile(file);
        QVERIFY(written.startsWith("\xEF\xBB\xBF" + header + "\r\n"));
        QCOMPARE(written.mid(3), QByteArray(out).replace("\n", "\r\n"));

        const auto [textCode, text] = run({QStringLiteral("--overview")});
        QCOMPARE(textCode, 0);
        QVERIFY(text.startsWith("Все личности на 13.12.2026\n"));
        QCOMPARE(text.count('\n'), walkedRegister().size() + 2);
    }
};

KV_TEST(TestOverviewAgreement)
#include "tst_overviewagreement.moc"
