// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/datepicker.h"
#include "controls/ellipsebutton.h"
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kv;
using namespace kvtest;

namespace {

// Adds to the main window fixture the few steps the keyboard tests share: making the window
// active, reading the shown date, pressing keys at a control and finding the context menu.
struct Keyboard : MainWindowFixture {
    // Keys and window shortcuts reach only an active window, so the window is made active and
    // waited for; false means it either did not show or did not become active in time.
    [[nodiscard]] bool showActive()
    {
        if (!show())
            return false;
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitForWindowActive(form.get());
    }
    // The date the day keys and «Сегодня» move.
    QDate current() const { return find<DatePicker>("DateTimePicker2")->date(); }
    // Keys go where the user's keys go: to the control with the focus.
    void press(QWidget* focus, const QKeySequence& keys)
    {
        // Setting the focus first and then sending to QApplication::focusWidget() makes the key
        // land where Qt put the focus, which is another widget when the control has a focus proxy.
        focus->setFocus(Qt::OtherFocusReason);
        // Only the first combination of the sequence is sent; every sequence these tests use has
        // just one.
        const QKeyCombination key = keys[0];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    QMenu* menu() const { return find<QMenu>("PopupMenu1"); }
};

// The controls from which the day keys must work, whichever of them holds the focus.
const char* const Inputs[] = {"CB_Fio",    "DateTimePicker1", "DateTimePicker2",
                              "SpinEdit2", "Cb_intuit",       "Button1"};

} // namespace

class TestMainKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two rows for each control, Alt+Right for one day on and Alt+Left for one day back: twelve
    // rows in all.
    void dayKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("days");
        for (const char* focus : Inputs) {
            QTest::addRow("next in %s", focus)
                << QString::fromLatin1(focus) << QKeySequence(Qt::ALT | Qt::Key_Right) << 1;
            QTest::addRow("previous in %s", focus)
                << QString::fromLatin1(focus) << QKeySequence(Qt::ALT | Qt::Key_Left) << -1;
        }
    }
    void dayKeys()
    {
        QFETCH(QString, focus);
        QFETCH(QKeySequence, keys);
        QFETCH(int, days);
        Keyboard k;
        QVERIFY(k.showActive());
        auto* control = k.form->findChild<QWidget*>(focus);
        QVERIFY(control);
        // The day count is read before the key, so each change is checked as an exact difference:
        // one Alt+Right gives lived + 1, one Alt+Left lived − 1.
        const qint64 lived = k.form->publishedDaysLived();
        k.press(control, keys);
        // The second press below doubles the step, so Alt+Left twice ends at FixedToday − 2 before
        // Alt+Home returns to FixedToday.
        QCOMPARE(k.current(), FixedToday.addDays(days));
        QCOMPARE(k.form->publishedDaysLived(), lived + days);
        k.press(control, keys);
        QCOMPARE(k.current(), FixedToday.addDays(2 * days));
        // Alt+Home brings today back, as «Сегодня» does.
        k.press(control, QKeySequence(Qt::ALT | Qt::Key_Home));
        QCOMPARE(k.current(), FixedToday);
        QCOMPARE(k.form->publishedDaysLived(), lived);
    }

    // Five command keys, each tried from three fields, give fifteen rows, each with the class of
    // the window it must open.
    void commandKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("window");
        const struct {
            QKeySequence keys;
            const char* window;
        } commands[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_P), "kv::TForm3"},
            {QKeySequence(Qt::CTRL | Qt::Key_F), "kv::TForm5"},
            {QKeySequence(Qt::CTRL | Qt::Key_K), "kv::TForm4"},
            {QKeySequence(Qt::CTRL | Qt::Key_N), "kv::TF_add"},
            {QKeySequence(Qt::Key_F1), "kv::TForm2"},
        };
        // Row names read like "Ctrl+P in SpinEdit2", from the sequence's own text.
        for (const auto& c : commands)
            for (const char* focus : {"DateTimePicker2", "SpinEdit2", "CB_Fio"})
                QTest::addRow("%s in %s", qPrintable(c.keys.toString()), focus)
                    << c.keys << QString::fromLatin1(focus) << QString::fromLatin1(c.window);
    }
    void commandKeys()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, focus);
        QFETCH(QString, window);
        Keyboard k;
        QVERIFY(k.showActive());
        QStringList opened;
        // The hook notes the class of each window it is given and closes that window once the
        // event loop runs, so that a command waiting on its window returns and the test goes on.
        k.form->setChildWindowHook([&](QWidget* w) {
            opened << QString::fromLatin1(w->metaObject()->className());
            QTimer::singleShot(0, w, &QWidget::close);
        });
        auto* control = k.form->findChild<QWidget*>(focus);
        QVERIFY(control);
        // A control with no text property gives an empty string both times, so the check after the
        // key still holds for it.
        const QString before = control->property("text").toString();
        k.press(control, keys);
        // Exactly one window must open, and of the expected class; a second window or none fails
        // the comparison.
        QCOMPARE(opened, QStringList{window});
        // The key did nothing to the field that had the focus.
        QCOMPARE(control->property("text").toString(), before);
    }

    // N7 is triggered first so that the file written on Ctrl+Q has algoritm_hard=1 to find, next
    // to the person's birth date.
    void closeKeySaves()
    {
        Keyboard k;
        QVERIFY(k.showActive());
        k.find<QAction>("N7")->trigger();
        k.press(k.find<QSpinBox>("SpinEdit2"), QKeySequence(Qt::CTRL | Qt::Key_Q));
        // The window closes only after the shortcut has been handled, hence the wait rather than a
        // plain check.
        QTRY_VERIFY(!k.form->isVisible());
        const QByteArray text = readFile(k.path());
        QVERIFY(text.contains("algoritm_hard=1"));
        QVERIFY(text.contains("Birth1=15.06.1976"));
    }

    // Shift+F10 and the menu key are tried from different fields, one of them the person list.
    void menuKeysOpenTheMenuAtTheChart_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10) << "DateTimePicker2";
        QTest::newRow("menu key") << QKeySequence(Qt::Key_Menu) << "SpinEdit2";
        QTest::newRow("menu key in the list") << QKeySequence(Qt::Key_Menu) << "CB_Fio";
    }
    void menuKeysOpenTheMenuAtTheChart()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, focus);
        Keyboard k;
        QVERIFY(k.showActive());
        QMenu* menu = k.menu();
        k.press(k.form->findChild<QWidget*>(focus), keys);
        QTRY_VERIFY(menu->isVisible());
        // The first item is active as soon as the menu opens, so Up, Down and Return act from N1.
        QCOMPARE(menu->activeAction(), k.find<QAction>("N1"));
        const QRect chart(k.find<QWidget>("Image11")->mapToGlobal(QPoint(0, 0)),
                          k.find<QWidget>("Image11")->size());
        // The menu must overlap the chart, wherever the pointer is.
        QVERIFY(chart.intersects(menu->geometry()));
        // Down passes over the hidden item.
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), k.find<QAction>("N3"));
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), k.find<QAction>("N1"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // Escape closes the menu without running an item, so the date is still today.
        QCOMPARE(k.current(), FixedToday);
    }

    // The menu button reached by Tab and pressed with Space opens the menu
    // where the menu keys do, wherever the pointer is.
    void menuButtonFromTheKeyboard()
    {
        Keyboard k;
        QVERIFY(k.showActive());
        // The pointer is moved far outside the window, so that a menu opened at the pointer would
        // miss the chart and fail the check below.
        QCursor::setPos(k.form->mapToGlobal(QPoint(-500, -500)));
        auto* button = k.find<TzelEllipseButton>("zelEllipseButton5");
        k.find<QWidget>("SpinEdit2")->setFocus(Qt::OtherFocusReason);
        // One Tab from SpinEdit2 reaches the menu button, the same step the tab order below
        // expects.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
        QMenu* menu = k.menu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction(), k.find<QAction>("N1"));
        const QRect chart(k.find<QWidget>("Image11")->mapToGlobal(QPoint(0, 0)),
                          k.find<QWidget>("Image11")->size());
        QVERIFY(chart.intersects(menu->geometry()));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    // Two Downs from N1 go past N3 to N4, and Return runs N4: afterwards N4 is unchecked and
    // DateTimePicker1 is hidden.
    void enterInTheMenuRunsTheItem()
    {
        Keyboard k;
        QVERIFY(k.showActive());
        QMenu* menu = k.menu();
        k.press(k.find<QWidget>("SpinEdit2"), QKeySequence(Qt::SHIFT | Qt::Key_F10));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), k.find<QAction>("N4"));
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(!k.find<QAction>("N4")->isChecked());
        QVERIFY(!k.find<DatePicker>("DateTimePicker1")->isVisible());
    }

    // Each row gives a control or action by name, the hint it shows and the keys that hint must
    // end with.
    void hintsShowTheKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow(">") << "SB1"
                           << "На 1 день в перед" << QKeySequence(Qt::ALT | Qt::Key_Right);
        QTest::newRow("<") << "SB2"
                           << "На 1 день назад" << QKeySequence(Qt::ALT | Qt::Key_Left);
        QTest::newRow("Сегодня") << "Button1"
                                 << "Показать сегодняшний день"
                                 << QKeySequence(Qt::ALT | Qt::Key_Home);
        QTest::newRow("Печать") << "zelEllipseButton1"
                                << "Предпросмотр перед печатью"
                                << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("?") << "zelEllipseButton2"
                           << "О программе" << QKeySequence(Qt::Key_F1);
        QTest::newRow("Прогноз") << "zelEllipseButton3"
                                 << "Прогноз на текущую дату" << QKeySequence(Qt::CTRL | Qt::Key_F);
        QTest::newRow("Сравнить") << "zelEllipseButton4"
                                  << "   Сравнение и анализ \nбиоритмов у разных людей"
                                  << QKeySequence(Qt::CTRL | Qt::Key_K);
        QTest::newRow("M") << "zelEllipseButton5"
                           << "вызов МЕНЮ" << QKeySequence(Qt::SHIFT | Qt::Key_F10);
        QTest::newRow("+") << "SpeedButton2"
                           << "Добавить, удалить\n  редактировать\n      личность"
                           << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("N1") << "N1"
                            << "О программе" << QKeySequence(Qt::Key_F1);
        QTest::newRow("N3") << "N3"
                            << "Добавить, удалить\n  редактировать\n      личность"
                            << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("N5") << "N5"
                            << "Предпросмотр перед печатью" << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("N8") << "N8"
                            << "Сравнение биоритмов и их анализ"
                            << QKeySequence(Qt::CTRL | Qt::Key_K);
        QTest::newRow("N9") << "N9"
                            << "Прогноз на текущую дату" << QKeySequence(Qt::CTRL | Qt::Key_F);
    }
    void hintsShowTheKeys()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QFETCH(QKeySequence, keys);
        Keyboard k;
        QString toolTip;
        // Actions are looked up before widgets, because the menu items N1 to N9 are actions and
        // the buttons are widgets.
        if (auto* action = k.form->findChild<QAction*>(control))
            toolTip = action->toolTip();
        else if (auto* widget = k.form->findChild<QWidget*>(control))
            toolTip = widget->toolTip();
        else
            QFAIL("no such control");
        // Beyond equality with hintWithKeys, the next two checks pin the layout: the hint comes
        // first and the key text last, alone or followed by a closing parenthesis.
        QCOMPARE(toolTip, hintWithKeys(hint, keys));
        QVERIFY(toolTip.startsWith(hint));
        QVERIFY(toolTip.endsWith(keys.toString(QKeySequence::NativeText)) ||
                toolTip.endsWith(keys.toString(QKeySequence::NativeText) + QLatin1Char(')')));
    }

    // The keys appear only in the hints: item texts, button captions and menu shortcuts are left
    // as they were.
    void captionsStayAsTheyAre()
    {
        Keyboard k;
        QCOMPARE(k.find<QAction>("N1")->text(), QStringLiteral("О программе"));
        QCOMPARE(k.find<QAction>("N5")->text(), QStringLiteral("Печать"));
        QCOMPARE(k.find<QAction>("N9")->text(), QStringLiteral("Прогноз на текущую дату"));
        // No key text beside the described items.
        for (const char* name : {"N1", "N3", "N4", "N5", "N6", "N7", "N8", "N9"})
            QVERIFY2(k.find<QAction>(name)->shortcut().isEmpty(), name);
        QCOMPARE(k.find<TzelEllipseButton>("zelEllipseButton1")->caption(),
                 QStringLiteral("Печать"));
    }

    // With F1: an empty hint gives just the key text; "О программе" gives "О программе (F1)";
    // "a\nb", having more than one line, gives "a\nb\nF1", the key text on a line of its own.
    void hintWithKeysLayout()
    {
        const QKeySequence keys(Qt::Key_F1);
        const QString text = keys.toString(QKeySequence::NativeText);
        QCOMPARE(hintWithKeys(QString(), keys), text);
        QCOMPARE(hintWithKeys(QStringLiteral("О программе"), keys),
                 QStringLiteral("О программе (") + text + QLatin1Char(')'));
        QCOMPARE(hintWithKeys(QStringLiteral("a\nb"), keys), QStringLiteral("a\nb\n") + text);
    }

    void tabGoesThroughThePanelInOrder()
    {
        Keyboard k;
        QVERIFY(k.showActive());
        k.find<QWidget>("CB_Fio")->setFocus(Qt::TabFocusReason);
        // Tab walks the day, month and year of a date field before it leaves it,
        // as Qt's date fields do.
        QStringList visited;
        // The list ends with CB_Fio again, so the order must wrap round to where it began.
        const QStringList expected({"CB_Fio", "SpeedButton2", "DateTimePicker1", "DateTimePicker2",
                                    "SB2", "Button1", "SB1", "SpinEdit2", "zelEllipseButton5",
                                    "zelEllipseButton2", "zelEllipseButton3", "zelEllipseButton4",
                                    "zelEllipseButton1", "Cb_intuit", "CB_Fio"});
        // The focus widget stays the same while Tab moves through a date field's parts, so repeats
        // in a row are noted once; forty Tabs bound the walk in case the order never reaches the
        // expected count.
        for (int i = 0; i < 40 && visited.size() < expected.size(); ++i) {
            const QString name = QApplication::focusWidget()->objectName();
            if (visited.isEmpty() || visited.last() != name)
                visited << name;
            if (visited.size() == expected.size())
                break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
        // Backtab from the first field goes back to the last one in the order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Cb_intuit"));
    }
};

KV_TEST(TestMainKeys)
#include "tst_mainkeys.moc"
