// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// Tab in every window: from the first focus it reaches every enabled, visible
// control that takes input exactly once per round, in the order the window reads.
#include "testmain.h"

#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace kv;
using namespace kvtest;

namespace {

const QByteArray ThreePersons("[alg]\r\nalgoritm_easy=1\r\nalgoritm_hard=0\r\n"
                              "[Kol_Vo]\r\ncount=3\r\nchecked=1\r\nline=0\r\n"
                              "[Fio]\r\nBirth1=15.06.1976\r\nFIO1=Zaren\r\nBirth_year1=1976\r\n"
                              "Birth2=02.03.1988\r\nFIO2=Anna\r\nBirth_year2=1988\r\n"
                              "Birth3=21.11.1960\r\nFIO3=Ivan\r\nBirth_year3=1960\r\n");

// The widget that stands for a focused one: a list's own line edit and a
// spin box's editor speak for the list and the spin box.
QWidget* owner(QWidget* w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    for (QWidget* p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            return p;
    return w;
}

QString nameOf(QWidget* w)
{
    if (!w)
        return QStringLiteral("<none>");
    return w->objectName().isEmpty()
               ? QStringLiteral("<%1>").arg(QString::fromLatin1(w->metaObject()->className()))
               : w->objectName();
}

// Controls that a user types into, chooses in or presses.
bool takesInput(QWidget* w)
{
    // A header sorts by the mouse; the table it heads takes the keys.
    if (qobject_cast<QScrollBar*>(w) || qobject_cast<QHeaderView*>(w))
        return false;
    if (w->focusPolicy() & Qt::TabFocus)
        return true;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSlider*>(w);
}

QStringList inputsOf(QWidget* window)
{
    QStringList names;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled() || !takesInput(w))
            continue;
        QWidget* o = owner(w);
        if (o == w)
            names << nameOf(w);
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

// Presses Tab (or Shift+Tab) from the focus until it comes round to it again,
// noting each control once per stay (a date field keeps Tab for its sections).
// A control that keeps Tab for good ends the round there.
QStringList tabRound(QWidget* window, Qt::Key key = Qt::Key_Tab)
{
    QStringList visited;
    QWidget* first = owner(QApplication::focusWidget());
    if (!first)
        return {QStringLiteral("<no first focus>")};
    int stay = 0;
    for (int i = 0; i < 200; ++i) {
        QWidget* now = owner(QApplication::focusWidget());
        if (!now || now->window() != window)
            return visited << QStringLiteral("<left the window>");
        if (!now->isVisible())
            return visited << QStringLiteral("<hidden %1>").arg(nameOf(now));
        if (i > 0 && now == first && visited.last() != nameOf(now))
            return visited;
        if (visited.isEmpty() || visited.last() != nameOf(now)) {
            visited << nameOf(now);
            stay = 0;
        } else if (++stay > 8) {
            return visited;
        }
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    return visited << QStringLiteral("<no way round>");
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

class TestTabOrder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("press"); // a button pressed by Space before the round
        QTest::addColumn<QStringList>("expected");
        // Qt's file dialogs keep Qt's own order (and buttons that depend on the
        // folder shown): only their named controls are listed.
        QTest::addColumn<bool>("ordered");
        QTest::newRow("main") << QString() << QString()
                              << QStringList{"CB_Fio",
                                             "SpeedButton2",
                                             "DateTimePicker1",
                                             "DateTimePicker2",
                                             "SB2",
                                             "Button1",
                                             "SB1",
                                             "SpinEdit2",
                                             "zelEllipseButton5",
                                             "zelEllipseButton2",
                                             "zelEllipseButton3",
                                             "zelEllipseButton4",
                                             "zelEllipseButton1",
                                             "Cb_intuit"}
                              << true;
        QTest::newRow("about") << "Menu_about" << QString()
                               << QStringList{"Label2", "Label4", "SpeedButton1"} << true;
        QTest::newRow("print") << "Menu_print" << QString()
                               << QStringList{"ScrollBox1",        "zelEllipseButton1",
                                              "zelEllipseButton2", "ComboBox1",
                                              "CB_Manz",           "ComboBox2"}
                               << true;
        QTest::newRow("person editor")
            << "Add_Name" << QString()
            << QStringList{"LB_FIO", "SB_Add", "SB_Delete", "SB_izm", "SpeedButton2"} << true;
        // "+" leaves the focus in the name field; the round starts there.
        QTest::newRow("person editor, adding")
            << "Add_Name"
            << "SB_Add"
            << QStringList{"F_Add", "SB_Ok", "SpeedButton1", "LB_FIO", "DateTimePicker1"} << true;
        QTest::newRow("comparison")
            << "N8" << QString() << QStringList{"CB_Fio", "SpeedButton2", "CB_Fio2", "ScrollBox1"}
            << true;
        QTest::newRow("forecast") << "N9" << QString() << QStringList{"StaticText1"} << true;
        // The lists take the keys first; Tab then reads on from them.
        QTest::newRow("special days")
            << "specialDays" << QString()
            << QStringList{"daysTable",    "saveButton",     "closeButton",    "fromDate",
                           "toDate",       "criticalFilter", "tripleFilter",   "minimumFilter",
                           "doubleFilter", "maximumFilter",  "intuitiveFilter"}
            << true;
        QTest::newRow("overview") << "overview" << QString()
                                  << QStringList{"personsTable", "closeButton", "overviewDate",
                                                 "backButton",   "todayButton", "forwardButton"}
                                  << true;
        QTest::newRow("reminders")
            << "reminders" << QString()
            << QStringList{"remindAtLogin",   "doubleKind",     "tripleKind",  "threeMaximaKind",
                           "threeMinimaKind", "maximumKind",    "minimumKind", "criticalKind",
                           "intuitiveKind",   "checkNowButton", "closeButton"}
            << true;
        const QStringList fileDialog{"fileNameEdit",   "fileTypeCombo",    "<QPushButton>",
                                     "lookInCombo",    "toParentButton",   "newFolderButton",
                                     "listModeButton", "detailModeButton", "sidebar",
                                     "treeView"};
        QTest::newRow("import") << "Menu_import" << QString() << fileDialog << false;
        QTest::newRow("export") << "Menu_export" << QString() << fileDialog << false;
    }
    void everyWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, press);
        QFETCH(QStringList, expected);
        QFETCH(bool, ordered);
        MainWindowFixture f(ThreePersons);
        QVERIFY(f.show());
        QStringList round, back, inputs;
        bool walked = false;
        const auto walk = [&](QWidget* window) {
            walked = true;
            QApplication::setActiveWindow(window);
            if (!QTest::qWaitForWindowActive(window))
                return;
            if (!press.isEmpty()) {
                auto* button = window->findChild<QAbstractButton*>(press);
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, Qt::Key_Space);
            }
            round = tabRound(window);
            back = tabRound(window, Qt::Key_Backtab);
            inputs = inputsOf(window);
        };
        if (command.isEmpty()) {
            walk(f.form.get());
        } else {
            f.form->setChildWindowHook([&](QWidget* window) {
                QTimer::singleShot(0, window, [&, window] {
                    walk(window);
                    window->close();
                });
            });
            // The file dialogs are Qt's and open without the hook.
            QTimer poll;
            poll.setInterval(10);
            connect(&poll, &QTimer::timeout, f.form.get(), [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog || walked)
                    return;
                poll.stop();
                walk(dialog);
                dialog->close();
            });
            poll.start();
            f.form->findChild<QAction*>(command)->trigger();
        }
        QVERIFY(walked);
        // Every control that takes input, once.
        QCOMPARE(sorted(round), inputs);
        if (ordered) {
            QCOMPARE(round, expected);
            // Shift+Tab goes the same way back.
            QStringList reversed{expected.constFirst()};
            for (auto i = expected.size() - 1; i > 0; --i)
                reversed << expected.at(i);
            QCOMPARE(back, reversed);
        } else {
            for (const QString& name : std::as_const(expected))
                QVERIFY2(round.contains(name), qPrintable(name));
        }
    }

    // The main window's helpers that only hold values never take the focus.
    void hiddenHoldersStayOutOfTheChain()
    {
        MainWindowFixture f(ThreePersons);
        QVERIFY(f.show());
        for (const char* name : {"Label3", "Label6", "Label7", "Label16", "SpinEdit1", "Label8"}) {
            auto* holder = f.find<QWidget>(name);
            QVERIFY2(holder, name);
            QVERIFY2(!holder->isVisible(), name);
            for (QWidget* w = f.form->nextInFocusChain(); w != f.form.get();
                 w = w->nextInFocusChain())
                if (w == holder)
                    QVERIFY2(!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(f.form.get()),
                             name);
        }
    }
};

KV_TEST(TestTabOrder)
#include "tst_taborder.moc"
