// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "languagescope.h"

#include "controls/datepicker.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "register/personmodel.h"
#include "specialdays/specialdaysmodel.h"
#include "specialdays/specialdayswindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kv;

namespace {

// Tests the special-days dialog: its default three-month range from Today, the kind filters, the
// range cap and the model's cells and colour roles. It also covers selecting a day by double-click
// or Enter, which calls the date callback and accepts the dialog. Saving goes through an injected
// file chooser and error reporter; the file's extension picks CSV or iCalendar, and an empty
// choice means cancel. Other tests switch the language while the dialog is open and open it from
// the main window with Ctrl+D.
const QDate Today(2026, 12, 13);
const DateValue Birth = dateValue(QDate(1976, 6, 15));

// Builds the subject from a fixed name, the birth value, the chosen period set and Today, so the
// dialog never reads the real clock.
SpecialDaysSubject subject(PeriodSet set = PeriodSet::Standard)
{
    return {QStringLiteral("Зарен Ольвин"), Birth, periods(set), Today};
}

// Finds a child widget by object name. It returns null when none is found, and the tests
// dereference the result without checking.
template <typename T> T* child(const QWidget& w, const char* name)
{
    return w.findChild<T*>(QLatin1String(name));
}

} // namespace

class TestSpecialDaysWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnThreeMonthsWithEveryKind()
    {
        // The empty second argument means no callback runs when a day is chosen.
        SpecialDaysWindow w(subject(), {});
        QCOMPARE(child<DatePicker>(w, "fromDate")->date(), Today);
        QCOMPARE(child<DatePicker>(w, "toDate")->date(), QDate(2027, 3, 13));
        QCOMPARE(w.kinds(), AllSpecialKinds);
        const std::vector<SpecialDay> expected =
            specialDays(Birth, Today, QDate(2027, 3, 13), periods(PeriodSet::Standard));
        QCOMPARE(w.model().rowCount(), static_cast<int>(expected.size()));
        QCOMPARE(w.model().day(0).reading.date, expected.front().reading.date);
        // The number in the label is formatted with the window's own locale, not the default one.
        QCOMPARE(child<QLabel>(w, "countLabel")->text(),
                 QStringLiteral("Найдено дней: ") + w.locale().toString(w.model().rowCount()));
        QVERIFY(w.windowTitle().contains(QStringLiteral("Особые дни")));
    }

    void followsThePeriodSet()
    {
        SpecialDaysWindow standard(subject(PeriodSet::Standard), {});
        SpecialDaysWindow precise(subject(PeriodSet::Precise), {});
        QCOMPARE(precise.model().days().size(),
                 specialDays(Birth, Today, QDate(2027, 3, 13), periods(PeriodSet::Precise)).size());
        // The two sets place the days differently.
        QVERIFY(standard.model().day(0).reading.values != precise.model().day(0).reading.values ||
                standard.model().day(0).reading.date != precise.model().day(0).reading.date);
    }

    void filtersNarrowTheList()
    {
        SpecialDaysWindow w(subject(), {});
        // Clearing five of the six kind boxes leaves only triple-critical days, each with all
        // three critical cycles.
        for (const char* name : {"criticalFilter", "doubleFilter", "maximumFilter", "minimumFilter",
                                 "intuitiveFilter"})
            child<QCheckBox>(w, name)->setChecked(false);
        QCOMPARE(w.kinds(), SpecialKinds(SpecialKind::TripleCritical));
        for (const SpecialDay& d : w.model().days())
            QCOMPARE(d.reading.state.criticalCount(), 3);
        child<QCheckBox>(w, "tripleFilter")->setChecked(false);
        QCOMPARE(w.model().rowCount(), 0);
        // With no rows the save button is disabled, so nothing empty can be written.
        QVERIFY(!child<QPushButton>(w, "saveButton")->isEnabled());
    }

    void rangeUpToACentury()
    {
        SpecialDaysWindow w(subject(), {});
        auto* from = child<DatePicker>(w, "fromDate");
        auto* to = child<DatePicker>(w, "toDate");
        // A date 150 years ahead is clamped to MaxYears after Today. That range holds more than
        // ten thousand special days.
        to->setDate(Today.addYears(150));
        QCOMPARE(to->date(), Today.addYears(SpecialDaysWindow::MaxYears));
        QVERIFY(w.model().rowCount() > 10000);
        QCOMPARE(w.model().days().back().reading.date <= Today.addYears(100), true);
        // The end never falls before the start.
        from->setDate(Today.addYears(120));
        QVERIFY(to->date() >= from->date());
        QCOMPARE(w.model().days().front().reading.date >= from->date(), true);
    }

    void cellsAndColours()
    {
        SpecialDaysWindow w(subject(), {});
        // Three years give enough rows to meet alarming, weekend and plain days.
        child<DatePicker>(w, "toDate")->setDate(Today.addYears(3));
        const SpecialDaysModel& m = w.model();
        QCOMPARE(m.columnCount(), int(SpecialDaysModel::ColumnCount));
        QCOMPARE(m.headerData(SpecialDaysModel::EventColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Событие"));
        bool sawAlarm = false, sawWeekend = false, sawPlain = false;
        for (int row = 0; row < m.rowCount(); ++row) {
            const SpecialDay& d = m.day(row);
            const auto cell = [&](int column, int role = Qt::DisplayRole) {
                return m.data(m.index(row, column), role);
            };
            QCOMPARE(cell(SpecialDaysModel::EventColumn).toString(), specialDayText(d));
            QCOMPARE(cell(SpecialDaysModel::IntuitiveColumn).toInt(), d.reading.values[Intuitive]);
            const QVariant dateColour = cell(SpecialDaysModel::DateColumn, Qt::ForegroundRole);
            // Alarming is tested first, so an alarming weekend day counts only as alarming. Its
            // event cell gets a background and a foreground with a fixed red component.
            if (d.alarming()) {
                sawAlarm = true;
                QVERIFY(cell(SpecialDaysModel::EventColumn, Qt::BackgroundRole).isValid());
                QCOMPARE(cell(SpecialDaysModel::EventColumn, Qt::ForegroundRole)
                             .value<QBrush>()
                             .color()
                             .red(),
                         0xB0);
            } else if (isWeekend(d.reading.date)) {
                sawWeekend = true;
                QCOMPARE(dateColour.value<QBrush>().color(), QColor(0xD0, 0, 0));
                QVERIFY(!cell(SpecialDaysModel::EventColumn, Qt::ForegroundRole).isValid());
            } else {
                sawPlain = true;
                QVERIFY(!dateColour.isValid());
            }
        }
        QVERIFY(sawAlarm && sawWeekend && sawPlain);
        // 13 December 2026 is a Sunday: its name is the locale's.
        QCOMPARE(w.locale().standaloneDayName(7, QLocale::LongFormat).isEmpty(), false);
    }

    void doubleClickShowsTheDate()
    {
        QDate shown;
        SpecialDaysWindow w(subject(), [&](QDate d) { shown = d; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* table = child<QTableView>(w, "daysTable");
        const QModelIndex index = w.model().index(2, SpecialDaysModel::EventColumn);
        const QRect cell = table->visualRect(index);
        // The view takes a double-click on the cell that its first press chose.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(shown, w.model().day(2).reading.date);
        // The dialog hides after the activation, so its visibility is polled.
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // The suggested file stays in its folder whatever the person's name holds.
    void suggestedFileNameIsSafe()
    {
        SpecialDaysSubject s = subject();
        s.name = QStringLiteral("../a/b\"c\\d");
        SpecialDaysWindow w(s, {});
        QString suggested;
        // A chooser that returns an empty string cancels the save, so this test only records what
        // was offered.
        w.setFileChooser([&](const QString& offered) {
            suggested = offered;
            return QString();
        });
        child<QPushButton>(w, "saveButton")->click();
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The suggestion sits in the documents folder. The sanitised name "../a/b\"c\\d" becomes
        // ".._a_b_c_d", which drops its leading dots to give "_a_b_c_d".
        QCOMPARE(QFileInfo(suggested).absolutePath(), QDir(folder).absolutePath());
        QVERIFY2(QFileInfo(suggested).fileName().startsWith(QStringLiteral("_a_b_c_d — ")),
                 qPrintable(suggested));
    }

    void saveBothFormats()
    {
        QTemporaryDir dir;
        SpecialDaysWindow w(subject(), {});
        child<QCheckBox>(w, "intuitiveFilter")->setChecked(false);
        QString suggested;
        QString target;
        w.setFileChooser([&](const QString& s) {
            suggested = s;
            return target;
        });
        QString reported;
        w.setErrorReporter([&](const QString& e) { reported = e; });

        // The upper-case extension still selects CSV, so the extension is matched without regard
        // to case. The suggested name offered first ends in .ics.
        target = dir.filePath(QStringLiteral("days.CSV"));
        child<QPushButton>(w, "saveButton")->click();
        QVERIFY(suggested.endsWith(QStringLiteral(".ics")));
        QFile csv(target);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray csvBytes = csv.readAll();
        QVERIFY(csvBytes.startsWith("\xEF\xBB\xBF"
                                    "Дата;"));
        // There is one CRLF per row plus one for the header. The cleared intuitive filter keeps
        // intuitive-maximum text out of the file.
        QCOMPARE(csvBytes.count("\r\n"), w.model().rowCount() + 1);
        QVERIFY(!csvBytes.contains("нтуитивный максимум"));

        target = dir.filePath(QStringLiteral("days.ics"));
        child<QPushButton>(w, "saveButton")->click();
        QFile ics(target);
        QVERIFY(ics.open(QIODevice::ReadOnly));
        QCOMPARE(ics.readAll().count("BEGIN:VEVENT"), w.model().rowCount());
        QVERIFY(reported.isEmpty());

        // A folder that does not exist: the error is reported, nothing written.
        target = dir.filePath(QStringLiteral("missing/days.ics"));
        child<QPushButton>(w, "saveButton")->click();
        QVERIFY(reported.contains(target));
        // Cancelling the dialog writes nothing and reports nothing.
        reported.clear();
        // An empty target stands for a cancelled dialog, which writes nothing and reports nothing.
        target.clear();
        child<QPushButton>(w, "saveButton")->click();
        QVERIFY(reported.isEmpty());
    }

    // Built in Russian, the open window takes English at once: captions,
    // headers, words, weekday names and dates of the English locale, the
    // count and the suggested file; and Russian again, as it was built.
    void followsTheLanguage()
    {
        SpecialDaysWindow w(subject(), {});
        const QString russianTitle = w.windowTitle();
        const QString russianCount = child<QLabel>(w, "countLabel")->text();
        auto* table = child<QTableView>(w, "daysTable");
        // The Russian width is kept so that the test can check it comes back exactly after the
        // language returns.
        const int weekdayWidth = table->columnWidth(SpecialDaysModel::WeekdayColumn);
        QString suggested;
        w.setFileChooser([&](const QString& s) {
            suggested = s;
            return QString();
        });
        const auto cell = [&](int column) { return w.model().index(0, column).data().toString(); };
        {
            const LanguageScope in(Language::English);
            // The title is polled until it changes, since the retranslation may only arrive
            // through the event loop.
            QTRY_COMPARE(w.windowTitle(), QStringLiteral("Special days — Зарен Ольвин"));
            QCOMPARE(child<QLabel>(w, "countLabel")->text(),
                     QStringLiteral("Days found: %1").arg(w.model().rowCount()));
            QCOMPARE(child<QCheckBox>(w, "doubleFilter")->text(),
                     QStringLiteral("Double critical days"));
            QCOMPARE(child<QPushButton>(w, "saveButton")->text(), QStringLiteral("Save…"));
            QCOMPARE(w.model().headerData(SpecialDaysModel::WeekdayColumn, Qt::Horizontal),
                     QVariant(QStringLiteral("Weekday")));
            const QDate first = w.model().day(0).reading.date;
            QCOMPARE(cell(SpecialDaysModel::WeekdayColumn),
                     QLocale(QLocale::English).standaloneDayName(first.dayOfWeek()));
            QCOMPARE(cell(SpecialDaysModel::EventColumn), specialDayText(w.model().day(0)));
            QCOMPARE(child<DatePicker>(w, "fromDate")->locale().language(), QLocale::English);
            // «Wednesday» is wider than any Russian weekday name.
            QVERIFY(table->columnWidth(SpecialDaysModel::WeekdayColumn) >=
                    table->fontMetrics().horizontalAdvance(QStringLiteral("Wednesday")));
            // Apart from the person's name, no visible text of the window may keep Cyrillic.
            const QStringList left = cyrillicTexts(w, {QStringLiteral("Зарен Ольвин")});
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
            child<QPushButton>(w, "saveButton")->click();
            // The English suggestion puts the name, the words and the ISO start and end dates into
            // the file name, with the .ics extension.
            QVERIFY2(suggested.endsWith(QStringLiteral("/Зарен Ольвин — special days 2026-12-13 to "
                                                       "2027-03-13.ics")),
                     qPrintable(suggested));
        }
        // Once the scope ends, every text and the weekday column width return to the Russian ones.
        QTRY_COMPARE(w.windowTitle(), russianTitle);
        QCOMPARE(child<QLabel>(w, "countLabel")->text(), russianCount);
        QCOMPARE(child<QCheckBox>(w, "doubleFilter")->text(),
                 QStringLiteral("Двойные критические дни"));
        QCOMPARE(table->columnWidth(SpecialDaysModel::WeekdayColumn), weekdayWidth);
        QVERIFY(hasCyrillic(cell(SpecialDaysModel::EventColumn)));
    }

    // Opened from the main window with Ctrl+D, for its person and period set;
    // the day chosen there stays on show when the window has closed.
    void fromTheMainWindow()
    {
        // The fixture starts from empty data and the fixed Today, so the main window's first
        // person and its date are known.
        kvtest::MainWindowFixture fixture(QByteArray(), Today);
        TForm1& form = *fixture.form;
        QVERIFY(fixture.show());
        form.N7Click();
        auto* action = form.findChild<QAction*>(QStringLiteral("specialDays"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Особые дни"));
        QDate chosen;
        bool opened = false;
        // The hook defers its work to a zero-delay timer, so it runs once the child window is
        // processing events. The window it checks must be built with the Precise set and a range
        // of three months from Today.
        form.setChildWindowHook([&](QWidget* w) {
            QTimer::singleShot(0, w, [&, w] {
                auto* window = qobject_cast<SpecialDaysWindow*>(w);
                QVERIFY(window);
                opened = true;
                QVERIFY(window->windowTitle().endsWith(QStringLiteral("Зарен Ольвин")));
                QCOMPARE(window->model().days().size(),
                         specialDays(form.persons().record(0)->BirthDate, Today, Today.addMonths(3),
                                     periods(PeriodSet::Precise))
                             .size());
                auto* table = child<QTableView>(*window, "daysTable");
                const QModelIndex index = window->model().index(5, 0);
                chosen = window->model().day(5).reading.date;
                table->setCurrentIndex(index);
                // Enter activates the current day as a double-click does.
                QTest::keyClick(table, Qt::Key_Return);
            });
        });
        // The opened flag is checked straight after the key click, so the window must have run and
        // closed before the click returns.
        QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(opened);
        QVERIFY(chosen.isValid());
        // Once the window has closed, the main window's current date stays on the day chosen with
        // Enter.
        QCOMPARE(dateOf(form.currentDate()), chosen);
    }
};

KV_TEST(TestSpecialDaysWindow)
#include "tst_specialdayswindow.moc"
