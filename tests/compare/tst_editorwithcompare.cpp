// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The person editor working on the register while the comparison window is open:
// every list follows at once and keeps a valid selection.
#include "testmain.h"

#include "compare/comparewindow.h"
#include "controls/datepicker.h"
#include "inifile.h"
#include "main/maincomparehost.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "register/personeditor.h"
#include "register/personmodel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

using namespace kv;
using namespace kvtest;

namespace {

// Three persons in the register, with the main window, a comparison window hosted on it and the
// person editor all shown at once, the editor working on the main window's persons.
struct Setup : MainWindowFixture {
    // An alias for the fixture's form; host is built from *form, which the base class, constructed
    // before these members, must already have set.
    std::unique_ptr<TForm1>& main = form;
    MainCompareHost host{*form};
    std::unique_ptr<CompareWindow> compare;
    std::unique_ptr<TF_add> editor;

    Setup()
        : MainWindowFixture(settingsIni({{QStringLiteral("Anna"), QDate(1990, 2, 1)},
                                         {QStringLiteral("Boris"), QDate(1985, 4, 3)},
                                         {QStringLiteral("Vera"), QDate(1970, 6, 5)}}))
    {
        compare = std::make_unique<CompareWindow>(host);
        compare->show();
        editor = std::make_unique<TF_add>(main->persons(), clock);
        editor->show();
    }
    // Looks a control up by object name, so the names must match the editor's widgets.
    template <typename T> T* inEditor(const char* name)
    {
        return editor->findChild<T*>(QLatin1String(name));
    }
    QComboBox* list(const char* name)
    {
        return compare->findChild<QComboBox*>(QLatin1String(name));
    }
    void click(const char* button)
    {
        QTest::mouseClick(inEditor<QToolButton>(button), Qt::LeftButton);
    }
    // The editor's change and delete buttons act on the line selected here.
    void selectLine(int row) { inEditor<QListWidget>("LB_FIO")->setCurrentRow(row); }
    void typeName(const QString& name) { inEditor<QLineEdit>("F_Add")->setText(name); }
    // Each comparison list selects a person and its picker shows that person's date.
    void verifyConsistent()
    {
        for (const auto& [listName, pickerName] :
             {std::pair{"CB_Fio", "DateTimePicker1"}, std::pair{"CB_Fio2", "DateTimePicker2"}}) {
            QComboBox* combo = list(listName);
            QCOMPARE(combo->count(), main->persons().count());
            // An empty register has nothing to select, so only the count is checked.
            if (combo->count() == 0)
                continue;
            QVERIFY(combo->currentIndex() >= 0);
            // Combo rows follow register order, so the current index picks the record whose date
            // the picker must show.
            const TFIO* record = main->persons().record(combo->currentIndex());
            QCOMPARE(compare->findChild<DatePicker*>(QLatin1String(pickerName))->date(),
                     dateOf(record->BirthDate));
        }
    }
};

} // namespace

class TestEditorWithCompare : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addChangeCancelAndDeleteReachEveryList()
    {
        Setup s;
        // Longer than the 20 characters the lists and the register keep, so each check compares
        // the name cut to 20.
        const QString longName = QStringLiteral("Александра Константинова"); // 24 characters

        s.click("SB_Add");
        s.typeName(longName);
        s.click("SB_Ok");
        QCOMPARE(s.main->persons().count(), 4);
        for (const char* name : {"CB_Fio", "CB_Fio2"})
            QCOMPARE(s.list(name)->itemText(3), longName.left(20));
        s.verifyConsistent();

        s.selectLine(1);
        // SB_izm edits the line selected above; the new name, longer still, is again cut to 20.
        s.click("SB_izm");
        s.typeName(longName + QStringLiteral("-Щедрина"));
        s.click("SB_Ok");
        QCOMPARE(s.main->persons().name(1), longName.left(20));
        QCOMPARE(s.list("CB_Fio2")->itemText(1), longName.left(20));
        s.verifyConsistent();

        s.click("SB_Add");
        s.typeName(QStringLiteral("Отменённый"));
        // SpeedButton1 abandons the addition: the register still holds four.
        s.click("SpeedButton1");
        QCOMPARE(s.main->persons().count(), 4);

        // Person 2 is selected in the second list; deleting it moves that list.
        QCOMPARE(s.list("CB_Fio2")->currentIndex(), 1);
        s.selectLine(1);
        s.click("SB_Delete");
        QCOMPARE(s.main->persons().count(), 3);
        // Row 1 held the renamed person; after the delete another person has moved up into it.
        QVERIFY(!s.main->persons().name(1).startsWith(QStringLiteral("Александра")));
        s.verifyConsistent();
    }

    void deletingEveryoneThenAddingAgain()
    {
        Setup s;
        // Deleting the first line until none remain checks the lists after every step, down to the
        // empty register.
        while (s.main->persons().count() > 0) {
            s.selectLine(0);
            s.click("SB_Delete");
            s.verifyConsistent();
        }
        QCOMPARE(s.inEditor<QListWidget>("LB_FIO")->count(), 0);
        // Delete with nothing selected does nothing, silently.
        s.click("SB_Delete");
        // Adding into an empty register must give both lists a selection at the new row 0.
        s.click("SB_Add");
        s.typeName(QStringLiteral("Новый"));
        s.click("SB_Ok");
        QCOMPARE(s.main->persons().count(), 1);
        QCOMPARE(s.list("CB_Fio")->currentIndex(), 0);
        QCOMPARE(s.list("CB_Fio2")->currentIndex(), 0);
        s.verifyConsistent();
    }
};

KV_TEST(TestEditorWithCompare)
#include "tst_editorwithcompare.moc"
