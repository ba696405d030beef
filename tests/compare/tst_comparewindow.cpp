// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "compare/chartstretch.h"
#include "compare/comparewindow.h"
#include "controls/datepicker.h"
#include "controls/kelv1image.h"
#include "core/palette.h"
#include "imagetools.h"
#include "inifile.h"
#include "main/maincomparehost.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "register/personmodel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace kv;
using namespace kvtest;

namespace {

const QDate Today = FixedToday;
// Борис is born 1765 days before Анна, and Вера 3214 days before Борис; the age lines below expect
// these day counts.
const QDate AnnaBirth(1990, 2, 1);
const QDate BorisBirth(1985, 4, 3);
const QDate VeraBirth(1976, 6, 15);

// The main window, shown, over the first persons of Анна, Борис and Вера.
struct Fixture : MainWindowFixture {
    // Writes an ini holding the first `persons` of the three people and builds the main window
    // from it. If the window is not exposed the fixture only logs a warning, so the test can still
    // go on.
    explicit Fixture(int persons)
        : MainWindowFixture(settingsIni(QList<IniPerson>{{QStringLiteral("Анна"), AnnaBirth},
                                                         {QStringLiteral("Борис"), BorisBirth},
                                                         {QStringLiteral("Вера"), VeraBirth}}
                                            .first(persons)))
    {
        if (!show())
            qWarning("main window not exposed");
    }
    PersonModel& persons() { return form->persons(); }
    // Another name for the fixture's main window pointer; it refers to the same unique_ptr, not a
    // copy.
    std::unique_ptr<TForm1>& form1 = form;
    // The host is built from *form, which the base class has already constructed by the time this
    // member is initialised.
    MainCompareHost host{*form};
};

// Looks a child up by object name; a missing control logs its name and yields null.
template <typename T> T* find(QWidget& w, const char* name)
{
    auto* child = w.findChild<T*>(QLatin1String(name));
    if (!child)
        qWarning("no control %s", name);
    return child;
}

QString text(QWidget& w, const char* name)
{
    return find<QLabel>(w, name)->text();
}

QDate pickerDate(QWidget& w, const char* name)
{
    return find<DatePicker>(w, name)->date();
}

// The four images in Image1 to Image4 order, so that an index doubles as a Cycle value, as
// recomputeFillsChartsAndReport relies on.
std::array<TKelv1_Image*, CycleCount> images(QWidget& w)
{
    return {find<TKelv1_Image>(w, "Image1"), find<TKelv1_Image>(w, "Image2"),
            find<TKelv1_Image>(w, "Image3"), find<TKelv1_Image>(w, "Image4")};
}

// Ending of the age line when both lists show the same person; callers put the name in front of
// it.
const QString SamePersonAge = QStringLiteral("разница в возрасте  0 Дней  ");

} // namespace

class TestCompareWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks the fixed pixel layout, the colours and fonts, the controls' states and that the
    // window opens centred over the main window.
    void layout()
    {
        Fixture f(3);
        CompareWindow w(f.host, f.form1.get());
        QCOMPARE(w.size(), QSize(621, 453));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // The title is padded with 57 leading blanks.
        QCOMPARE(w.windowTitle(), QString(57, QLatin1Char(' ')) +
                                      QStringLiteral("Сравнение биоритмов у двух личностей"));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(
            !(w.windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
        QCOMPARE(w.font().pixelSize(), 11);

        const struct {
            const char* name;
            QRect place;
        } places[] = {
            {"CB_Fio", {0, 12, 113, 21}},
            {"CB_Fio2", {160, 12, 113, 21}},
            {"SpeedButton2", {127, 13, 17, 17}},
            {"DateTimePicker1", {5, 35, 102, 21}},
            {"DateTimePicker2", {165, 35, 102, 21}},
            {"Label1", {0, 56, 281, 15}},
            {"Image1", {3, 77, 271, 81}},
            {"Image2", {3, 173, 271, 81}},
            {"Image3", {3, 267, 271, 81}},
            {"Image4", {3, 365, 271, 69}},
            {"Button1", {200, 440, 75, 25}},
            {"ScrollBox1", {282, 8, 336, 441}},
        };
        for (const auto& p : places)
            QCOMPARE(find<QWidget>(w, p.name)->geometry(), p.place);
        const struct {
            const char* name;
            QPoint at;
            QColor colour;
        } labels[] = {
            {"Label6", {16, 0}, Qt::blue},  {"Label7", {176, 0}, Qt::blue},
            {"Label2", {3, 157}, clMaroon}, {"Label3", {3, 253}, QColor(0, 0x80, 0x80)},
            {"Label4", {3, 349}, clNavy},   {"Label5", {3, 434}, clMaroon},
        };
        for (const auto& l : labels) {
            auto* label = find<QLabel>(w, l.name);
            QCOMPARE(label->pos(), l.at);
            QCOMPARE(label->palette().color(QPalette::WindowText), l.colour);
            // Each label is as wide as its text.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        }
        QCOMPARE(text(w, "Label6"), QStringLiteral("Личность № 1"));
        QCOMPARE(text(w, "Label7"), QStringLiteral("Личность № 2"));
        auto* ageLine = find<QLabel>(w, "Label1");
        QCOMPARE(ageLine->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(ageLine->alignment() & Qt::AlignHCenter);
        QCOMPARE(ageLine->font().family(), QStringLiteral("Comic Sans MS"));

        for (const char* name : {"CB_Fio", "CB_Fio2"}) {
            auto* list = find<QComboBox>(w, name);
            QVERIFY(!list->isEditable());
            QCOMPARE(list->palette().color(QPalette::Base), clInfoBk);
            // Both lists show the main window's own PersonModel, so any change to the register
            // reaches them at once.
            QCOMPARE(list->model(), &f.persons());
            // Hints show only on the "+" button and the pickers.
            QVERIFY(list->toolTip().isEmpty());
        }
        QCOMPARE(find<QComboBox>(w, "CB_Fio2")->accessibleDescription(),
                 QStringLiteral("Выбирите личность №2 из списка"));
        for (const char* name : {"DateTimePicker1", "DateTimePicker2"}) {
            auto* picker = find<DatePicker>(w, name);
            // The pickers show dates but are disabled; userEditedDateGoesToTheChosenRecord enables
            // one on purpose to test writing back.
            QVERIFY(!picker->isEnabled());
            QCOMPARE(picker->toolTip(), QStringLiteral("Введите дату вашего рождения"));
            QCOMPARE(picker->palette().color(QPalette::Base), clInfoBk);
        }
        QVERIFY(find<QPushButton>(w, "Button1")->isHidden());
        QCOMPARE(find<QPushButton>(w, "Button1")->text(), QStringLiteral("Вычислить"));

        auto* report = find<QLabel>(w, "StaticText1");
        // The report is a label inside the scroll area's viewport, so it scrolls along with it.
        QCOMPARE(report->parentWidget(), find<QScrollArea>(w, "ScrollBox1")->viewport());
        QCOMPARE(report->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(report->palette().color(QPalette::Window), clInfoBk);

        // The window opens centred over the main window (here in the middle of the
        // screen, so that the centred window fits on it).
        QRect main = f.form1->geometry();
        // The main window is moved to the middle of the screen so the centred compare window fits
        // on screen and is not pushed aside, which would break the 2-pixel tolerance checked
        // below.
        main.moveCenter(f.form1->screen()->availableGeometry().center());
        f.form1->move(main.topLeft());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Once shown, the report label is stretched to the viewport's full width.
        QCOMPARE(report->width(), find<QScrollArea>(w, "ScrollBox1")->viewport()->width());
        QVERIFY((w.geometry().center() - f.form1->geometry().center()).manhattanLength() <= 2);
    }

    // The "+" button copies the tooltip of the main window's add-name action and triggers that
    // action when clicked.
    void plusButtonRunsTheMainWindowsAddCommand()
    {
        Fixture f(2);
        CompareWindow w(f.host, f.form1.get());
        auto* plus = find<QToolButton>(w, "SpeedButton2");
        QAction* addName = f.form1->addNameAction();
        QCOMPARE(plus->text(), QStringLiteral("+"));
        QCOMPARE(plus->toolTip(), addName->toolTip());
        // After the action's tooltip changes, the button must still read "+" rather than take over
        // the action's text.
        addName->setToolTip(addName->toolTip() + QLatin1Char(' '));
        QCOMPARE(plus->text(), QStringLiteral("+"));

        // The editor is not opened here: only that the click reaches the command.
        QObject::disconnect(addName, &QAction::triggered, f.form1.get(), nullptr);
        // The spy counts triggered emissions, so one click must lead to exactly one emission.
        QSignalSpy triggered(addName, &QAction::triggered);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
    }

    // With one person both lists pick index 0 and every percentage is 100; with three, the second
    // list starts on index 1, Борис.
    void fillPersonLists_data()
    {
        QTest::addColumn<int>("persons");
        QTest::addColumn<int>("second");
        QTest::addColumn<QDate>("secondBirth");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QStringList>("percents");
        QTest::newRow("one person, compared with himself")
            << 1 << 0 << AnnaBirth << QStringLiteral("Анна") + SamePersonAge
            << QStringList{QStringLiteral("Совместимость физического биоритма 100%"),
                           QStringLiteral("Эмоциональная Совместимость 100%"),
                           QStringLiteral("Интеллектуальная Совместимость 100%"),
                           QStringLiteral("Совместимость интуитивного цикла 100%")};
        // 1765 days apart, Анна born later.
        QTest::newRow("three persons, the first against the second")
            << 3 << 1 << BorisBirth << QStringLiteral("Анна Моложе Борис  на 1765  Дней  ")
            << QStringList{QStringLiteral("Совместимость физического биоритма 48%"),
                           QStringLiteral("Эмоциональная Совместимость 92%"),
                           QStringLiteral("Интеллектуальная Совместимость 4%"),
                           QStringLiteral("Совместимость интуитивного цикла 11%")};
    }

    // Checks the state right after construction: list sizes and choices, picker dates, the age
    // line, the four percentage lines, images sized to their widgets and the report scroll range.
    void fillPersonLists()
    {
        QFETCH(int, persons);
        QFETCH(int, second);
        QFETCH(QDate, secondBirth);
        QFETCH(QString, age);
        QFETCH(QStringList, percents);
        Fixture f(persons);
        CompareWindow w(f.host, f.form1.get());

        QCOMPARE(find<QComboBox>(w, "CB_Fio")->count(), persons);
        QCOMPARE(find<QComboBox>(w, "CB_Fio2")->count(), persons);
        QCOMPARE(find<QComboBox>(w, "CB_Fio")->currentIndex(), 0);
        QCOMPARE(find<QComboBox>(w, "CB_Fio2")->currentIndex(), second);
        QCOMPARE(pickerDate(w, "DateTimePicker1"), AnnaBirth);
        QCOMPARE(pickerDate(w, "DateTimePicker2"), secondBirth);
        QCOMPARE(text(w, "Label1"), age);
        QCOMPARE((QStringList{text(w, "Label2"), text(w, "Label3"), text(w, "Label4"),
                              text(w, "Label5")}),
                 percents);
        for (TKelv1_Image* image : images(w))
            QCOMPARE(image->picture().size(), image->size());
        QCOMPARE(w.scrollRange(), TForm4::ReportScrollRange);
    }

    // A recompute shows its new report from the top, whatever brought it.
    void newReportOpensAtTheTop_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("first list, down key") << QStringLiteral("CB_Fio");
        QTest::newRow("second list, down key") << QStringLiteral("CB_Fio2");
        QTest::newRow("register edit") << QStringLiteral("register");
    }
    void newReportOpensAtTheTop()
    {
        QFETCH(QString, change);
        Fixture f(3);
        CompareWindow w(f.host, f.form1.get());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QScrollBar* bar = find<QScrollArea>(w, "ScrollBox1")->verticalScrollBar();
        // The scroll bar only gets a range after the report is laid out, so the test waits for it
        // before scrolling to the bottom.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        const QString before = text(w, "Label1");
        if (change == QLatin1String("register")) {
            // Changing record 0's birth date from outside the window must set off the same
            // recompute as a user's choice.
            f.persons().setBirthDate(0, dateValue(QDate(1991, 3, 9)));
        } else {
            auto* list = w.findChild<QComboBox*>(change);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            // Down moves the first list from 0 to 1 and the second from 1 to 2.
            QCOMPARE(list->currentIndex(), change == QLatin1String("CB_Fio") ? 1 : 2);
        }
        // A changed age line proves a recompute happened before the scroll position is checked.
        QVERIFY(text(w, "Label1") != before);
        QCOMPARE(bar->value(), 0);
    }

    // Choosing the same person in both lists must give exactly the labels, report and charts of a
    // register that holds only that person.
    void choosingTheSamePersonTwiceIsLikeARegisterOfOne()
    {
        Fixture one(1);
        CompareWindow alone(one.host, one.form1.get());
        Fixture three(3);
        CompareWindow w(three.host, three.form1.get());
        auto* list2 = find<QComboBox>(w, "CB_Fio2");
        list2->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, the signal Qt sends only for a user's choice,
        // so the test emits it by hand.
        Q_EMIT list2->activated(0);
        QCOMPARE(pickerDate(w, "DateTimePicker2"), AnnaBirth);
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "StaticText1"})
            QCOMPARE(text(w, name), text(alone, name));
        const auto shown = images(w);
        const auto expected = images(alone);
        for (std::size_t c = 0; c < shown.size(); ++c)
            QCOMPARE(shown[c]->picture(), expected[c]->picture());
    }

    void recomputeFillsChartsAndReport()
    {
        Fixture f(3);
        CompareWindow w(f.host, f.form1.get());
        find<QComboBox>(w, "CB_Fio")->setCurrentIndex(2); // Вера
        // Вера (index 2) against Борis, who is still in the second list.
        Q_EMIT find<QComboBox>(w, "CB_Fio")->activated(2);
        QCOMPARE(pickerDate(w, "DateTimePicker1"), VeraBirth);

        // Each image holds its own cycle: the chart of that cycle with both curves.
        const DateValue birth1 = find<DatePicker>(w, "DateTimePicker1")->value();
        const DateValue birth2 = find<DatePicker>(w, "DateTimePicker2")->value();
        const auto shown = images(w);
        for (int c = 0; c < CycleCount; ++c) {
            TKelv1_Image* image = shown[static_cast<std::size_t>(c)];
            // Each picture must equal the main window's comparison chart for that cycle and both
            // birth dates, stretched to the image.
            const QImage chart = f.form1->compareChart(static_cast<Cycle>(c), birth1, birth2);
            QCOMPARE(image->picture(), stretchChart(chart, image->size()));
        }
        // Only the emotional curve is green, only the intellectual blue (ANDed with the
        // background) and only the intuitive one magenta.
        const std::array<QRgb, 3> colours{0x008000, 0x0000E1, 0xFF00E1};
        // Starting at 1 skips the first image; image c must contain more than 100 pixels of colour
        // c-1 and none of the other two.
        for (std::size_t c = 1; c < shown.size(); ++c)
            for (std::size_t k = 0; k < colours.size(); ++k) {
                const int n = countColour(shown[c]->picture(), colours[k]);
                QVERIFY2(k + 1 == c ? n > 100 : n == 0, qPrintable(QString::number(c)));
            }

        // On screen the report uses plain newlines: no '\r' remains and no three newlines in a
        // row, and a paragraph without a heading follows one blank line.
        const QString report = text(w, "StaticText1");
        QVERIFY(report.startsWith(QStringLiteral("    -=  Результат Анализа сравнения  =-\n"
                                                 "Сравниваются биоритмы Вера и Борис\n")));
        QVERIFY(!report.contains(QLatin1Char('\r')));
        QVERIFY(!report.contains(QStringLiteral("\n\n\n")));
        QVERIFY(report.contains(QStringLiteral("\n\nВот так можно характеризировать браки с")));
        // Вера is born 3214 days before Борис.
        QCOMPARE(text(w, "Label1"), QStringLiteral("Вера Старше Борис  на 3214  Дней  "));

        // The whole report can be scrolled to; the range is 900 unless it needs more.
        auto* panel = find<QLabel>(w, "StaticText1");
        auto* box = find<QScrollArea>(w, "ScrollBox1");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Height the report's text takes when wrapped to the panel's inner width.
        const auto textHeight = [panel] {
            const QRect r(0, 0, panel->contentsRect().width(), 100000);
            return panel->fontMetrics().boundingRect(r, Qt::TextWordWrap, panel->text()).height();
        };
        // Scroll maximum plus page step is the total height that can be scrolled over.
        const auto scrolled = [box] {
            return box->verticalScrollBar()->maximum() + box->verticalScrollBar()->pageStep();
        };
        // With the design font the text stays below 900, so panel and scroll range stay at exactly
        // 900.
        QCOMPARE(w.scrollRange(), 900);
        QVERIFY(textHeight() < 900);
        QCOMPARE(panel->height(), 900);
        QCOMPARE(scrolled(), 900);
        // Wrapped in a larger font the report outgrows the range, and the panel grows.
        QFont large = panel->font();
        large.setPixelSize(24);
        panel->setFont(large);
        w.Button1Click();
        // Lets the new size reach the scroll area before it is measured.
        QCoreApplication::processEvents();
        QVERIFY(textHeight() > 900);
        QVERIFY(panel->height() >= textHeight());
        QCOMPARE(scrolled(), panel->height());
    }

    // Opening the window makes the main window publish the second person's day numbers; its next
    // own paint must go back to its person, with no comparison flags and the same chart as before.
    void mainWindowDrawsNormallyAfterwards()
    {
        Fixture f(3);
        // Taken before the compare window exists, as the reference for a normal redraw.
        const QImage normal = f.form1->lastChart().chart;
        const auto mainDays = f.form1->publishedDays();
        CompareWindow w(f.host, f.form1.get());

        // While comparing, the main window publishes the second person's numbers.
        const CycleDays second = cycleDays(find<DatePicker>(w, "DateTimePicker2")->value(),
                                           f.form1->currentDate(), f.form1->activePeriods());
        QCOMPARE(dateOf(find<DatePicker>(w, "DateTimePicker2")->value()), BorisBirth);
        QCOMPARE(f.form1->publishedDays(), second.day);
        QCOMPARE(f.form1->publishedDaysLived(), qint64(second.lived));

        // Its next redraw is a normal one of its own person.
        f.form1->Image11Paint();
        QCOMPARE(f.form1->publishedDays(), mainDays);
        const auto flags = f.form1->lastChart().compareFlags;
        QCOMPARE(flags, (std::array<int, CycleCount>{}));
        QCOMPARE(f.form1->lastChart().chart, normal);
    }

    void followsTheRegister()
    {
        Fixture f(3);
        CompareWindow w(f.host, f.form1.get());
        auto* list1 = find<QComboBox>(w, "CB_Fio");
        auto* list2 = find<QComboBox>(w, "CB_Fio2");
        PersonModel& persons = f.persons();
        // Reads a birth date from the record itself, not from a picker.
        const auto birth = [&](int i) { return dateOf(persons.record(i)->BirthDate); };

        // Appended: both lists offer the new person and keep their choices.
        persons.append(QStringLiteral("Глеб"), dateValue(QDate(2000, 1, 1), 0));
        QCOMPARE(list1->count(), 4);
        QCOMPARE(list2->count(), 4);
        QCOMPARE(list2->itemText(3), QStringLiteral("Глеб"));
        QCOMPARE(list1->currentText(), QStringLiteral("Анна"));
        QCOMPARE(list2->currentText(), QStringLiteral("Борис"));

        // The second person renamed: the list and the age line show the new name.
        persons.rename(1, QStringLiteral("Борис Петров"));
        QCOMPARE(list2->currentText(), QStringLiteral("Борис Петров"));
        QCOMPARE(text(w, "Label1"), QStringLiteral("Анна Моложе Борис Петров  на 1765  Дней  "));

        // A delete selects the first entry of both lists, as the editor does,
        // and the pickers and the comparison follow.
        list1->setCurrentIndex(2); // Вера
        Q_EMIT list1->activated(2);
        // After this delete the register is Борис Петров, Вера, Глеб, and both lists go to index
        // 0, so the window compares Борис Петров with himself.
        persons.remove(0);
        QCOMPARE(list1->currentIndex(), 0);
        QCOMPARE(list2->currentIndex(), 0);
        QCOMPARE(list1->currentText(), QStringLiteral("Борис Петров"));
        QCOMPARE(pickerDate(w, "DateTimePicker1"), BorisBirth);
        QCOMPARE(pickerDate(w, "DateTimePicker2"), BorisBirth);
        QCOMPARE(text(w, "Label1"), QStringLiteral("Борис Петров") + SamePersonAge);

        // Now the register is Вера, Глеб; both lists fall back to Вера.
        persons.remove(0);
        QCOMPARE(list1->currentText(), QStringLiteral("Вера"));
        QCOMPARE(list2->currentText(), QStringLiteral("Вера"));
        QCOMPARE(pickerDate(w, "DateTimePicker2"), VeraBirth);
        QCOMPARE(text(w, "Label1"), QStringLiteral("Вера") + SamePersonAge);

        // A birth date changed elsewhere reaches the picker.
        persons.setBirthDate(1, dateValue(QDate(2001, 1, 1), 0));
        list2->setCurrentIndex(1);
        Q_EMIT list2->activated(1);
        persons.setBirthDate(1, dateValue(QDate(2002, 2, 2), 0));
        QCOMPARE(pickerDate(w, "DateTimePicker2"), QDate(2002, 2, 2));

        // Nothing the window did wrote a date into a record.
        QCOMPARE(birth(0), VeraBirth);
        QCOMPARE(birth(1), QDate(2002, 2, 2));

        // Everybody removed: empty lists and results, no error.
        persons.remove(1);
        persons.remove(0);
        QCOMPARE(list1->currentIndex(), -1);
        QCOMPARE(list2->currentIndex(), -1);
        for (TKelv1_Image* image : images(w))
            QVERIFY(image->picture().isNull());
        QVERIFY(text(w, "Label1").isEmpty());
        QVERIFY(text(w, "StaticText1").isEmpty());

        // A person added again is compared with himself.
        persons.append(QStringLiteral("Дина"), dateValue(QDate(1995, 5, 5), 0));
        QCOMPARE(list1->currentText(), QStringLiteral("Дина"));
        QCOMPARE(list2->currentText(), QStringLiteral("Дина"));
        QCOMPARE(pickerDate(w, "DateTimePicker1"), QDate(1995, 5, 5));
        QCOMPARE(text(w, "Label1"), QStringLiteral("Дина") + SamePersonAge);
        for (TKelv1_Image* image : images(w))
            QVERIFY(!image->picture().isNull());
    }

    void registerReplacedAsAWhole()
    {
        Fixture f(1);
        CompareWindow w(f.host, f.form1.get());
        // After a reset with two persons the lists pick the first and the second, as a fresh
        // window would; Ян is born before Ия, so the age line reads Старше.
        f.persons().reset({TFIO{dateValue(QDate(1970, 1, 1), 0), QStringLiteral("Ян")},
                           TFIO{dateValue(QDate(1980, 1, 1), 0), QStringLiteral("Ия")}});
        QCOMPARE(find<QComboBox>(w, "CB_Fio")->currentText(), QStringLiteral("Ян"));
        QCOMPARE(find<QComboBox>(w, "CB_Fio2")->currentText(), QStringLiteral("Ия"));
        QCOMPARE(pickerDate(w, "DateTimePicker2"), QDate(1980, 1, 1));
        QVERIFY(text(w, "Label1").startsWith(QStringLiteral("Ян Старше Ия  на ")));
        // Clearing the register empties the lists and the percentage lines.
        f.persons().clear();
        QCOMPARE(find<QComboBox>(w, "CB_Fio")->count(), 0);
        QVERIFY(text(w, "Label2").isEmpty());
    }

    void userEditedDateGoesToTheChosenRecord()
    {
        // The pickers are disabled; should one be edited, the date lands in
        // the record that its list shows, even after the register shifted.
        Fixture f(3);
        CompareWindow w(f.host, f.form1.get());
        // Removing Анна moves Борис to record 0 while the second list still shows him.
        f.persons().remove(0);
        auto* picker = find<DatePicker>(w, "DateTimePicker2");
        QCOMPARE(find<QComboBox>(w, "CB_Fio2")->currentText(), QStringLiteral("Борис"));
        picker->setEnabled(true);
        picker->setDate(QDate(1986, 4, 3));
        // The edited date goes to Борис's new index, 0, and Вера's record is left as it was.
        QCOMPARE(dateOf(f.persons().record(0)->BirthDate), QDate(1986, 4, 3));
        QCOMPARE(dateOf(f.persons().record(1)->BirthDate), VeraBirth);
    }

    // The register is emptied before the window is built; it must open with empty lists and
    // results, the design scroll range and no modal dialog, and user actions must not add records.
    void emptyRegister()
    {
        Fixture f(1);
        f.persons().clear();
        CompareWindow w(f.host, f.form1.get());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(find<QComboBox>(w, "CB_Fio")->count(), 0);
        QCOMPARE(find<QComboBox>(w, "CB_Fio2")->currentIndex(), -1);
        for (TKelv1_Image* image : images(w))
            QVERIFY(image->picture().isNull());
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "StaticText1"})
            QVERIFY2(text(w, name).isEmpty(), name);
        QCOMPARE(w.scrollRange(), TForm4::DesignScrollRange);
        QVERIFY(!QApplication::activeModalWidget());
        // A user's choice in an empty list changes nothing either.
        w.Button1Click();
        w.CB_FioChange();
        QCOMPARE(f.persons().count(), 0);
    }

    // Shrinking from 382×123 to 271×81 must keep at least one green pixel in each output row of a
    // one-pixel diagonal, and leave the top-right corner as background.
    void stretchKeepsThinCurves()
    {
        // A one-pixel diagonal on the light background survives any shrinking.
        QImage chart(382, 123, QImage::Format_RGB32);
        chart.fill(clInfoBk);
        // A diagonal from (0,0) to (122,122).
        for (int x = 0; x < 123; ++x)
            chart.setPixel(x, x, qRgb(0, 0x80, 0));
        const QImage small = stretchChart(chart, QSize(271, 81));
        QCOMPARE(small.size(), QSize(271, 81));
        for (int y = 0; y < 81; ++y) {
            int green = 0;
            for (int x = 0; x < 271; ++x)
                green += small.pixel(x, y) == qRgb(0, 0x80, 0);
            QVERIFY2(green > 0, qPrintable(QString::number(y)));
        }
        QCOMPARE(small.pixel(270, 0), clInfoBk.rgb());
        // Growing repeats pixels.
        const QImage big = stretchChart(chart, QSize(764, 246));
        QCOMPARE(big.pixel(3, 3), qRgb(0, 0x80, 0));
        QCOMPARE(big.pixel(2, 3), qRgb(0, 0x80, 0));
        // A null chart gives a null result.
        QVERIFY(stretchChart(QImage(), QSize(10, 10)).isNull());
    }

    // Saves a picture of the window only when KVENTAL_GALLERY=1 is set; a plain run writes nothing
    // and still passes.
    void gallery()
    {
        Fixture f(3);
        CompareWindow w(f.host, f.form1.get());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Button1Click();
        QVERIFY(kvtest::saveToGallery(w.grab(), QStringLiteral("compare.png")));
    }
};

// Adds this class to the shared registry so the common main can run it.
KV_TEST(TestCompareWindow)
#include "tst_comparewindow.moc"
