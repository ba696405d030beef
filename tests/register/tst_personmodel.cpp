// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "register/personmodel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <type_traits>

using namespace kv;

namespace {

// Builds a PersonModel holding persons named P0, P1, … with birth dates 0, 1000, 2000, …. It
// attaches QAbstractItemModelTester, which checks the model's structure and signals after every
// change and fails the running test on any breach.
struct Fixture {
    PersonModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};

    explicit Fixture(int persons)
    {
        // With persons = 3 this gives P0/0.0, P1/1000.0 and P2/2000.0. Later tests rely on these
        // exact values, so replace(1, "P1", 1000.0) changes nothing.
        for (int i = 0; i < persons; ++i)
            model.append(QStringLiteral("P%1").arg(i), 1000.0 * i);
    }
};

} // namespace

class TestPersonModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // cutFio keeps at most 20 characters. Each code point counts as one character, so an emoji,
    // which is two UTF-16 units, is kept or dropped whole and never split.
    void cutFioKeepsWholeCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cut");
        QTest::newRow("short") << "Иван"
                               << "Иван";
        QTest::newRow("exactly 20") << "Абвгдежзийклмнопрсту"
                                    << "Абвгдежзийклмнопрсту";
        QTest::newRow("25 Cyrillic") << "Абвгдежзийклмнопрстуфхцч"
                                     << "Абвгдежзийклмнопрсту";
        // The emoji is the 20th code point, so the result is 21 UTF-16 units long but holds 20
        // characters, and only "xyz" is dropped.
        QTest::newRow("emoji as 20th") << "Абвгдежзийклмнопрст😀xyz"
                                       << "Абвгдежзийклмнопрст😀";
        // Here the emoji would be the 21st code point, so it is dropped entirely.
        QTest::newRow("emoji as 21st") << "Абвгдежзийклмнопрсту😀"
                                       << "Абвгдежзийклмнопрсту";
        // Twenty-five emoji are 50 UTF-16 units; the cut keeps 20 emoji, which is 40 units.
        QTest::newRow("all emoji") << QString("😀").repeated(25) << QString("😀").repeated(20);
        QTest::newRow("empty") << ""
                               << "";
    }
    void cutFioKeepsWholeCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, cut);
        QCOMPARE(cutFio(name), cut);
    }

    void blankControlsReplacesLineBreaks()
    {
        QCOMPARE(blankControls(QStringLiteral("a\r\nb\tc\x7f\u0085d\u2028e")),
                 QStringLiteral("a  b c  d e"));
        // Letters, guillemets and surrogate pairs pass through unchanged.
        QCOMPARE(blankControls(QStringLiteral("Ёж «x» 😀")), QStringLiteral("Ёж «x» 😀"));
    }

    void appendCutsAndInserts()
    {
        Fixture f(2);
        QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
        // append stores the cut name at the end and returns the new row, here 2. Its single
        // rowsInserted carries that row as the first-row argument.
        QCOMPARE(f.model.append(QStringLiteral("Абвгдежзийклмнопрстуфхцч"), 27926.25), 2);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(f.model.count(), 3);
        QCOMPARE(f.model.name(2), QStringLiteral("Абвгдежзийклмнопрсту"));
        QCOMPARE(f.model.record(2)->BirthDate, 27926.25);
        // DisplayRole yields the same cut name that name() returns, and BirthDateRole yields the
        // date as a double.
        QCOMPARE(f.model.data(f.model.index(2), Qt::DisplayRole).toString(), f.model.name(2));
        QCOMPARE(f.model.data(f.model.index(2), PersonModel::BirthDateRole).toDouble(), 27926.25);
    }

    // A person put back goes to its place; a place beyond either end is the end.
    void insertAtAPlace_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("middle") << 1 << 1;
        QTest::newRow("after the last") << 2 << 2;
        QTest::newRow("before the start") << -4 << 0;
        QTest::newRow("far beyond") << 99 << 2;
    }
    void insertAtAPlace()
    {
        // insert clamps the place into [0, count]. With two persons, -4 becomes 0 and 99 becomes
        // 2.
        QFETCH(int, at);
        QFETCH(int, row);
        Fixture f(2);
        const TFIO* first = f.model.record(0);
        QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
        QCOMPARE(f.model.insert(at, QStringLiteral("Back"), 27926.25), row);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), row);
        QCOMPARE(f.model.count(), 3);
        QCOMPARE(f.model.name(row), QStringLiteral("Back"));
        QCOMPARE(f.model.record(row)->BirthDate, 27926.25);
        // When the new person lands at row 0, the old first record shifts to row 1; otherwise it
        // stays at row 0. Either way its pointer must be unchanged.
        QCOMPARE(f.model.record(row == 0 ? 1 : 0), first); // records keep their address
    }

    void outOfRangeIsHarmless()
    {
        Fixture f(1);
        QSignalSpy any(&f.model, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
        // For a one-person model, -1, 1 (equal to count) and 100 all lie outside. Getters give
        // null or an empty string, every mutator returns false, and no signal is emitted.
        for (int i : {-1, 1, 100}) {
            QCOMPARE(f.model.record(i), nullptr);
            QCOMPARE(f.model.name(i), QString());
            QVERIFY(!f.model.remove(i));
            QVERIFY(!f.model.replace(i, "x", 1.0));
            QVERIFY(!f.model.rename(i, "x"));
            QVERIFY(!f.model.setBirthDate(i, 1.0));
        }
        QCOMPARE(any.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(f.model.count(), 1);
    }

    // The records are read only from outside: a change that bypassed the
    // model would reach no view.
    void recordsAreReadOnly()
    {
        // This is checked at compile time: record() on a const model returns const TFIO*, so
        // callers cannot write through it.
        static_assert(
            std::is_same_v<decltype(std::declval<const PersonModel&>().record(0)), const TFIO*>);
        Fixture f(2);
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        const TFIO* before = f.model.record(1);
        // replace updates the record in place, emitting one dataChanged, so the pointer taken
        // earlier sees the new values.
        QVERIFY(f.model.replace(1, QStringLiteral("Другой"), 4321.0));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.model.record(1), before);
        QCOMPARE(before->Fio, QStringLiteral("Другой"));
        QCOMPARE(before->BirthDate, 4321.0);
    }

    // Records of the others keep their address when one is added or removed.
    void recordsStayPut()
    {
        Fixture f(4);
        const TFIO* second = f.model.record(1);
        const TFIO* last = f.model.record(3);
        QSignalSpy aboutToRemove(&f.model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
        // After row 0 is removed and one person appended, the old second record sits at row 0 and
        // the old last at row 2, at the same addresses. Pointers to other records therefore
        // survive removal and growth.
        QVERIFY(f.model.remove(0));
        f.model.append("new", 5.0);
        QCOMPARE(aboutToRemove.size(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(f.model.record(0), second);
        QCOMPARE(f.model.record(2), last);
        QCOMPARE(f.model.name(2), QStringLiteral("P3"));
    }

    void changesReportOnlyWhatChanged()
    {
        Fixture f(3);
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        // Writing a value equal to the stored one still returns true but emits no dataChanged.
        QVERIFY(f.model.setBirthDate(1, 1000.0)); // same value
        QVERIFY(f.model.replace(1, "P1", 1000.0));
        QCOMPARE(changed.size(), 0);

        QVERIFY(f.model.setBirthDate(1, 1234.5));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        // Only BirthDateRole is listed in the roles of this change, so views need not refresh the
        // name.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{PersonModel::BirthDateRole});

        // rename applies the same 20-character cut and leaves the birth date as it was.
        QVERIFY(f.model.rename(1, QStringLiteral("Новое имя, длиннее двадцати")));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(f.model.name(1), QStringLiteral("Новое имя, длиннее д"));
        QCOMPARE(f.model.record(1)->BirthDate, 1234.5);

        QVERIFY(f.model.replace(2, "Z", 7.0));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(f.model.name(2), QStringLiteral("Z"));
        QCOMPARE(f.model.record(2)->BirthDate, 7.0);
    }

    void resetAndPersons()
    {
        Fixture f(2);
        QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
        // reset replaces all rows with one modelReset and cuts each name as append does, so the 30
        // b's become 20.
        f.model.reset({{1.0, "a"}, {2.0, QString("b").repeated(30)}, {3.0, "c"}});
        QCOMPARE(reset.size(), 1);
        // persons() hands back the records by value as a vector.
        const std::vector<TFIO> persons = f.model.persons();
        QCOMPARE(persons.size(), size_t(3));
        QCOMPARE(persons[1].Fio, QString("b").repeated(20));
        QCOMPARE(persons[2].BirthDate, 3.0);
        f.model.clear();
        QCOMPARE(f.model.count(), 0);
        QCOMPARE(f.model.rowCount(), 0);
    }

    // Several combo boxes view the one model, each with its own selection,
    // and every one keeps a valid index while persons come and go.
    void comboViewsFollowTheModel()
    {
        Fixture f(3);
        // Three combo boxes share one model but each keeps its own current index: main at 2,
        // second at 1, first left at 0.
        QComboBox main;
        QComboBox first;
        QComboBox second;
        for (QComboBox* combo : {&main, &first, &second})
            combo->setModel(&f.model);
        main.setCurrentIndex(2);
        second.setCurrentIndex(1);
        QCOMPARE(first.currentIndex(), 0);

        // The rename reaches every view through dataChanged, including main's current text.
        f.model.rename(2, QStringLiteral("Другой"));
        QCOMPARE(main.currentText(), QStringLiteral("Другой"));
        QCOMPARE(second.itemText(2), QStringLiteral("Другой"));

        // Appending after main's current row leaves its index at 2.
        f.model.append("P3", 3.0);
        QCOMPARE(main.count(), 4);
        QCOMPARE(main.currentIndex(), 2);

        // Removing row 2 shrinks every view to three rows with an index still in range. Second's
        // current row 1 is unaffected and still shows P1.
        f.model.remove(2);
        for (QComboBox* combo : {&main, &first, &second}) {
            QCOMPARE(combo->count(), 3);
            QVERIFY(combo->currentIndex() >= 0 && combo->currentIndex() < 3);
        }
        QCOMPARE(second.currentText(), QStringLiteral("P1"));

        // Once every row is gone the combo shows no selection (-1). A later append is picked up
        // from that empty state.
        while (f.model.count() > 0)
            f.model.remove(0);
        QCOMPARE(main.currentIndex(), -1);
        f.model.append("again", 1.0);
        QCOMPARE(main.count(), 1);
        QCOMPARE(main.itemText(0), QStringLiteral("again"));
    }
};

KV_TEST(TestPersonModel)
#include "tst_personmodel.moc"
