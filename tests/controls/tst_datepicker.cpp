// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/datepicker.h"
#include "core/language.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace kv;

namespace {

constexpr double TimeOfDay = 0.5044569444;

// A picker built under the given locale (it takes its format when created),
// shown with the focus in its first field, the way Tab brings a user there.
struct Typing {
    std::unique_ptr<QWidget> window;
    DatePicker* picker = nullptr;
    QLineEdit* other = nullptr;

    Typing(const QLocale& locale, QDate start)
    {
        const QLocale before;
        QLocale::setDefault(locale);
        window = std::make_unique<QWidget>();
        picker = new DatePicker(dateValue(start, TimeOfDay), window.get());
        other = new QLineEdit(window.get());
        QLocale::setDefault(before);
        other->move(0, 40);
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            return;
        picker->setFocus(Qt::TabFocusReason);
    }
    QString text() const { return picker->findChild<QLineEdit*>()->text(); }
    QColor textColour() const
    {
        return picker->findChild<QLineEdit*>()->palette().color(QPalette::Text);
    }
};

} // namespace

class TestDatePicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every picker shows the year with four digits, also where the locale's
    // short format has two.
    void fourDigitYears_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "2/29/2000";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "29.02.2000";
        QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << "29.02.2000";
    }
    void fourDigitYears()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        Typing t(locale, QDate(2000, 2, 29));
        QCOMPARE(t.text(), text);
    }

    // Digits typed field by field: a day that the shown month or year lacks
    // waits for the rest of the date instead of becoming the month's last day.
    void typedDaySurvives_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("split");      // keys typed before the midway look
        QTest::addColumn<QString>("midway"); // the text then
        QTest::addColumn<QDate>("typed");

        const QLocale ru(QLocale::Russian, QLocale::Russia);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale ja(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("29.02 over 2001")
            << ru << QDate(2001, 6, 15) << "29021988" << 4 << "29.02.2001" << QDate(1988, 2, 29);
        QTest::newRow("31 typed in June")
            << ru << QDate(2001, 6, 15) << "31071988" << 4 << "31.07.2001" << QDate(1988, 7, 31);
        QTest::newRow("en_US 2/29 over 2001")
            << us << QDate(2001, 6, 15) << "2291988" << 3 << "2/29/2001" << QDate(1988, 2, 29);
        QTest::newRow("ja_JP year first")
            << ja << QDate(2001, 6, 15) << "19880229" << 6 << "1988/02/15" << QDate(1988, 2, 29);
        QTest::newRow("single digits")
            << ru << QDate(2001, 6, 15) << "5" << 1 << "05.06.2001" << QDate(2001, 6, 5);
    }
    void typedDaySurvives()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, start);
        QFETCH(QString, keys);
        QFETCH(int, split);
        QFETCH(QString, midway);
        QFETCH(QDate, typed);

        Typing t(locale, start);
        QVERIFY(t.picker->hasFocus());
        QTest::keyClicks(t.picker, keys.left(split));
        QCOMPARE(t.text(), midway);
        QTest::keyClicks(t.picker, keys.mid(split));
        QCOMPARE(t.picker->date(), typed);
        QTest::keyClick(t.picker, Qt::Key_Tab);
        QCOMPARE(t.picker->date(), typed);
        QCOMPARE(timeOfDay(t.picker->value()), TimeOfDay);
    }

    // A complete date that does not exist is refused where it can be seen:
    // red text, a tool tip, Enter leaves it for correction, and leaving the
    // field brings back the date from before the typing, never a neighbour of
    // the typed one.
    void impossibleDateRefused()
    {
        Typing t(QLocale(QLocale::Russian, QLocale::Russia), QDate(2001, 6, 15));
        const QColor normal = t.textColour();
        QSignalSpy refused(t.picker, &DatePicker::dateRefused);
        QSignalSpy changed(t.picker, &QDateEdit::dateChanged);

        QTest::keyClicks(t.picker, QStringLiteral("31021988"));
        QCOMPARE(t.text(), QStringLiteral("31.02.1988"));
        QVERIFY(t.picker->holdsImpossibleDate());
        QVERIFY(t.textColour() != normal);
        for (const QList<QVariant>& change : changed)
            QVERIFY(change.at(0).toDate().day() != 28);

        QTest::keyClick(t.picker, Qt::Key_Return);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("31.02.1988"));
        QCOMPARE(t.text(), QStringLiteral("31.02.1988"));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Такой даты нет: 31.02.1988"));

        t.other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!t.picker->hasFocus());
        QCOMPARE(refused.count(), 2);
        QCOMPARE(t.picker->date(), QDate(2001, 6, 15));
        QCOMPARE(t.text(), QStringLiteral("15.06.2001"));
        QCOMPARE(t.textColour(), normal);
    }

    // In English the tool tip says so in English, with the date as typed.
    void impossibleDateRefusedInEnglish()
    {
        applyLanguage(Language::English);
        Typing t(displayLocale(Language::English), QDate(2001, 6, 15));
        QTest::keyClicks(t.picker, QStringLiteral("31021988"));
        QTest::keyClick(t.picker, Qt::Key_Return);
        const QString typed = t.text();
        applyLanguage(Language::Russian);
        QVERIFY(t.picker->holdsImpossibleDate());
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("No such date: ") + typed);
    }
};

KV_TEST(TestDatePicker)

#include "tst_datepicker.moc"
