// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "languagescope.h"

#include "controls/datepicker.h"
#include "overview/overviewmodel.h"
#include "overview/overviewwindow.h"
#include "register/personmodel.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCollator>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace kv;

namespace {

// The day the fixed clock reports, so the today button and Alt+Home land here whatever the
// machine's date. It is also the date the window opens on by default.
const QDate Today(2026, 12, 13);

// The name is a UTF-8 literal; fill and the tests turn it into a QString with fromUtf8.
struct Person {
    const char* name;
    QDate birth;
};

// Tests rely on these positions. Row 3 has a leap-day birth and sorts last by name. Row 4 is born
// after Today, so on Today it has no faces. Row 5 is born before 1900, so it is the oldest by
// birth.
const Person Register[] = {
    {"Зарен Ольвин", QDate(1976, 6, 15)},  {"Анна Петрова", QDate(1988, 3, 2)},
    {"Борис", QDate(1950, 1, 31)},         {"Яна", QDate(2000, 2, 29)},
    {"Ещё не родился", QDate(2027, 1, 1)}, {"Прадед", QDate(1899, 12, 1)},
};

// Appends in array order, so register row r is always Register[r]. The personAt checks compare
// against the array index on that basis.
void fill(PersonModel& persons)
{
    for (const Person& p : Register)
        persons.append(QString::fromUtf8(p.name), dateValue(p.birth));
}

// The window over a register of its own, today fixed, the date and the
// selection that the main window hands over.
struct Opened {
    // The clock is fixed and the register filled before the window is built, so the window starts
    // on six rows and its today is Today. The callback records each register row the window
    // reports as chosen. The default selection of 1 marks Анна Петрова; -1 marks nobody.
    explicit Opened(QDate date = Today, int selected = 1)
    {
        clock.setFixedToday(Today);
        fill(persons);
        // Created last and declared last. The window is therefore destroyed first, before the
        // register, clock and chosen list it refers to through its arguments and its lambda.
        window = std::make_unique<OverviewWindow>(
            persons, clock,
            OverviewStart{date, periods(PeriodSet::Standard), selected,
                          [this](int row) { chosen.push_back(row); }});
    }
    // Looks the child up by object name under the window. The tests dereference the result without
    // a null check, so a renamed control fails the test with a crash.
    template <typename T> T* find(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    // The view's model, whose rows follow the view's current sort; window->personAt maps such a
    // row back to a register row.
    QAbstractItemModel& shown() const { return *window->table()->model(); }
    // An empty string where the role holds no value, which is what the AccessibleDescriptionRole
    // checks rely on.
    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return shown().index(row, column).data(role).toString();
    }

    Clock clock;
    PersonModel persons;
    // Register rows in the order the window handed them over; empty until a double-click or Enter.
    std::vector<int> chosen;
    std::unique_ptr<OverviewWindow> window;
};

} // namespace

// Tests the overview window on its own, over a register and clock owned by the test rather than by
// the main window.
class TestOverviewWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheMainWindowsDate()
    {
        // A date away from Today, so the check shows the window takes the handed-over date rather
        // than the clock's.
        const QDate date(2025, 3, 1);
        Opened o(date);
        QCOMPARE(o.window->windowTitle(), QStringLiteral("Все личности"));
        QCOMPARE(o.window->date(), date);
        QCOMPARE(o.find<DatePicker>("overviewDate")->date(), date);
        QCOMPARE(o.shown().rowCount(), static_cast<int>(std::size(Register)));
        // Register order until a column is chosen.
        for (int r = 0; r < o.shown().rowCount(); ++r) {
            // No sort column is set at opening, so view row r still shows Register[r].
            QCOMPARE(o.cell(r, OverviewModel::NameColumn), QString::fromUtf8(Register[r].name));
            // The expected row is computed by overviewRow with the same date and standard periods
            // that the window was given.
            const OverviewRow expected =
                overviewRow(QString::fromUtf8(Register[r].name), dateValue(Register[r].birth), date,
                            periods(PeriodSet::Standard));
            QCOMPARE(o.cell(r, OverviewModel::LivedColumn), QString::number(expected.lived));
            QCOMPARE(o.cell(r, OverviewModel::EventColumn), expected.event);
        }
        // The table writes birth dates as dd.MM.yyyy.
        QCOMPARE(o.cell(0, OverviewModel::BirthColumn), QStringLiteral("15.06.1976"));
    }

    void stepsAndToday()
    {
        Opened o(QDate(2025, 3, 1));
        const auto lived = [&] { return o.cell(0, OverviewModel::LivedColumn).toLongLong(); };
        // Row 0 is Зарен Ольвин, born long before the date, so the lived count moves by exactly
        // one per day stepped.
        const qint64 start = lived();
        o.find<QToolButton>("forwardButton")->click();
        QCOMPARE(o.window->date(), QDate(2025, 3, 2));
        QCOMPARE(lived(), start + 1);
        o.find<QToolButton>("backButton")->click();
        o.find<QToolButton>("backButton")->click();
        // 2025 is not a leap year: 03-02 back two days gives 02-28, one day before the opening
        // date, so lived is start - 1.
        QCOMPARE(o.window->date(), QDate(2025, 2, 28));
        QCOMPARE(lived(), start - 1);
        o.find<QPushButton>("todayButton")->click();
        QCOMPARE(o.window->date(), Today);
        QCOMPARE(o.find<DatePicker>("overviewDate")->date(), Today);
        // The today button jumps to the clock's Today, and lived grows by the days from the
        // opening date to it.
        QCOMPARE(lived(), start + QDate(2025, 3, 1).daysTo(Today));
        // A date picked in the control itself.
        o.find<DatePicker>("overviewDate")->setDate(QDate(2030, 1, 1));
        // A date set in the picker reaches the model's rows, not only the picker.
        QCOMPARE(o.window->model().person(0).date, QDate(2030, 1, 1));
        QCOMPARE(lived(), start + QDate(2025, 3, 1).daysTo(QDate(2030, 1, 1)));
    }

    // Every append, change, removal and reset of the register shows at once,
    // and the model keeps to the rules of item models throughout.
    // The main window's keys for the steps.
    void stepKeys()
    {
        Opened o(QDate(2025, 3, 1));
        // Key presses reach the table only once the window is shown and active.
        o.window->show();
        QApplication::setActiveWindow(o.window.get());
        QVERIFY(QTest::qWaitForWindowActive(o.window.get()));
        // Alt+Right, Alt+Left and Alt+Home step and reset the date, matching the buttons tested
        // above.
        QTest::keyClick(o.window->table(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(o.window->date(), QDate(2025, 3, 2));
        QTest::keyClick(o.window->table(), Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(o.window->table(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(o.window->date(), QDate(2025, 2, 28));
        QTest::keyClick(o.window->table(), Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(o.window->date(), Today);
        QVERIFY(o.find<QToolButton>("backButton")
                    ->toolTip()
                    .startsWith(QStringLiteral("На 1 день назад (")));
    }

    // Checks that every append, change, removal and reset of the register shows at once. The model
    // tester watches every signal from these changes and reports any breach of the item-model
    // rules as a test failure.
    void followsTheRegister()
    {
        Opened o;
        QAbstractItemModelTester tester(const_cast<OverviewModel*>(&o.window->model()),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Sorting by name makes the expected positions alphabetical rather than positional.
        o.window->table()->sortByColumn(OverviewModel::NameColumn, Qt::AscendingOrder);
        const auto rowOf = [&](const QString& name) {
            for (int r = 0; r < o.shown().rowCount(); ++r)
                if (o.cell(r, OverviewModel::NameColumn) == name)
                    return r;
            return -1;
        };

        o.persons.append(QStringLiteral("Вера"), dateValue(Today));
        // The new person takes register row 6; born on Today, the window's date, so lived is 0.
        // The name sort puts her third: Анна, Борис, Вера.
        QCOMPARE(o.shown().rowCount(), 7);
        int r = rowOf(QStringLiteral("Вера"));
        QCOMPARE(r, 2); // between Анна and Ещё, the order kept
        QCOMPARE(o.cell(r, OverviewModel::LivedColumn), QStringLiteral("0"));

        // A birth 10000 days before Today gives a lived count of 10000.
        o.persons.setBirthDate(6, dateValue(Today.addDays(-10000)));
        QCOMPARE(o.cell(rowOf(QStringLiteral("Вера")), OverviewModel::LivedColumn),
                 QStringLiteral("10000"));
        // Renaming to Агата resorts the row to the top, since Аг sorts before Ан.
        o.persons.rename(6, QStringLiteral("Агата"));
        QCOMPARE(rowOf(QStringLiteral("Вера")), -1);
        QCOMPARE(rowOf(QStringLiteral("Агата")), 0);
        // One call changes both name and birth: one day old gives lived 1.
        o.persons.replace(6, QStringLiteral("Юлия"), dateValue(Today.addDays(-1)));
        QCOMPARE(o.cell(rowOf(QStringLiteral("Юлия")), OverviewModel::LivedColumn),
                 QStringLiteral("1"));

        // The selected person is the second; removing the first moves the mark.
        QCOMPARE(o.window->model().markedRow(), 1);
        // Removing row 0 shifts Анна from register row 1 to 0, and the mark moves with her.
        o.persons.remove(0);
        QCOMPARE(o.shown().rowCount(), 6);
        QCOMPARE(rowOf(QStringLiteral("Зарен Ольвин")), -1);
        QCOMPARE(o.window->model().markedRow(), 0);
        QCOMPARE(o.window->model().person(0).name, QStringLiteral("Анна Петрова"));
        // Removing the marked person itself leaves nothing marked.
        o.persons.remove(0);
        QCOMPARE(o.window->model().markedRow(), -1);

        // Reset replaces the whole register; each entry gives the date first, then the name.
        o.persons.reset({{dateValue(QDate(1976, 6, 15)), QStringLiteral("Один")}});
        QCOMPARE(o.shown().rowCount(), 1);
        QCOMPARE(o.cell(0, OverviewModel::NameColumn), QStringLiteral("Один"));
        o.persons.clear();
        QCOMPARE(o.shown().rowCount(), 0);
        // After a clear down to zero rows, appends still show.
        o.persons.append(QStringLiteral("Снова"), dateValue(Today));
        QCOMPARE(o.shown().rowCount(), 1);
    }

    void sortsByEveryColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        // Indexed by column number, so there must be one name per column up to ColumnCount.
        const char* names[] = {"name",      "birth",     "lived",     "physical",
                               "emotional", "intellect", "intuitive", "event"};
        for (int c = 0; c < OverviewModel::ColumnCount; ++c) {
            QTest::addRow("%s up", names[c]) << c << false;
            QTest::addRow("%s down", names[c]) << c << true;
        }
    }
    void sortsByEveryColumn()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        // On this date Register[4] is not yet born, so the unborn case is part of every sort.
        Opened o(QDate(2026, 6, 1));
        QTableView& table = *o.window->table();
        // Setting the header's indicator sorts the view as a header click would.
        table.horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder
                                                                      : Qt::AscendingOrder);
        QAbstractItemModel& shown = o.shown();
        QCOMPARE(shown.rowCount(), static_cast<int>(std::size(Register)));
        const QCollator collator;
        for (int r = 1; r < shown.rowCount(); ++r) {
            const QVariant a = shown.index(r - 1, column).data(OverviewModel::SortRole);
            const QVariant b = shown.index(r, column).data(OverviewModel::SortRole);
            // Strings are compared with a collator, other values with QVariant::compare. Unordered
            // is counted as greater, so incomparable neighbours fail an ascending check. For an
            // ascending lived column, each row's lived must not exceed the next row's.
            const int order = a.typeId() == QMetaType::QString
                                  ? collator.compare(a.toString(), b.toString())
                              : QVariant::compare(a, b) == QPartialOrdering::Less       ? -1
                              : QVariant::compare(a, b) == QPartialOrdering::Equivalent ? 0
                                                                                        : 1;
            QVERIFY2(descending ? order >= 0 : order <= 0,
                     qPrintable(a.toString() + QStringLiteral(" / ") + b.toString()));
        }
        // The rows map back to the register: a row's cells stay together.
        for (int r = 0; r < shown.rowCount(); ++r) {
            // Checks that a sorted row's name still belongs to the register row personAt reports,
            // so the cells of one person stay together.
            const int person = o.window->personAt(r);
            QCOMPARE(o.cell(r, OverviewModel::NameColumn),
                     QString::fromUtf8(Register[person].name));
        }
        // A third click on the header brings the register order back.
        table.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        for (int r = 0; r < shown.rowCount(); ++r)
            QCOMPARE(o.window->personAt(r), r);
    }

    void clickingAHeaderSorts()
    {
        Opened o;
        o.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
        QHeaderView* header = o.window->table()->horizontalHeader();
        // Five pixels inside the birth section, so the click lands on that header and not on the
        // border.
        const QPoint birth(header->sectionViewportPosition(OverviewModel::BirthColumn) + 5, 5);
        const QString oldest = QStringLiteral("Прадед"),
                      youngest = QStringLiteral("Ещё не родился");
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, birth);
        QCOMPARE(header->sortIndicatorSection(), int(OverviewModel::BirthColumn));
        const QString first = o.cell(0, OverviewModel::NameColumn);
        // The direction of the first click is not fixed, only that it puts one extreme first:
        // Прадед (1899) or the one born in 2027.
        QVERIFY2(first == oldest || first == youngest, qPrintable(first));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, birth);
        // The second click reverses the order, bringing the other extreme to the top.
        QCOMPARE(o.cell(0, OverviewModel::NameColumn), first == oldest ? youngest : oldest);
    }

    void marksTheMainWindowsPerson()
    {
        Opened o(Today, 3);
        const QAbstractItemModel& shown = o.shown();
        for (int r = 0; r < shown.rowCount(); ++r) {
            // The mark is a bold font and, on the name column, a non-empty accessible description.
            // Both hold only for the handed-over row.
            const bool marked = r == 3;
            QCOMPARE(
                shown.index(r, OverviewModel::EventColumn).data(Qt::FontRole).value<QFont>().bold(),
                marked);
            QCOMPARE(shown.index(r, OverviewModel::NameColumn)
                         .data(Qt::AccessibleDescriptionRole)
                         .toString()
                         .isEmpty(),
                     !marked);
        }
        // The view's current index also starts on the marked person.
        QCOMPARE(o.window->table()->currentIndex().row(), 3);
        // Nobody selected: nothing marked.
        Opened none(Today, -1);
        for (int r = 0; r < none.shown().rowCount(); ++r)
            QVERIFY(!none.shown().index(r, 0).data(Qt::FontRole).isValid());
    }

    // A double-click names the register row, also when the table is sorted,
    // and closes the window.
    void doubleClickSelectsInTheMainWindow()
    {
        Opened o;
        o.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
        QTableView& table = *o.window->table();
        table.sortByColumn(OverviewModel::NameColumn, Qt::DescendingOrder);
        // Descending by name puts Яна first; she is register row 3, which is what the callback
        // must report.
        QCOMPARE(o.cell(0, OverviewModel::NameColumn), QStringLiteral("Яна"));
        const QRect cell = table.visualRect(o.shown().index(0, OverviewModel::LivedColumn));
        // The view takes a double-click on the cell that its first press chose.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        // A single click chooses nothing.
        QVERIFY(o.chosen.empty());
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(o.chosen, std::vector<int>{3});
        // A double-click moves the mark to the chosen person, accepts the dialog and hides it.
        QCOMPARE(o.window->model().markedRow(), 3);
        QCOMPARE(o.window->result(), int(QDialog::Accepted));
        QVERIFY(!o.window->isVisible());
    }

    void enterSelectsToo()
    {
        Opened o;
        o.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
        QTableView& table = *o.window->table();
        // No sort is set, so view row 4 is register row 4.
        table.setCurrentIndex(o.shown().index(4, 0));
        QTest::keyClick(&table, Qt::Key_Return);
        QCOMPARE(o.chosen, std::vector<int>{4});
    }

    void facesAreSixteenPixels()
    {
        Opened o;
        QCOMPARE(o.window->table()->iconSize(), QSize(16, 16));
        const OverviewModel& model = o.window->model();
        for (int c = OverviewModel::PhysicalColumn; c <= OverviewModel::IntuitiveColumn; ++c) {
            // Row 0, born in 1976, has a face in every cycle column. FaceRole returns the Face
            // value as an int.
            const Face face =
                model.person(0).faces[static_cast<std::size_t>(c - OverviewModel::PhysicalColumn)];
            QVERIFY(face != NoFace);
            QCOMPARE(model.index(0, c).data(OverviewModel::FaceRole).toInt(), int(face));
            const QIcon icon = model.index(0, c).data(Qt::DecorationRole).value<QIcon>();
            QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
        }
        // Not yet born: no face, as the main window draws none for that day.
        for (int c = OverviewModel::PhysicalColumn; c <= OverviewModel::IntuitiveColumn; ++c)
            QVERIFY(model.index(4, c).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    // Opened in Russian, the window takes English at once and keeps the
    // person, the date and the order; back in Russian it reads as it was built.
    void followsTheLanguage()
    {
        Opened o(Today, 0);
        QStringList names;
        for (const Person& p : Register)
            names << QString::fromUtf8(p.name);
        // The longest names first, so that no part of one is left behind.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        // Descending by lived puts the earliest birth first. This shows the sort and the first row
        // survive the language switch.
        o.window->table()->sortByColumn(OverviewModel::LivedColumn, Qt::DescendingOrder);
        const QString firstShown = o.cell(0, OverviewModel::NameColumn);
        // The test needs at least one row with an event, so that it can see the event text change
        // language.
        const int eventRow = [&] {
            for (int r = 0; r < o.shown().rowCount(); ++r)
                if (!o.cell(r, OverviewModel::EventColumn).isEmpty())
                    return r;
            return -1;
        }();
        QVERIFY(eventRow >= 0);
        const QString russianEvent = o.cell(eventRow, OverviewModel::EventColumn);
        {
            // English holds only inside this block; QTRY_COMPARE waits for the window to pick up
            // the change.
            const LanguageScope in(Language::English);
            QTRY_COMPARE(o.window->windowTitle(), QStringLiteral("All people"));
            QCOMPARE(o.cell(0, OverviewModel::NameColumn), firstShown);
            QCOMPARE(o.shown().headerData(OverviewModel::LivedColumn, Qt::Horizontal).toString(),
                     QStringLiteral("Days lived"));
            // The header tooltip repeats the header's text.
            QCOMPARE(o.shown()
                         .headerData(OverviewModel::LivedColumn, Qt::Horizontal, Qt::ToolTipRole)
                         .toString(),
                     QStringLiteral("Days lived"));
            const QString event = o.cell(eventRow, OverviewModel::EventColumn);
            QVERIFY2(!event.isEmpty() && !hasCyrillic(event), qPrintable(event));
            QVERIFY(o.find<QToolButton>("backButton")
                        ->toolTip()
                        .startsWith(QStringLiteral("One day back (")));
            // Only the handed-over person (register row 0) carries an accessible description,
            // wherever the sort has put that person.
            QCOMPARE(o.cell(0, OverviewModel::NameColumn, Qt::AccessibleDescriptionRole).isEmpty(),
                     o.window->personAt(0) != 0);
            const QModelIndex physical = o.shown().index(0, OverviewModel::PhysicalColumn);
            QVERIFY2(physical.data(Qt::ToolTipRole)
                         .toString()
                         .startsWith(QStringLiteral("Physical cycle: day ")),
                     qPrintable(physical.data(Qt::ToolTipRole).toString()));
            QCOMPARE(o.find<DatePicker>("overviewDate")->locale().language(), QLocale::English);
            // Person names are passed in so that they are not counted as Cyrillic text left over
            // on the window.
            const QStringList left = cyrillicTexts(*o.window, names);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        }
        // Once the scope ends, the window reads Russian again, and the event text is exactly what
        // it was before.
        QTRY_COMPARE(o.window->windowTitle(), QStringLiteral("Все личности"));
        QCOMPARE(o.cell(eventRow, OverviewModel::EventColumn), russianEvent);
        QVERIFY(o.find<QToolButton>("backButton")
                    ->toolTip()
                    .startsWith(QStringLiteral("На 1 день назад (")));
    }

    // A screen reader finds the table and reads every cell and every header.
    void everyCellIsAccessible()
    {
        Opened o(Today, 0);
        o.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(o.window->table());
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        // The table's accessible name is the window's title.
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Все личности"));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), static_cast<int>(std::size(Register)));
        QCOMPARE(cells->columnCount(), int(OverviewModel::ColumnCount));
        for (int c = 0; c < OverviewModel::ColumnCount; ++c)
            QCOMPARE(cells->columnDescription(c),
                     o.shown().headerData(c, Qt::Horizontal).toString());
        const OverviewModel& model = o.window->model();
        for (int r = 0; r < cells->rowCount(); ++r) {
            const OverviewRow& row = model.person(r);
            for (int c = 0; c < OverviewModel::ColumnCount; ++c) {
                QAccessibleInterface* cell = cells->cellAt(r, c);
                QVERIFY(cell);
                QCOMPARE(cell->role(), QAccessible::Cell);
                // A cycle cell reads its number followed by ", " and the face's word; cells
                // without a face, such as those of the unborn row, read the number alone.
                QString expected = o.cell(r, c);
                if (OverviewModel::isCycleColumn(c)) {
                    const Face face =
                        row.faces[static_cast<std::size_t>(c - OverviewModel::PhysicalColumn)];
                    if (face != NoFace)
                        expected += QStringLiteral(", ") + faceWord(face);
                }
                QCOMPARE(cell->text(QAccessible::Name), expected);
            }
        }
        // Only the marked person's cell gives this description.
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Description),
                 QStringLiteral("показана в главном окне"));
        // One concrete case: row 2's physical cell reads value, comma, face word, taken from the
        // model's row.
        QCOMPARE(cells->cellAt(2, OverviewModel::PhysicalColumn)->text(QAccessible::Name),
                 QString::number(model.person(2).values[0]) + QStringLiteral(", ") +
                     faceWord(model.person(2).faces[0]));
        // The controls above the table have their names too.
        for (const char* name : {"backButton", "todayButton", "forwardButton", "overviewDate"}) {
            QAccessibleInterface* control =
                QAccessible::queryAccessibleInterface(o.window->findChild<QWidget*>(name));
            QVERIFY2(control && !control->text(QAccessible::Name).isEmpty(), name);
        }
    }
};

KV_TEST(TestOverviewWindow)
#include "tst_overviewwindow.moc"
