// SPDX-License-Identifier: GPL-3.0-or-later
#include "testmain.h"

#include "exchangetools.h"
#include "modaltools.h"

#include "controls/datepicker.h"
#include "main/mainwindow.h"
#include "register/personmodel.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace exchangetest;

class TestExchangeMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemsFollowASeparatorAtTheEnd()
    {
        QTemporaryDir dir;
        Clock clock;
        clock.setFixedToday(QDate(2026, 12, 13));
        TForm1 form(clock, dir.filePath("MY11.INI"));
        const QList<QAction*> actions =
            form.findChild<QMenu*>(QStringLiteral("PopupMenu1"))->actions();
        const auto n9 = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
            return a->objectName() == QStringLiteral("N9");
        });
        QVERIFY(n9 != actions.end());
        const auto separator =
            std::find_if(n9, actions.end(), [](QAction* a) { return a->isSeparator(); });
        QVERIFY(separator != actions.end());
        QStringList after;
        for (auto a = separator + 1; a != actions.end(); ++a)
            after << (*a)->objectName() + QLatin1Char('=') + (*a)->text();
        QVERIFY(after.contains(QStringLiteral("Menu_import=Импорт…")));
        QVERIFY(after.contains(QStringLiteral("Menu_export=Экспорт…")));
        QVERIFY(after.indexOf(QStringLiteral("Menu_import=Импорт…")) <
                after.indexOf(QStringLiteral("Menu_export=Экспорт…")));
    }

    // Into an empty register: the first new person is shown; the current date
    // chosen before stays.
    void importFromTheMenuShowsTheNewPersons()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("MY11.INI");
        const QString csv = dir.filePath("in.csv");
        QVERIFY(writeAll(ini, "[Kol_Vo]\r\ncount=-1\r\n"));
        QVERIFY(writeAll(csv, "Имя;Дата рождения\nАнна;04.03.1985\nБорис;01.02.1979\n"));
        Clock clock;
        clock.setFixedToday(QDate(2026, 12, 13));
        TForm1 form(clock, ini);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* current = form.findChild<DatePicker*>(QStringLiteral("DateTimePicker2"));
        current->setDate(QDate(2026, 1, 5));

        Box seen;
        choose(this, csv, &seen);
        form.findChild<QAction*>(QStringLiteral("Menu_import"))->trigger();
        QCOMPARE(seen.text, QStringLiteral("Добавлено: 2. Пропущено: 0"));
        QCOMPARE(form.persons().count(), 2);
        QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("CB_Fio"))->currentIndex(), 0);
        QCOMPARE(form.windowTitle(), QStringLiteral("Квенталь  Анна (04.03.1985)"));
        QCOMPARE(current->date(), QDate(2026, 1, 5));
    }
};

KV_TEST(TestExchangeMenu)
#include "tst_exchangemenu.moc"
