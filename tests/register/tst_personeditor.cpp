// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/datepicker.h"
#include "register/personeditor.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace kv;

namespace {

// Drives the person editor dialog TF_add through its widgets, found by object name, the way a user
// would, and checks the PersonModel it edits along with two combo boxes sharing that model. Editor
// builds a register of several persons with a fixed clock date and shows the form. Its helpers
// press visible buttons, click list rows, type non-ASCII text by key events and report whether the
// browsing panel (Panel1) or the editing panel (Panel2) shows. The tests run from the designed
// geometry and texts through adding, changing, cancelling, deleting and restoring persons to
// keyboard handling, refusal of blank names and impossible dates, and double clicks on buttons
// that swap under the pointer. Tests that send keys or raw mouse events first wait for the window
// to be active or exposed.
const QString Name25 = QStringLiteral("Константин Константинов"); // 23
const QString Long = QStringLiteral("Абвгдежзийклмнопрстуфхцч");  // 24, cut to 20
// The first 20 characters of Long: the editor keeps at most 20 characters of a name, as
// addAppendsWithTodayAndCutName checks.
const QString LongCut = QStringLiteral("Абвгдежзийклмнопрсту");
// The tooltip expected when Ок meets an empty or blank name.
const QString NoNameHint = QStringLiteral("Введите имя: без имени личность не сохраняется");
// The fractional part of the picker's value at start (37130.4794062963 in
// opensBrowsingWithDesignedControls); stored birth dates carry it as their time of day.
constexpr double PickerTime = 0.4794062963;

// An editor over a register of three, with two combo boxes viewing the same
// model the way the main and comparison windows do.
struct Editor {
    PersonModel model;
    Clock clock;
    QComboBox mainList;
    QComboBox otherList;
    // Declared after model and clock so that it is destroyed before them, since members go in
    // reverse order and the form is built over both.
    std::unique_ptr<TF_add> form;

    // Person i gets the name Лицо i+1 and the birth date 10+i March 1980+i, so three persons show
    // as 10.03.1980, 11.03.1981 and 12.03.1982.
    explicit Editor(int persons = 3)
    {
        for (int i = 0; i < persons; ++i)
            model.append(QStringLiteral("Лицо %1").arg(i + 1),
                         dateValue(QDate(1980 + i, 3, 10 + i)));
        // Fixing today makes the date that a new person starts with predictable: 17.05.2024.
        clock.setFixedToday(QDate(2024, 5, 17));
        mainList.setModel(&model);
        otherList.setModel(&model);
        // The main combo selects the third person, so the tests can check that edits keep a
        // selection other than the editor's own.
        if (persons > 2)
            mainList.setCurrentIndex(2);
        form = std::make_unique<TF_add>(model, clock);
        form->show();
    }

    // Returns null when no child has that name; callers that need the widget check for it.
    template <typename W> W* get(const char* name) const
    {
        return form->findChild<W*>(QLatin1String(name));
    }
    QListWidget* list() const { return get<QListWidget>("LB_FIO"); }
    QLineEdit* edit() const { return get<QLineEdit>("F_Add"); }
    DatePicker* picker() const { return get<DatePicker>("DateTimePicker1"); }
    bool editing() const
    {
        // Each state must also hide the other panel, so both panels are checked.
        return get<QWidget>("Panel2")->isVisible() && !get<QWidget>("Panel1")->isVisible();
    }
    bool browsing() const
    {
        return get<QWidget>("Panel1")->isVisible() && !get<QWidget>("Panel2")->isVisible();
    }

    // Only a button the user can see can be pressed.
    void press(const char* name) const
    {
        QToolButton* button = get<QToolButton>(name);
        // A hidden or missing button fails the test with its name as the message instead of
        // getting a click no user could make.
        QVERIFY2(button && button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void clickLine(int row) const
    {
        QListWidget* l = list();
        // Clicking the centre of the row's rectangle on the viewport sends the selection through
        // the same mouse handling as a user's click.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
    }
    void type(const QString& text) const
    {
        // Key events carry the text: QTest::keyClicks knows only ASCII.
        edit()->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit(), &press);
            QApplication::sendEvent(edit(), &release);
        }
    }
    // Shown and active, so that keys reach the focus and shortcuts work.
    [[nodiscard]] bool activate() const
    {
        // Activation is requested and then awaited; the result tells whether the window became
        // active.
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitForWindowActive(form.get());
    }
    // The action that brings a deleted person back; null if the form has no action of that name.
    QAction* restore() const { return form->findChild<QAction*>(QStringLiteral("restoreDeleted")); }
    QStringList lines() const
    {
        QStringList result;
        for (int i = 0; i < list()->count(); ++i)
            result << list()->item(i)->text();
        return result;
    }
};

// Where a button of a panel lies in the editor while its panel shows: both
// panels sit at the bottom.
QRect placeInForm(const QWidget* form, const QToolButton* button)
{
    const QWidget* panel = button->parentWidget();
    // Example: in a form 169 high with a panel 83 high, a button at y 66 in the panel lies at y
    // 152 in the form.
    return button->geometry().translated(0, form->height() - panel->height());
}

// The part of the editor that both buttons cover, each on its own panel.
QRect overlap(const QWidget* form, const QToolButton* a, const QToolButton* b)
{
    // The & of two rectangles is their intersection; it is empty when the buttons do not overlap.
    return placeInForm(form, a) & placeInForm(form, b);
}

// Two clicks through the window system as the desktop delivers them: press,
// release, press, release, the second press at `second` (a still pointer when
// it equals `first`), all four within the desktop's double-click interval, so
// that the application itself sees a double-click when the pointer stayed.
void clickTwiceQuickly(QWidget* form, QPoint first, QPoint second)
{
    // Events go to the QWindow rather than to a widget, so that Qt itself decides from the
    // timestamps whether the second press is a double-click.
    QWindow* window = form->windowHandle();
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Four events spaced an eighth of the interval apart span three eighths of it, well inside it;
    // with a 400 ms interval the step is 50 ms. The step is at least 1 so the timestamps always
    // rise.
    const int step = std::max(1, interval / 8);
    int t = QTest::lastMouseTimestamp + 10 * interval; // far from any earlier click
    auto send = [&](QPoint at, Qt::MouseButtons buttons, QEvent::Type type) {
        qt_handleMouseEvent(window, at, form->mapToGlobal(at), buttons, Qt::LeftButton, type,
                            Qt::NoModifier, t);
        t += step;
        // Processing after each event lets the form switch panels before the next press arrives,
        // as it would between real clicks.
        QApplication::processEvents();
    };
    send(first, Qt::LeftButton, QEvent::MouseButtonPress);
    send(first, Qt::NoButton, QEvent::MouseButtonRelease);
    send(second, Qt::LeftButton, QEvent::MouseButtonPress);
    send(second, Qt::NoButton, QEvent::MouseButtonRelease);
    // The next QTest click is stamped well after these, so it never counts as a further click.
    QTest::lastMouseTimestamp = t + 10 * interval;
}

// Looks for a visible message box among the top-level windows; the tests use it to show that a
// refusal made no message box.
bool errorBoxShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            return true;
    return false;
}

} // namespace

class TestPersonEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensBrowsingWithDesignedControls()
    {
        Editor e;
        QCOMPARE(e.form->objectName(), QStringLiteral("F_add"));
        QCOMPARE(e.form->windowTitle(), QStringLiteral(" Личности"));
        QCOMPARE(e.form->size(), QSize(135, 169));
        QVERIFY(e.form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(e.form->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(e.form->editMode(), TF_add::Browsing);
        QVERIFY(e.browsing());
        QCOMPARE(e.list()->geometry(), QRect(0, 0, 135, 142));
        QCOMPARE(e.get<QWidget>("Panel1")->geometry(), QRect(0, 142, 135, 27));
        QCOMPARE(e.list()->currentRow(), 0);
        QCOMPARE(e.list()->visualItemRect(e.list()->item(1)).height(), 13);
        QCOMPARE(e.edit()->text(), QStringLiteral("Имя"));
        // The picker starts at this value; its fractional part is PickerTime.
        QCOMPARE(e.picker()->value(), 37130.4794062963);

        // Each button's text, tooltip and geometry within its panel. The last two belong to the
        // editing panel, which is hidden now but still has its geometry.
        const struct {
            const char* name;
            const char* text;
            const char* hint;
            QRect place;
        } buttons[] = {
            {"SB_Add", "+", "Добавить личность ", {0, 3, 23, 22}},
            {"SB_Delete", "--", "Удалить личность из списка", {24, 3, 23, 22}},
            {"SB_izm", "Изм", "Сделать изменение в данных", {48, 3, 33, 22}},
            {"SpeedButton2", "выход", "", {80, 3, 41, 22}},
            {"SB_Ok", "Ок", "", {8, 66, 41, 16}},
            {"SpeedButton1", "Отмена", "", {67, 65, 45, 16}},
        };
        for (const auto& b : buttons) {
            QToolButton* button = e.get<QToolButton>(b.name);
            QVERIFY2(button, b.name);
            QCOMPARE(button->text(), QString::fromUtf8(b.text));
            QCOMPARE(button->toolTip(), QString::fromUtf8(b.hint));
            QCOMPARE(button->geometry(), b.place);
        }
        QCOMPARE(e.get<QLabel>("Label1")->text(), QStringLiteral("Ваше Имя"));
        QCOMPARE(e.get<QLabel>("Label2")->text(), QStringLiteral("Дата вашего рождения"));
        QCOMPARE(e.edit()->geometry(), QRect(0, 44, 132, 21));
        QCOMPARE(e.picker()->geometry(), QRect(24, 12, 81, 21));

        e.press("SB_Add");
        // Opening the editing panel shrinks the list from 142 to 86 so that the 83-high panel fits
        // below it: 86 + 83 is the form height of 169.
        QCOMPARE(e.list()->geometry(), QRect(0, 0, 135, 86));
        QCOMPARE(e.get<QWidget>("Panel2")->geometry(), QRect(0, 86, 135, 83));
    }

    void lineText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("birth");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        // 27926.5 shows as 15.06.1976: the half day does not change the date shown.
        QTest::newRow("Russian") << ru << 27926.5 << "Зарен Ольвин"
                                 << "15.06.1976 Зарен Ольвин";
        // Under a US locale the separator changes but the order stays day, month, year.
        QTest::newRow("US separator")
            << QLocale(QLocale::English, QLocale::UnitedStates) << 27926.0 << "Kim"
            << "15/06/1976 Kim";
        // An empty name still leaves the space after the date.
        QTest::newRow("empty name") << ru << 2.0 << ""
                                    << "01.01.1900 ";
        // Years below 1000 are padded to four digits.
        QTest::newRow("year before 1000") << ru << dateValue(QDate(900, 1, 2)) << "X"
                                          << "02.01.0900 X";
    }
    void lineText()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, birth);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(personLineText(TFIO{birth, name}, locale), text);
    }

    // The lines hold copies: the register's own records are never attached.
    void linesHoldCopies()
    {
        Editor e;
        QCOMPARE(e.lines(),
                 (QStringList{"10.03.1980 Лицо 1", "11.03.1981 Лицо 2", "12.03.1982 Лицо 3"}));
        // Each list item is a PersonLine holding its own TFIO copy, so zeroing the model's date
        // afterwards leaves the line's copy at 11.03.1981.
        const auto* line = static_cast<PersonLine*>(e.list()->item(1));
        QVERIFY(&line->copy() != e.model.record(1));
        QCOMPARE(line->copy().Fio, e.model.name(1));
        QCOMPARE(line->copy().BirthDate, e.model.record(1)->BirthDate);
        e.model.setBirthDate(1, 0.0);
        QCOMPARE(line->copy().BirthDate, dateValue(QDate(1981, 3, 11)));
    }

    void addAppendsWithTodayAndCutName()
    {
        Editor e;
        // The pointer must still match after the add: the existing record is not moved or
        // replaced.
        const TFIO* before = e.model.record(2);
        e.press("SB_Add");
        QCOMPARE(e.form->editMode(), TF_add::Adding);
        QVERIFY(e.editing());
        QCOMPARE(e.edit()->text(), QString());
        QCOMPARE(e.edit()->placeholderText(), QStringLiteral("введите имя"));
        // A new person starts at the clock's fixed today.
        QCOMPARE(dateOf(e.picker()->value()), QDate(2024, 5, 17));

        e.type(Long);
        e.press("SB_Ok");
        QCOMPARE(e.form->editMode(), TF_add::Browsing);
        QVERIFY(e.browsing());
        QCOMPARE(e.model.count(), 4);
        QCOMPARE(e.model.name(3), LongCut);
        // The stored birth date is the picker's date plus PickerTime, not midnight.
        QCOMPARE(e.model.record(3)->BirthDate, dateValue(QDate(2024, 5, 17), PickerTime));
        QCOMPARE(e.model.record(2), before);
        QCOMPARE(e.lines().last(), QStringLiteral("17.05.2024 ") + LongCut);
        // The editor's own list goes back to the first row after an add.
        QCOMPARE(e.list()->currentRow(), 0);
        // Every view shows the new person last and keeps its selection.
        QCOMPARE(e.mainList.count(), 4);
        QCOMPARE(e.otherList.itemText(3), LongCut);
        // The combo boxes keep their own selections, 2 and 0, while they gain the new row.
        QCOMPARE(e.mainList.currentIndex(), 2);
        QCOMPARE(e.otherList.currentIndex(), 0);
    }

    // "+" then a click on a line loads that person; "Ок" adds a second one.
    void addFromAClickedLine()
    {
        Editor e;
        e.press("SB_Add");
        // Clicking a line while adding loads it into the fields but stays in Adding mode, so Ок
        // appends a copy.
        e.clickLine(1);
        QCOMPARE(e.edit()->text(), QStringLiteral("Лицо 2"));
        QCOMPARE(dateOf(e.picker()->value()), QDate(1981, 3, 11));
        QCOMPARE(e.form->editMode(), TF_add::Adding);
        e.press("SB_Ok");
        QCOMPARE(e.model.count(), 4);
        QCOMPARE(e.model.name(3), QStringLiteral("Лицо 2"));
        QCOMPARE(dateOf(e.model.record(3)->BirthDate), QDate(1981, 3, 11));
        // The time of day is compared within a tolerance because it is taken back out of the
        // stored double.
        QVERIFY(std::abs(timeOfDay(e.model.record(3)->BirthDate) - PickerTime) < 1e-9);
    }

    void changeSelectedPerson()
    {
        Editor e;
        // The change is made in place: the record keeps its address.
        const TFIO* record = e.model.record(1);
        e.clickLine(1);
        e.press("SB_izm");
        QCOMPARE(e.form->editMode(), TF_add::Changing);
        QCOMPARE(e.edit()->text(), QStringLiteral("Лицо 2"));
        QCOMPARE(dateOf(e.picker()->value()), QDate(1981, 3, 11));

        e.type(Name25);
        // setDate replaces only the date; the time of day stays PickerTime, as the stored value
        // below shows.
        e.picker()->setDate(QDate(1999, 9, 9));
        e.press("SB_Ok");
        QVERIFY(e.browsing());
        QCOMPARE(e.model.count(), 3);
        QCOMPARE(e.model.record(1), record);
        QCOMPARE(record->Fio, Name25.left(20));
        QCOMPARE(record->BirthDate, dateValue(QDate(1999, 9, 9), PickerTime));
        QCOMPARE(e.mainList.itemText(1), Name25.left(20));
        QCOMPARE(e.otherList.itemText(1), Name25.left(20));
        QCOMPARE(e.mainList.currentIndex(), 2);
        QCOMPARE(e.lines().at(1), QStringLiteral("09.09.1999 ") + Name25.left(20));
    }

    // While changing, another line (clicked or reached by keyboard) is
    // loaded, and "Ок" changes the person selected at that moment.
    void changeFollowsTheSelectedLine()
    {
        Editor e;
        e.press("SB_izm");
        QCOMPARE(e.edit()->text(), QStringLiteral("Лицо 1"));
        e.clickLine(2);
        QCOMPARE(e.edit()->text(), QStringLiteral("Лицо 3"));
        // Key_Up from row 2 moves to row 1, which loads Лицо 2 just as a click does.
        QTest::keyClick(e.list(), Qt::Key_Up);
        QCOMPARE(e.edit()->text(), QStringLiteral("Лицо 2"));
        e.type(QStringLiteral("Новый"));
        e.press("SB_Ok");
        QCOMPARE(e.model.persons().size(), size_t(3));
        QCOMPARE(e.model.name(0), QStringLiteral("Лицо 1"));
        QCOMPARE(e.model.name(1), QStringLiteral("Новый"));
        QCOMPARE(e.model.name(2), QStringLiteral("Лицо 3"));
    }

    void cancelLeavesRegisterUntouched()
    {
        Editor e;
        const std::vector<TFIO> before = e.model.persons();
        e.press("SB_izm");
        e.type(QStringLiteral("Не надо"));
        e.press("SpeedButton1");
        QVERIFY(e.browsing());
        QCOMPARE(e.form->editMode(), TF_add::Browsing);
        QCOMPARE(e.edit()->text(), QStringLiteral("Не надо")); // the fields keep their text
        const std::vector<TFIO> after = e.model.persons();
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            QCOMPARE(after[i].Fio, before[i].Fio);
            QCOMPARE(after[i].BirthDate, before[i].BirthDate);
        }
        e.press("SB_Add");
        // A new add empties the name to show the hint and resets the date to today, whatever the
        // cancelled edit left.
        QCOMPARE(e.edit()->text(), QString());
        QCOMPARE(e.edit()->placeholderText(), QStringLiteral("введите имя"));
        QCOMPARE(dateOf(e.picker()->value()), QDate(2024, 5, 17));
    }

    void deleteSelectedPerson()
    {
        Editor e;
        const TFIO* last = e.model.record(2);
        e.clickLine(1);
        e.press("SB_Delete");
        QCOMPARE(e.model.count(), 2);
        // With row 1 deleted, the former last record moves to index 1 of the model at the same
        // address.
        QCOMPARE(e.model.record(1), last);
        QCOMPARE(e.lines(), (QStringList{"10.03.1980 Лицо 1", "12.03.1982 Лицо 3"}));
        // The list goes back to row 0, and each combo box is left on a row that still exists.
        QCOMPARE(e.list()->currentRow(), 0);
        for (QComboBox* combo : {&e.mainList, &e.otherList})
            QVERIFY(combo->currentIndex() >= 0 && combo->currentIndex() < 2);
    }

    // Deleting every person leaves everything empty; the silent failures stay
    // silent, and "Ок" while changing nobody changes nothing.
    void deleteEveryoneThenAddAgain()
    {
        Editor e;
        // Each delete removes the selected row, which is row 0 after the first, so three deletes
        // empty the register.
        for (int i = 0; i < 3; ++i)
            e.press("SB_Delete");
        QCOMPARE(e.model.count(), 0);
        QCOMPARE(e.list()->count(), 0);
        QCOMPARE(e.mainList.currentIndex(), -1);
        QCOMPARE(e.otherList.currentIndex(), -1);

        // A further delete on an empty register changes nothing and shows no message box.
        e.press("SB_Delete");
        QCOMPARE(e.model.count(), 0);

        e.edit()->setText(QStringLiteral("как было"));
        // With nobody selected, Изм keeps whatever the field holds.
        e.press("SB_izm");
        QCOMPARE(e.edit()->text(), QStringLiteral("как было"));
        // Ок with nobody to change stores nothing and leaves the editor in Changing mode.
        e.press("SB_Ok");
        QCOMPARE(e.model.count(), 0);
        QCOMPARE(e.form->editMode(), TF_add::Changing);
        QVERIFY(e.editing());
        QVERIFY(!errorBoxShown());
        e.press("SpeedButton1");

        // Adding still works after the register was emptied and selects the only line.
        e.press("SB_Add");
        e.type(QStringLiteral("Снова"));
        e.press("SB_Ok");
        QCOMPARE(e.model.count(), 1);
        QCOMPARE(e.lines(), QStringList{"17.05.2024 Снова"});
        QCOMPARE(e.list()->currentRow(), 0);
        QCOMPARE(e.mainList.count(), 1);
    }

    // The 8-bit line counters of old are gone: every person has a line.
    void manyPersonsAllListed()
    {
        // 300 persons, more than a single byte can count.
        Editor e(300);
        QCOMPARE(e.list()->count(), 300);
        // The line text is checked against personLineText under the default locale.
        QCOMPARE(e.list()->item(299)->text(), personLineText(*e.model.record(299), QLocale()));
        e.list()->setCurrentRow(299);
        e.press("SB_izm");
        QCOMPARE(e.edit()->text(), QStringLiteral("Лицо 300"));
        e.type(QStringLiteral("Последний"));
        e.press("SB_Ok");
        QCOMPARE(e.model.name(299), QStringLiteral("Последний"));
    }

    // The first click of a double-click switches the panels; the second lands
    // on the button that appeared under the still pointer and must not count:
    // a double-click on "Ок" deletes nobody, one on "+" adds nobody. A second
    // click after the pointer moved is a click of its own.
    void doubleClickCountsOnce_data()
    {
        QTest::addColumn<QString>("start");  // the button that opens the edit panel
        QTest::addColumn<QString>("first");  // clicked first
        QTest::addColumn<QString>("under");  // appears under the pointer
        QTest::addColumn<QString>("second"); // clicked second when the pointer moved
        QTest::addColumn<bool>("editing");   // the state after both clicks
        QTest::addColumn<int>("count");

        // count is the number of persons after both clicks: 4 when the add went through once, 3
        // when nothing was added or deleted.
        QTest::newRow("Ок while adding") << "SB_Add"
                                         << "SB_Ok"
                                         << "SB_Delete"
                                         << "" << false << 4;
        QTest::newRow("Ок while changing") << "SB_izm"
                                           << "SB_Ok"
                                           << "SB_Delete"
                                           << "" << false << 3;
        // The second click lands on Ок, which appeared under the pointer after +; the editor stays
        // editing and adds nobody.
        QTest::newRow("+") << ""
                           << "SB_Add"
                           << "SB_Ok"
                           << "" << true << 3;
        QTest::newRow("Изм") << ""
                             << "SB_izm"
                             << "SpeedButton1"
                             << "" << true << 3;
        // The second press moves onto + beyond the drag distance, so it counts: Ок changes person
        // 0, then + opens adding again.
        QTest::newRow("Ок, then + after a move") << "SB_izm"
                                                 << "SB_Ok"
                                                 << "SB_Delete"
                                                 << "SB_Add" << true << 3;
    }
    void doubleClickCountsOnce()
    {
        QFETCH(QString, start);
        QFETCH(QString, first);
        QFETCH(QString, under);
        QFETCH(QString, second);
        QFETCH(bool, editing);
        QFETCH(int, count);

        Editor e;
        // Raw window events need the window exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        if (!start.isEmpty())
            e.press(qPrintable(start));
        e.type(QStringLiteral("Новое имя"));
        auto* firstButton = e.get<QToolButton>(qPrintable(first));
        auto* underButton = e.get<QToolButton>(qPrintable(under));
        // The pointer must lie over both the first button and the one that appears in its place,
        // or the row tests nothing.
        const QRect both = overlap(e.form.get(), firstButton, underButton);
        QVERIFY(!both.isEmpty());
        QPoint secondAt = both.center();
        if (!second.isEmpty()) {
            auto* moved = e.get<QToolButton>(qPrintable(second));
            secondAt = placeInForm(e.form.get(), moved).center();
            // A move beyond the drag distance makes the second click a click of its own.
            QVERIFY((secondAt - both.center()).manhattanLength() >
                    QGuiApplication::styleHints()->startDragDistance());
        }

        clickTwiceQuickly(e.form.get(), both.center(), secondAt);
        QCOMPARE(e.model.count(), count);
        QCOMPARE(e.editing(), editing);
        QCOMPARE(e.browsing(), !editing);
        if (first == "SB_Ok")
            QVERIFY(e.model.name(count == 4 ? 3 : 0) == QStringLiteral("Новое имя"));

        // Later clicks count as ever.
        if (!editing) {
            // An ordinary click afterwards still deletes, so the guard does not swallow later
            // clicks.
            e.press("SB_Delete");
            QCOMPARE(e.model.count(), count - 1);
        }
    }

    // While the list has lines one of them is selected, whatever the mouse
    // or the keyboard does; "--", "Изм" and "Ок" then always have a person.
    void listKeepsASelection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on the blank area") << "blank";
        QTest::newRow("Ctrl+click on the selected line") << "ctrl";
        QTest::newRow("Ctrl+Space on the selected line") << "ctrlspace";
    }
    void listKeepsASelection()
    {
        QFETCH(QString, how);
        Editor e;
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        e.clickLine(1);
        QListWidget* l = e.list();
        if (how == "blank") {
            // A point 20 pixels below the last line lies in the blank area; the check makes sure
            // no row is there.
            const QRect last = l->visualItemRect(l->item(l->count() - 1));
            const QPoint below(last.center().x(), last.bottom() + 20);
            QVERIFY(!l->indexAt(below).isValid());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, below);
        } else if (how == "ctrl") {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              l->visualItemRect(l->item(1)).center());
        } else {
            l->setFocus();
            // Ctrl+Space would toggle the current item's selection in a list that allowed
            // deselecting it.
            QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
        }
        // In all three cases the selection stays on row 1.
        QCOMPARE(l->selectedItems().size(), 1);
        QCOMPARE(l->currentRow(), 1);

        e.press("SB_izm");
        QCOMPARE(e.edit()->text(), QStringLiteral("Лицо 2"));
        e.type(QStringLiteral("Другое"));
        e.press("SB_Ok");
        QCOMPARE(e.model.name(1), QStringLiteral("Другое"));
        e.clickLine(2);
        e.press("SB_Delete");
        QCOMPARE(e.model.count(), 2);
        // After a delete the list again selects exactly one row.
        QCOMPARE(e.list()->selectedItems().size(), 1);
    }

    // Enter applies an add or a change as "Ок" does, from the name field, the
    // picker or the list; Escape cancels it as "Отмена", and closes the editor
    // as "выход" only when no edit is under way.
    void enterAndEscape_data()
    {
        QTest::addColumn<QString>("start"); // "" for browsing
        QTest::addColumn<QString>("focus"); // the widget that takes the key
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name1"); // the first person afterwards
        QTest::addColumn<bool>("open");

        const int enter = Qt::Key_Return;
        const int escape = Qt::Key_Escape;
        // Each row gives the button pressed first, the widget given focus, the key, then the
        // person count, the first name and whether the editor is still open.
        QTest::newRow("Enter adds") << "SB_Add"
                                    << "F_Add" << enter << 4 << "Лицо 1" << true;
        // Key_Enter is the keypad key and Key_Return the main one; both apply.
        QTest::newRow("keypad Enter changes")
            << "SB_izm"
            << "F_Add" << int(Qt::Key_Enter) << 3 << "Набранное" << true;
        // Изм works on person 0, the row selected at start, hence the first name Набранное.
        QTest::newRow("Enter in the picker changes")
            << "SB_izm"
            << "DateTimePicker1" << enter << 3 << "Набранное" << true;
        QTest::newRow("Enter in the list adds") << "SB_Add"
                                                << "LB_FIO" << enter << 4 << "Лицо 1" << true;
        QTest::newRow("Escape cancels an add") << "SB_Add"
                                               << "F_Add" << escape << 3 << "Лицо 1" << true;
        QTest::newRow("Escape cancels a change") << "SB_izm"
                                                 << "F_Add" << escape << 3 << "Лицо 1" << true;
        // Escape while browsing closes the dialog as rejected.
        QTest::newRow("Escape while browsing closes")
            << ""
            << "LB_FIO" << escape << 3 << "Лицо 1" << false;
        QTest::newRow("Enter while browsing does nothing")
            << ""
            << "LB_FIO" << enter << 3 << "Лицо 1" << true;
    }
    void enterAndEscape()
    {
        QFETCH(QString, start);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, count);
        QFETCH(QString, name1);
        QFETCH(bool, open);

        Editor e;
        QApplication::setActiveWindow(e.form.get());
        QVERIFY(QTest::qWaitForWindowActive(e.form.get()));
        if (!start.isEmpty()) {
            e.press(qPrintable(start));
            e.type(QStringLiteral("Набранное"));
        }
        auto* target = e.get<QWidget>(qPrintable(focus));
        target->setFocus(Qt::TabFocusReason);
        // Focus may arrive through the event loop, so it is waited for.
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key));

        QCOMPARE(e.form->isVisible(), open);
        // Every row ends in Browsing, whether the key applied, cancelled, closed or did nothing.
        QCOMPARE(e.form->editMode(), TF_add::Browsing);
        if (open)
            QVERIFY(e.browsing());
        QCOMPARE(e.model.count(), count);
        QCOMPARE(e.model.name(0), name1);
        if (count == 4)
            QCOMPARE(e.model.name(3), QStringLiteral("Набранное"));
        if (!open)
            QCOMPARE(e.form->result(), int(QDialog::Rejected));
    }

    // «введите имя» is the hint of the empty field: a click into it and
    // typing gives the name typed, nothing more.
    void promptIsAHintNotText()
    {
        Editor e;
        QVERIFY(e.activate());
        e.press("SB_Add");
        QTest::mouseClick(e.edit(), Qt::LeftButton, {}, e.edit()->rect().center());
        QTest::keyClicks(e.edit(), QStringLiteral("Alice"));
        QCOMPARE(e.edit()->text(), QStringLiteral("Alice"));
        e.press("SB_Ok");
        QCOMPARE(e.model.count(), 4);
        QCOMPARE(e.model.name(3), QStringLiteral("Alice"));
    }

    // "+" from the keyboard leaves the focus in the name field, so typing
    // goes on there.
    void plusFromTheKeyboardFocusesTheName()
    {
        Editor e;
        QVERIFY(e.activate());
        auto* plus = e.get<QToolButton>("SB_Add");
        plus->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(plus->hasFocus());
        // Space presses the focused tool button as a click would.
        QTest::keyClick(plus, Qt::Key_Space);
        QVERIFY(e.editing());
        QTRY_VERIFY(e.edit()->hasFocus());
        // Keys go to whatever widget holds the focus, so a stored Bob shows that the focus moved
        // to the name field.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bob"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(e.model.count(), 4);
        QCOMPARE(e.model.name(3), QStringLiteral("Bob"));
    }

    // A name left empty or made of blanks is refused as a date that does not
    // exist is: a message at the field, the edit stays open, nothing stored.
    void blankNameRefused_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("name"); // typed over the field; "-" leaves it untouched
        QTest::addColumn<bool>("enter");
        QTest::newRow("untouched, Ок") << "SB_Add"
                                       << "-" << false;
        QTest::newRow("untouched, Enter") << "SB_Add"
                                          << "-" << true;
        QTest::newRow("blanks while adding") << "SB_Add"
                                             << "   " << false;
        QTest::newRow("emptied while changing") << "SB_izm"
                                                << "" << false;
        QTest::newRow("blanks while changing, Enter") << "SB_izm"
                                                      << " " << true;
    }
    void blankNameRefused()
    {
        QFETCH(QString, start);
        QFETCH(QString, name);
        QFETCH(bool, enter);
        Editor e;
        QVERIFY(e.activate());
        const std::vector<TFIO> before = e.model.persons();
        e.press(qPrintable(start));
        // Emptying the field first lets the row's name replace it; "-" keeps what + or Изм put
        // there, an empty field or Лицо 1.
        if (name != QLatin1String("-")) {
            e.edit()->selectAll();
            e.edit()->del();
            QTest::keyClicks(e.edit(), name);
        }
        if (enter) {
            // Enter is sent from the picker, so the name check holds for each way of confirming.
            e.picker()->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(e.picker()->hasFocus());
            QTest::keyClick(e.picker(), Qt::Key_Return);
        } else {
            e.press("SB_Ok");
        }
        QVERIFY(e.editing());
        QVERIFY(e.form->editMode() != TF_add::Browsing);
        // The tooltip shows up through the event loop, so it is awaited, as is the focus going
        // back to the name field.
        QTRY_COMPARE(QToolTip::text(), NoNameHint);
        QTRY_VERIFY(e.edit()->hasFocus());
        const std::vector<TFIO> after = e.model.persons();
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i)
            QCOMPARE(after[i].Fio, before[i].Fio);

        // A name typed then is taken.
        QTest::keyClicks(e.edit(), QStringLiteral("Carol"));
        e.press("SB_Ok");
        QVERIFY(e.browsing());
        // A change applies to person 0, the row selected at start.
        QCOMPARE(e.model.name(start == QLatin1String("SB_Add") ? 3 : 0), QStringLiteral("Carol"));
    }

    // "Ок" by the mouse while the picker holds a date that does not exist
    // stores nothing either.
    void impossibleDateNotStoredByOk()
    {
        Editor e;
        QVERIFY(e.activate());
        e.press("SB_Add");
        QTest::keyClicks(e.edit(), QStringLiteral("Dave"));
        e.picker()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(e.picker()->hasFocus());
        // The date is typed key by key; February has no 31st, so the picker holds no date that
        // exists.
        QTest::keyClicks(e.picker(), QStringLiteral("31.02.1988"));
        e.press("SB_Ok");
        QCOMPARE(e.model.count(), 3);
        QVERIFY(e.editing());
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Такой даты нет: 31.02.1988"));
    }

    // A whole birth date typed into the editor, as people type it under each
    // locale, is the date stored, with the picker's own time of day.
    void typedBirthDateStored_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("line");
        const QDate birth(1976, 6, 15);
        // Each row types the date in the locale's own order and separators; the expected line is
        // always day, month, year, with only the separator varying.
        QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << "15.06.1976"
                               << "15.06.1976 Erin";
        QTest::newRow("ru_RU short") << QLocale(QLocale::Russian, QLocale::Russia) << "15.6.1976"
                                     << "15.06.1976 Erin";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "6/15/1976"
                               << "15/06/1976 Erin";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "15/06/1976"
                               << "15/06/1976 Erin";
        // Dashes are typed here, and the line shows dots, so a separator other than the one shown
        // is still accepted.
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "15-06-1976"
                               << "15.06.1976 Erin";
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "1976/6/15"
                               << "15/06/1976 Erin";
    }
    void typedBirthDateStored()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(QString, line);
        // The whole editor under the locale, as the program runs under one.
        struct LocaleScope {
            QLocale before;
            explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
            ~LocaleScope() { QLocale::setDefault(before); }
        } scope(locale);
        Editor e;
        QVERIFY(e.activate());

        auto* plus = e.get<QToolButton>("SB_Add");
        plus->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(plus->hasFocus());
        QTest::keyClick(plus, Qt::Key_Space);
        QTRY_VERIFY(e.edit()->hasFocus());
        QTest::keyClicks(e.edit(), QStringLiteral("Erin"));
        // Shift+Tab from the name field must land on the picker, as the wait below checks.
        QTest::keyClick(e.edit(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(e.picker()->hasFocus());
        QTest::keyClicks(e.picker(), keys);
        QTest::keyClick(e.picker(), Qt::Key_Return);

        QVERIFY(e.browsing());
        QCOMPARE(e.model.count(), 4);
        QCOMPARE(e.model.name(3), QStringLiteral("Erin"));
        // Only the date is typed, so the time of day stays PickerTime.
        QCOMPARE(e.model.record(3)->BirthDate, dateValue(QDate(1976, 6, 15), PickerTime));
        QCOMPARE(e.lines().last(), line);
    }

    // A deleted person comes back at once, at its place, with its date and
    // time of day: by Ctrl+Z or the list's menu, the last one deleted first,
    // also when the register was left empty.
    void deletedPersonComesBack_data()
    {
        QTest::addColumn<int>("persons");
        QTest::addColumn<QList<int>>("deleteRows");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("middle, Ctrl+Z") << 3 << QList<int>{1} << false;
        QTest::newRow("middle, menu") << 3 << QList<int>{1} << true;
        QTest::newRow("the only person") << 1 << QList<int>{0} << false;
        // deleteRows lists the rows clicked and deleted in turn; {2, 0, 0} removes the last person
        // and then the first twice, emptying the register.
        QTest::newRow("everyone, one by one") << 3 << QList<int>{2, 0, 0} << false;
    }
    void deletedPersonComesBack()
    {
        QFETCH(int, persons);
        QFETCH(QList<int>, deleteRows);
        QFETCH(bool, byMenu);
        Editor e(persons);
        QVERIFY(e.activate());
        // A time of day of 0.25 on the first person checks that a restore keeps the stored time,
        // not the picker's.
        e.model.setBirthDate(0, dateValue(QDate(1980, 3, 10), 0.25));
        const std::vector<TFIO> before = e.model.persons();
        const QStringList lines = e.lines();
        QVERIFY(!e.restore()->isEnabled());

        for (const int row : deleteRows) {
            e.clickLine(row);
            const QString name = e.model.name(row);
            e.press("SB_Delete");
            QVERIFY(e.restore()->isEnabled());
            // The tooltip after each delete names the person and mentions Ctrl+Z.
            QTRY_VERIFY(QToolTip::text().contains(name));
            QVERIFY(QToolTip::text().contains(QStringLiteral("Ctrl+Z")));
        }
        QCOMPARE(e.model.count(), persons - int(deleteRows.size()));
        QVERIFY(e.list()->actions().contains(e.restore()));
        QCOMPARE(e.list()->contextMenuPolicy(), Qt::ActionsContextMenu);

        // Restores go in the reverse order of the deletes, and each puts the list back on the row
        // the person was deleted from.
        for (qsizetype i = deleteRows.size() - 1; i >= 0; --i) {
            if (byMenu) {
                e.restore()->trigger();
            } else {
                e.list()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(e.list(), Qt::Key_Z, Qt::ControlModifier);
            }
            QCOMPARE(e.list()->currentRow(), deleteRows.at(i));
        }
        QVERIFY(!e.restore()->isEnabled());
        const std::vector<TFIO> after = e.model.persons();
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            QCOMPARE(after[i].Fio, before[i].Fio);
            QCOMPARE(after[i].BirthDate, before[i].BirthDate);
        }
        QCOMPARE(e.lines(), lines);
        QCOMPARE(e.mainList.count(), persons);
        QVERIFY(e.mainList.currentIndex() >= 0);

        // Nothing more to bring back: a further Ctrl+Z changes nothing.
        QTest::keyClick(e.list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.model.count(), persons);
    }

    // An edit under way keeps its fields: Ctrl+Z there is the name field's own.
    void noRestoreWhileEditing()
    {
        Editor e;
        QVERIFY(e.activate());
        e.press("SB_Delete");
        QCOMPARE(e.model.count(), 2);
        e.press("SB_izm");
        // While an edit is under way, restoreDeleted refuses and returns false, leaving two
        // persons.
        QVERIFY(!e.form->restoreDeleted());
        QCOMPARE(e.model.count(), 2);
        QCOMPARE(e.form->editMode(), TF_add::Changing);
        e.press("SpeedButton1");
        // After the cancel the same call brings the person back.
        QVERIFY(e.form->restoreDeleted());
        QCOMPARE(e.model.count(), 3);
    }

    void exitCloses()
    {
        Editor e;
        QVERIFY(e.form->isVisible());
        e.press("SpeedButton2");
        QVERIFY(!e.form->isVisible());
        // выход closes the dialog as rejected.
        QCOMPARE(e.form->result(), int(QDialog::Rejected));
    }

    void gallery()
    {
        Editor e;
        // Pictures of the browsing and the changing states go to the gallery; the last check shows
        // the second picture caught the editing panel.
        QVERIFY(kvtest::saveToGallery(e.form->grab(), QStringLiteral("personeditor.png")));
        e.press("SB_izm");
        QVERIFY(kvtest::saveToGallery(e.form->grab(), QStringLiteral("personeditor-change.png")));
        QVERIFY(e.editing());
    }
};

KV_TEST(TestPersonEditor)
#include "tst_personeditor.moc"
