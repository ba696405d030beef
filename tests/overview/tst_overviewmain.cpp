// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/datepicker.h"
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "overview/overviewmodel.h"
#include "overview/overviewwindow.h"
#include "register/personmodel.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace kv;

// The overview as the main window opens it and as it drives the main window.
class TestOverviewMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuItemBesideTheSpecialDays()
    {
        kvtest::MainWindowFixture f;
        const QList<QAction*> actions = f.find<QMenu>("PopupMenu1")->actions();
        QStringList names;
        for (QAction* a : actions)
            names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        const qsizetype overview = names.indexOf(QStringLiteral("overview"));
        QVERIFY(overview > names.indexOf(QStringLiteral("N9")));
        QCOMPARE(names.at(overview - 1), QStringLiteral("specialDays"));
        QVERIFY(names.mid(names.indexOf(QStringLiteral("N9"))).contains(QStringLiteral("|")));
        QAction* item = actions.at(overview);
        QCOMPARE(item->text(), QStringLiteral("Все личности"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    }

    // Ctrl+G opens it on the main window's date with its person marked; a
    // double-click on another person shows that person in the main window,
    // whose date stays as it was.
    void opensFromTheMainWindowAndSelects()
    {
        const QList<kvtest::IniPerson> persons{{QStringLiteral("Зарен Ольвин"), QDate(1976, 6, 15)},
                                               {QStringLiteral("Анна Петрова"), QDate(1988, 3, 2)},
                                               {QStringLiteral("Борис"), QDate(1950, 1, 31)}};
        kvtest::IniOptions options;
        options.line = 1;
        kvtest::MainWindowFixture f(kvtest::settingsIni(persons, options));
        QVERIFY(f.show());
        const QDate date = kvtest::FixedToday.addDays(-40);
        f.find<DatePicker>("DateTimePicker2")->setDate(date);

        bool opened = false;
        f.form->setChildWindowHook([&](QWidget* w) {
            QTimer::singleShot(0, w, [&, w] {
                auto* window = qobject_cast<OverviewWindow*>(w);
                QVERIFY(window);
                QVERIFY(QTest::qWaitForWindowExposed(window));
                opened = true;
                QCOMPARE(window->date(), date);
                QCOMPARE(window->model().markedRow(), 1);
                QTableView& table = *window->table();
                QCOMPARE(table.model()->rowCount(), 3);
                table.sortByColumn(OverviewModel::NameColumn, Qt::AscendingOrder);
                // Анна, Борис, Зарен: the third line is the first person.
                QCOMPARE(window->personAt(2), 0);
                const QRect cell = table.visualRect(table.model()->index(2, 0));
                QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
                if (window->isVisible())
                    window->reject();
            });
        });
        QTest::keyClick(f.form.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(opened);
        QCOMPARE(f.find<QComboBox>("CB_Fio")->currentIndex(), 0);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Квенталь  Зарен Ольвин (15.06.1976)"));
        QCOMPARE(dateOf(f.form->currentDate()), date);
        QCOMPARE(f.form->publishedDaysLived(),
                 QDate(1976, 6, 15).daysTo(date)); // the chart shows the chosen person
    }

    // An empty register opens an empty table on the current date.
    void emptyRegister()
    {
        kvtest::MainWindowFixture f("[Kol_Vo]\r\ncount=-1\r\n");
        QCOMPARE(f.form->persons().count(), 0);
        bool opened = false;
        f.form->setChildWindowHook([&](QWidget* w) {
            QTimer::singleShot(0, w, [&, w] {
                auto* window = qobject_cast<OverviewWindow*>(w);
                QVERIFY(window);
                opened = true;
                QCOMPARE(window->table()->model()->rowCount(), 0);
                QCOMPARE(window->model().markedRow(), -1);
                window->reject();
            });
        });
        f.find<QAction>("overview")->trigger();
        QVERIFY(opened);
    }
};

KV_TEST(TestOverviewMain)
#include "tst_overviewmain.moc"
