// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "inifile.h"
#include "mainwindowfixture.h"
#include "modaltools.h"

#include "controls/datepicker.h"
#include "register/personmodel.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>

using namespace kv;
using namespace exchangetest;

class TestExchangeMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The menu items of interest sit after the first separator that follows the action named N9.
    // Import must come before export, and each has its own Ctrl shortcut.
    void itemsFollowASeparatorAtTheEnd()
    {
        kvtest::MainWindowFixture f;
        const QList<QAction*> actions = f.find<QMenu>("PopupMenu1")->actions();
        // N9 marks where the search starts. The separator sought is the first one found at N9 or
        // after it.
        const auto n9 = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
            return a->objectName() == QStringLiteral("N9");
        });
        QVERIFY(n9 != actions.end());
        // If no separator follows N9, the test stops here instead of reading past the end of the
        // list.
        const auto separator =
            std::find_if(n9, actions.end(), [](QAction* a) { return a->isSeparator(); });
        QVERIFY(separator != actions.end());
        QStringList after;
        // Each entry is joined as objectName=text, so one lookup checks both the object name and
        // the Russian label with its ellipsis.
        for (auto a = separator + 1; a != actions.end(); ++a)
            after << (*a)->objectName() + QLatin1Char('=') + (*a)->text();
        QVERIFY(after.contains(QStringLiteral("Menu_import=Импорт…")));
        QVERIFY(after.contains(QStringLiteral("Menu_export=Экспорт…")));
        QVERIFY(after.indexOf(QStringLiteral("Menu_import=Импорт…")) <
                after.indexOf(QStringLiteral("Menu_export=Экспорт…")));
        QCOMPARE(f.find<QAction>("Menu_import")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(f.find<QAction>("Menu_export")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    }

    // Into an empty register: the first new person is shown; the current date
    // chosen before stays.
    void importFromTheMenuShowsTheNewPersons()
    {
        kvtest::MainWindowFixture f("[Kol_Vo]\r\ncount=-1\r\n");
        const QString csv = f.dir.filePath("in.csv");
        // The table is semicolon-separated, has the Russian header and holds two valid rows, so
        // nothing should be skipped.
        QVERIFY(kvtest::writeFile(csv, "Имя;Дата рождения\nАнна;04.03.1985\nБорис;01.02.1979\n"));
        QVERIFY(f.show());
        auto* current = f.find<DatePicker>("DateTimePicker2");
        // A current date is set before the import, so the last check can show that importing
        // leaves it unchanged.
        current->setDate(QDate(2026, 1, 5));

        Box seen;
        choose(this, csv, &seen);
        // Triggering the action goes through the same file dialog that choose answers, then shows
        // the report that seen records.
        f.find<QAction>("Menu_import")->trigger();
        QCOMPARE(seen.text, QStringLiteral("Добавлено: 2. Пропущено: 0."));
        QCOMPARE(f.form->persons().count(), 2);
        // Index 0 of the name list is the first person read from the file.
        QCOMPARE(f.find<QComboBox>("CB_Fio")->currentIndex(), 0);
        // The window title carries the shown person's name and birth date, the date written as
        // dd.MM.yyyy.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Квенталь  Анна (04.03.1985)"));
        QCOMPARE(current->date(), QDate(2026, 1, 5));
    }
};

KV_TEST(TestExchangeMenu)
#include "tst_exchangemenu.moc"
