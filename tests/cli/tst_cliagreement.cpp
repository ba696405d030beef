// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "cli/monthpdf.h"
#include "cli/options.h"
#include "clitools.h"
#include "compare/comparewindow.h"
#include "core/appfont.h"
#include "exchange/csvwrite.h"
#include "forecast/forecastwindow.h"
#include "main/maincomparehost.h"
#include "main/mainprinthost.h"
#include "main/mainwindow.h"
#include "print/monthcomposer.h"
#include "print/monthgrid.h"
#include "print/monthpage.h"
#include "print/printing.h"
#include "specialdays/specialdays.h"
#include "specialdays/specialdaysfiles.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace clitools;
using namespace kv;

namespace {

// The real main window over the fixture register, with "today" fixed, shown
// with a person and a period set chosen as the user chooses them.
struct MainWindowAt {
    // Builds the window in the order it needs: the fixed day and the written register come first,
    // because the window is constructed over both the clock and the settings path. The person is
    // then chosen through the CB_Fio combo box. The period set is chosen with N6Click for
    // PeriodSet::Standard and with N7Click for any other set.
    MainWindowAt(QDate today, int person, PeriodSet set)
    {
        clock.setFixedToday(today);
        writeFixture(settings);
        form = std::make_unique<TForm1>(clock, settings);
        form->show();
        form->findChild<QComboBox*>(QStringLiteral("CB_Fio"))->setCurrentIndex(person);
        // Called by hand after the index changes, so the window takes up the chosen person before
        // the period set is applied.
        form->CB_FioChange();
        if (set == PeriodSet::Standard)
            form->N6Click();
        else
            form->N7Click();
    }

    // dir is declared before settings, so the folder already exists when settings takes its file
    // path from it.
    QTemporaryDir dir;
    QString settings = dir.filePath(QStringLiteral("MY11.INI"));
    Clock clock;
    // Declared last, so it is destroyed first: before the clock it was built with and before the
    // folder that holds its register.
    std::unique_ptr<TForm1> form;
};

// Finds a child label by object name. A label that cannot be found yields a placeholder such as
// "(no Label2)" rather than an empty string, so a failed comparison shows which name was looked
// up.
QString labelText(const QWidget& window, const char* name)
{
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// Persons by name: the fixture's third person is named "2".
QString nameOf(int person)
{
    // The command line is given a person's name, not an index: index 2 yields "2", so that run
    // passes --person 2.
    return fixtureSettings().persons[static_cast<std::size_t>(person)].Fio;
}

// Maps the set to its command-line switch: Standard gives --standard, and every other set gives
// --precise. This mirrors the N6Click/N7Click choice that MainWindowAt makes for the window.
QString setOption(PeriodSet set)
{
    return set == PeriodSet::Standard ? QStringLiteral("--standard") : QStringLiteral("--precise");
}

// Builds an option such as --lang=ru from the code that languageCode returns for the language.
QString languageOption(Language language)
{
    return QStringLiteral("--lang=") + languageCode(language);
}

} // namespace

// What the command line prints against what the windows show for the same
// person, date and period set.
class TestCliAgreement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Writes one register file, once, for every test in the class. The command-line runs read it
    // through --settings, while each MainWindowAt writes its own copy into a folder of its own.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = m_dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(writeFixture(m_settings));
    }

    // The rows cover a round birthday under both period sets, the day of birth itself, a date
    // before birth, the 29 February birthday in a leap year, a far date, and English versions of
    // some of these.
    void forecastIsTheForecastWindowsText_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<PeriodSet>("set");
        QTest::addColumn<Language>("language");
        const Language ru = Language::Russian;
        const Language en = Language::English;
        QTest::newRow("fiftieth birthday, standard")
            << 0 << QDate(2026, 6, 15) << PeriodSet::Standard << ru;
        QTest::newRow("fiftieth birthday, precise")
            << 0 << QDate(2026, 6, 15) << PeriodSet::Precise << ru;
        QTest::newRow("day of birth") << 1 << QDate(1990, 3, 8) << PeriodSet::Standard << ru;
        QTest::newRow("before birth") << 2 << QDate(2000, 2, 1) << PeriodSet::Precise << ru;
        QTest::newRow("leap day") << 2 << QDate(2028, 2, 29) << PeriodSet::Standard << ru;
        QTest::newRow("far ahead") << 1 << QDate(2099, 12, 31) << PeriodSet::Precise << ru;
        QTest::newRow("fiftieth birthday, English")
            << 0 << QDate(2026, 6, 15) << PeriodSet::Precise << en;
        QTest::newRow("before birth, English")
            << 2 << QDate(2000, 2, 1) << PeriodSet::Standard << en;
    }

    // Catches the forecast window through the child-window hook and keeps its StaticText1 text. It
    // queues a zero-delay reject on that window, so no user is needed to close it. The command
    // line is then run with the same person, date, set and language, and its output is compared
    // with the kept text.
    void forecastIsTheForecastWindowsText()
    {
        QFETCH(int, person);
        QFETCH(QDate, date);
        QFETCH(PeriodSet, set);
        QFETCH(Language, language);

        // The language scope is made before the window, so the window's texts are in that language
        // too; it lasts for the whole test.
        const InLanguage in(language);
        MainWindowAt main(date, person, set);
        QString shown;
        main.form->setChildWindowHook([&](QWidget* window) {
            if (auto* forecast = qobject_cast<TForm5*>(window)) {
                shown = labelText(*forecast, "StaticText1");
                QTimer::singleShot(0, forecast, &QDialog::reject);
            }
        });
        main.form->N9Click();
        // An empty text means the hook never saw a TForm5, so N9Click opened no forecast window to
        // compare against.
        QVERIFY(!shown.isEmpty());

        // m_dir.path() is passed as the configuration home, so the run's configuration folder lies
        // inside the test's temporary folder.
        const Run run =
            runProgram({QStringLiteral("--forecast"), QStringLiteral("--settings"), m_settings,
                        QStringLiteral("--person"), nameOf(person), QStringLiteral("--date"),
                        date.toString(Qt::ISODate), setOption(set), languageOption(language)},
                       m_dir.path());
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        if (language == Language::Russian) {
            // One line break ends the output, the report's own where it has one.
            QCOMPARE(out, shown.endsWith(u'\n') ? shown : shown + u'\n');
        } else {
            // The window lays the number lines out as a table: the same words.
            QTextDocument document;
            // The window text is read as HTML: toPlainText drops the table markup. simplified() on
            // both sides folds runs of spaces and line breaks into single spaces, so only the
            // words and their order are compared.
            document.setHtml(shown);
            QCOMPARE(out.simplified(), document.toPlainText().simplified());
        }
    }

    // "the same person" rows pick one index for both sides, so a comparison of a person with
    // themself must agree as well.
    void comparisonIsTheComparisonWindowsText_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<PeriodSet>("set");
        QTest::addColumn<Language>("language");
        const Language ru = Language::Russian;
        const Language en = Language::English;
        QTest::newRow("older first, standard") << 0 << 1 << PeriodSet::Standard << ru;
        QTest::newRow("older first, precise") << 0 << 1 << PeriodSet::Precise << ru;
        QTest::newRow("younger first") << 2 << 0 << PeriodSet::Precise << ru;
        QTest::newRow("the same person") << 1 << 1 << PeriodSet::Standard << ru;
        QTest::newRow("older first, English") << 0 << 1 << PeriodSet::Precise << en;
        QTest::newRow("younger first, English") << 2 << 0 << PeriodSet::Standard << en;
        QTest::newRow("the same person, English") << 1 << 1 << PeriodSet::Standard << en;
    }

    // The comparison window runs over a MainCompareHost on a main window fixed at 15 June 2026
    // with person 0, and its two combo boxes are then set to first and second. The expected text
    // is Label1 to Label5, each on its own line, then a blank line, then StaticText1 with a
    // closing line break.
    void comparisonIsTheComparisonWindowsText()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(PeriodSet, set);
        QFETCH(Language, language);

        const InLanguage in(language);
        MainWindowAt main(QDate(2026, 6, 15), 0, set);
        MainCompareHost host(*main.form);
        CompareWindow window(host);
        window.findChild<QComboBox*>(QStringLiteral("CB_Fio"))->setCurrentIndex(first);
        window.CB_FioChange();
        window.findChild<QComboBox*>(QStringLiteral("CB_Fio2"))->setCurrentIndex(second);
        window.CB_Fio2Change();
        QString shown = labelText(window, "Label1") + u'\n';
        for (const char* name : {"Label2", "Label3", "Label4", "Label5"})
            shown += labelText(window, name) + u'\n';
        shown += u'\n' + labelText(window, "StaticText1") + u'\n';

        // --compare takes the second person and --person the first, matching CB_Fio2 and CB_Fio;
        // no --date is given.
        const Run run = runProgram(
            {QStringLiteral("--compare"), nameOf(second), QStringLiteral("--person"), nameOf(first),
             QStringLiteral("--settings"), m_settings, setOption(set), languageOption(language)},
            m_dir.path());
        QCOMPARE(run.exitCode, 0);
        // An exact comparison: every line break and space of the command line's output must match
        // the built text.
        QCOMPARE(QString::fromUtf8(run.out), shown);
    }

    void specialDaysAreTheListsDays_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("only");
        QTest::addColumn<PeriodSet>("set");
        QTest::addColumn<Language>("language");
        const Language ru = Language::Russian;
        QTest::newRow("every kind, precise") << 0 << QString() << PeriodSet::Precise << ru;
        QTest::newRow("extremes, standard")
            << 1 << QStringLiteral("max,min") << PeriodSet::Standard << ru;
        QTest::newRow("leap-day birth")
            << 2 << QStringLiteral("critical,intuitive") << PeriodSet::Standard << ru;
        QTest::newRow("every kind, English")
            << 0 << QString() << PeriodSet::Standard << Language::English;
    }

    // The expected bytes come from the library: specialDays over the person's birth date for 2026,
    // with the chosen periods and kinds, written by specialDaysCsv for a stream. An empty only
    // keeps every kind. Otherwise the same text goes both to --only and to parseSpecialKinds,
    // whose result is dereferenced, so each row must hold a valid list of kinds.
    void specialDaysAreTheListsDays()
    {
        QFETCH(int, person);
        QFETCH(QString, only);
        QFETCH(PeriodSet, set);
        QFETCH(Language, language);

        const InLanguage in(language);
        const QDate from(2026, 1, 1), to(2026, 12, 31);
        QStringList arguments{QStringLiteral("--special-days"),
                              QStringLiteral("--format=csv"),
                              QStringLiteral("--person"),
                              nameOf(person),
                              QStringLiteral("--from=2026-01-01"),
                              QStringLiteral("--to=2026-12-31"),
                              QStringLiteral("--settings"),
                              m_settings,
                              setOption(set),
                              languageOption(language)};
        SpecialKinds kinds = AllSpecialKinds;
        if (!only.isEmpty()) {
            arguments << QStringLiteral("--only") << only;
            kinds = *parseSpecialKinds(only);
        }
        const std::vector<SpecialDay> days =
            specialDays(fixtureSettings().persons[static_cast<std::size_t>(person)].BirthDate, from,
                        to, periods(set), kinds);
        // Keeps the test from passing on nothing: two empty outputs would also compare equal.
        QVERIFY(!days.empty());

        const Run run = runProgram(arguments, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, specialDaysCsv(days, CsvTarget::Stream));
    }

    void monthPageIsThePrintWindowsPage_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<PeriodSet>("set");
        QTest::addColumn<Language>("language");
        const Language ru = Language::Russian;
        QTest::newRow("March 2026") << 0 << QDate(2026, 3, 10) << PeriodSet::Standard << ru;
        QTest::newRow("leap February, precise")
            << 2 << QDate(2028, 2, 29) << PeriodSet::Precise << ru;
        QTest::newRow("month of birth") << 1 << QDate(1990, 3, 1) << PeriodSet::Precise << ru;
        QTest::newRow("March 2026, English")
            << 0 << QDate(2026, 3, 10) << PeriodSet::Standard << Language::English;
    }

    // The window's page is composed through a MainPrintHost for today's month. Its title is built
    // from the "Месяц" text translated in the kv::TForm3 context, the month's list name and the
    // year. The command line's page is built from the stored record, the same day and periods, a
    // default QLocale and classicFont. The two pages must match in size and in every pixel.
    void monthPageIsThePrintWindowsPage()
    {
        QFETCH(int, person);
        QFETCH(QDate, today);
        QFETCH(PeriodSet, set);
        QFETCH(Language, language);

        const InLanguage in(language);
        MainWindowAt main(today, person, set);
        MainPrintHost host(*main.form);
        MonthPageComposer composer(host);
        QImage windowPage;
        const QLocale locale = main.form->locale();
        QVERIFY(composer.compose(windowPage,
                                 {today.year(), today.month(),
                                  monthLine(QCoreApplication::translate("kv::TForm3", "Месяц"),
                                            monthListName(today.month(), locale), today.year())},
                                 {}));

        const Settings stored = fixtureSettings();
        const TFIO& record = stored.persons[static_cast<std::size_t>(person)];
        const QImage page = cli::composeMonthPage(
            {record.Fio, record.BirthDate, today, periods(set), QLocale(), classicFont()});
        // Sizes are compared first, so a mismatch reports both sizes instead of only a failed
        // equality.
        QCOMPARE(page.size(), windowPage.size());
        QVERIFY(page == windowPage);
    }

    // The month page measures its cells without a label widget, as a label would.
    void cellAnchorsMeasureAsLabels_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("window font") << classicFont();
        QFont big = classicFont();
        big.setPointSize(14);
        QTest::newRow("14 pt") << big;
        QFont bold = classicFont();
        bold.setBold(true);
        QTest::newRow("bold") << bold;
        QTest::newRow("informal face") << QFont(QStringLiteral("Comic Sans MS"), 10);
    }

    // anchorSize must equal the sizeHint of a QLabel that shows "11.11.11" in the same font. The
    // data rows vary the size, the weight and the face.
    void cellAnchorsMeasureAsLabels()
    {
        QFETCH(QFont, font);
        QLabel label(QStringLiteral("11.11.11"));
        label.setFont(font);
        QCOMPARE(anchorSize(font), label.sizeHint());
    }

private:
    // Holds the register file and serves as the configuration home for every command-line run.
    QTemporaryDir m_dir;
    QString m_settings;
};

KV_TEST(TestCliAgreement)
#include "tst_cliagreement.moc"
