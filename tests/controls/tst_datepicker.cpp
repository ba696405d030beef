// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/datepicker.h"
#include "core/language.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace kv;

namespace {

constexpr double TimeOfDay = 0.5044569444;

const QLocale Ru(QLocale::Russian, QLocale::Russia);
const QLocale Us(QLocale::English, QLocale::UnitedStates);
const QLocale Gb(QLocale::English, QLocale::UnitedKingdom);
const QLocale De(QLocale::German, QLocale::Germany);
const QLocale Ja(QLocale::Japanese, QLocale::Japan);

QString rowName(const QLocale& locale, const QString& keys, const char* how)
{
    return locale.name() + QLatin1Char(' ') + keys + QLatin1Char(' ') + QLatin1String(how);
}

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
    QLineEdit* edit() const { return picker->findChild<QLineEdit*>(); }
    QString text() const { return edit()->text(); }
    // A click into the first field, the way a user starts typing with the mouse.
    void clickFirstField() const
    {
        QTest::mouseClick(edit(), Qt::LeftButton, {}, QPoint(3, edit()->height() / 2));
    }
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

    // Whole dates typed as people type them: with the locale's separator,
    // another one or none, with or without leading zeros, into the first field
    // reached by Tab (selected whole) or by a click. Every separator that
    // follows a field that moved on by itself is passed over; one after a
    // field still being typed moves on.
    void wholeDatesTyped_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("how"); // the first field reached by tab, backtab or click
        QTest::addColumn<QDate>("typed");
        QTest::addColumn<QString>("shown");

        const struct {
            QLocale locale;
            const char* keys;
            QDate typed;
            const char* shown;
        } cases[] = {
            {Ru, "15.06.1976", {1976, 6, 15}, "15.06.1976"},
            {Ru, "15061976", {1976, 6, 15}, "15.06.1976"},
            {Ru, "1.6.1976", {1976, 6, 1}, "01.06.1976"},
            {Ru, "5.6.1976", {1976, 6, 5}, "05.06.1976"},
            {Ru, "15/06/1976", {1976, 6, 15}, "15.06.1976"},
            {Ru, "3-11-1990", {1990, 11, 3}, "03.11.1990"},
            {Ru, "29.02.1988", {1988, 2, 29}, "29.02.1988"},
            {Ru, "31.12.1999", {1999, 12, 31}, "31.12.1999"},
            {Us, "3/22/1990", {1990, 3, 22}, "3/22/1990"},
            {Us, "03/22/1990", {1990, 3, 22}, "3/22/1990"},
            {Us, "03221990", {1990, 3, 22}, "3/22/1990"},
            {Us, "3221990", {1990, 3, 22}, "3/22/1990"},
            {Us, "12/5/2001", {2001, 12, 5}, "12/5/2001"},
            {Us, "1/15/2001", {2001, 1, 15}, "1/15/2001"},
            {Us, "10.3.2001", {2001, 10, 3}, "10/3/2001"},
            {Us, "7-4-1985", {1985, 7, 4}, "7/4/1985"},
            {Gb, "22/03/1990", {1990, 3, 22}, "22/03/1990"},
            {Gb, "22031990", {1990, 3, 22}, "22/03/1990"},
            {Gb, "1/2/2003", {2003, 2, 1}, "01/02/2003"},
            {Gb, "22.3.1990", {1990, 3, 22}, "22/03/1990"},
            {De, "15.06.1976", {1976, 6, 15}, "15.06.1976"},
            {De, "15-6-1976", {1976, 6, 15}, "15.06.1976"},
            {De, "1.10.1976", {1976, 10, 1}, "01.10.1976"},
            {Ja, "1976/06/15", {1976, 6, 15}, "1976/06/15"},
            {Ja, "19760615", {1976, 6, 15}, "1976/06/15"},
            {Ja, "1976/6/15", {1976, 6, 15}, "1976/06/15"},
            {Ja, "1976-1-5", {1976, 1, 5}, "1976/01/05"},
            {Ja, "1985.12.31", {1985, 12, 31}, "1985/12/31"},
        };
        for (const auto& c : cases) {
            const QString keys = QString::fromLatin1(c.keys);
            for (const char* how : {"tab", "backtab", "click"})
                QTest::newRow(qPrintable(rowName(c.locale, keys, how)))
                    << c.locale << keys << QString::fromLatin1(how) << c.typed
                    << QString::fromLatin1(c.shown);
        }
    }
    void wholeDatesTyped()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(QString, how);
        QFETCH(QDate, typed);
        QFETCH(QString, shown);

        // A start whose month is short, so that no typed day fits it by chance.
        Typing t(locale, QDate(2001, 2, 28));
        QVERIFY(t.picker->hasFocus());
        if (how == QLatin1String("click")) {
            t.clickFirstField();
        } else if (how == QLatin1String("backtab")) {
            t.other->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(t.other->hasFocus());
            QTest::keyClick(t.other, Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(t.picker->hasFocus());
        }
        QTest::keyClicks(t.picker, keys);
        QCOMPARE(t.text(), shown);
        QCOMPARE(t.picker->date(), typed);
        QTest::keyClick(t.picker, Qt::Key_Tab);
        QCOMPARE(t.picker->date(), typed);
        QCOMPARE(t.text(), shown);
        QCOMPARE(timeOfDay(t.picker->value()), TimeOfDay);
    }

    // A year typed with two digits is the latest such year not after today,
    // whether the field is left with Tab or Enter.
    void twoDigitYearsWidened_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("leave");
        QTest::addColumn<QDate>("typed");
        QTest::newRow("ru_RU, Tab") << Ru << "15.06.76" << int(Qt::Key_Tab) << QDate(1976, 6, 15);
        QTest::newRow("ru_RU, Enter") << Ru << "1.2.26" << int(Qt::Key_Return) << QDate(2026, 2, 1);
        QTest::newRow("en_US, later this year")
            << Us << "12/31/26" << int(Qt::Key_Tab) << QDate(2026, 12, 31);
        QTest::newRow("de_DE, next year's digits")
            << De << "3.4.27" << int(Qt::Key_Tab) << QDate(1927, 4, 3);
    }
    void twoDigitYearsWidened()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(int, leave);
        QFETCH(QDate, typed);
        Typing t(locale, QDate(2001, 2, 28));
        t.picker->setToday([] { return QDate(2026, 12, 13); });
        QTest::keyClicks(t.picker, keys);
        QTest::keyClick(t.picker, Qt::Key(leave));
        QCOMPARE(t.picker->date(), typed);
    }

    // Typed with separators, a date that does not exist is refused as one
    // typed without: the date from before comes back on leaving.
    void impossibleDateWithSeparatorsRefused_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::newRow("ru_RU") << Ru << "31.02.1988";
        QTest::newRow("en_US") << Us << "2/30/1990";
        QTest::newRow("ja_JP") << Ja << "2001/4/31";
    }
    void impossibleDateWithSeparatorsRefused()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        Typing t(locale, QDate(2001, 6, 15));
        QSignalSpy refused(t.picker, &DatePicker::dateRefused);
        QTest::keyClicks(t.picker, keys);
        QVERIFY(t.picker->holdsImpossibleDate());
        t.other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!t.picker->hasFocus());
        QCOMPARE(refused.count(), 1);
        QCOMPARE(t.picker->date(), QDate(2001, 6, 15));
    }

    // No key with a modifier steps the date; Alt+Down and F4 drop the
    // calendar down instead, with the date as it was.
    void modifiedKeysChangeNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("calendar");
        const int alt = Qt::AltModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << alt << true;
        QTest::newRow("F4") << int(Qt::Key_F4) << 0 << true;
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << alt << false;
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << false;
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << false;
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift << false;
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << shift << false;
        QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << ctrl << false;
        QTest::newRow("Alt+PgUp") << int(Qt::Key_PageUp) << alt << false;
        QTest::newRow("Ctrl+Alt+Down") << int(Qt::Key_Down) << (ctrl | alt) << false;
        QTest::newRow("Meta+Down") << int(Qt::Key_Down) << int(Qt::MetaModifier) << false;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << false;
    }
    void modifiedKeysChangeNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, calendar);
        for (const bool afterTyping : {false, true}) {
            Typing t(Ru, QDate(2001, 6, 15));
            QDate expected(2001, 6, 15);
            if (afterTyping) {
                QTest::keyClicks(t.picker, QStringLiteral("3.4"));
                expected = QDate(2001, 4, 3);
            }
            QSignalSpy changed(t.picker, &QDateEdit::dateChanged);
            QTest::keyClick(t.picker, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(t.picker->date(), expected);
            QCOMPARE(changed.count(), 0);
            QWidget* popup = t.picker->calendarWidget()->window();
            QCOMPARE(popup->isVisible(), calendar);
            if (calendar) {
                QCOMPARE(t.picker->calendarWidget()->selectedDate(), expected);
                popup->hide();
            }
            QTest::keyClick(t.picker, Qt::Key_Tab);
            QCOMPARE(t.picker->date(), expected);
        }
    }

    // The keys alone still step the field at the cursor: that is asked for.
    void plainArrowsStillStep()
    {
        Typing t(Ru, QDate(2001, 6, 15));
        QTest::keyClick(t.picker, Qt::Key_Down);
        QCOMPARE(t.picker->date(), QDate(2001, 6, 14));
        QTest::keyClick(t.picker, Qt::Key_Up);
        QTest::keyClick(t.picker, Qt::Key_Up);
        QCOMPARE(t.picker->date(), QDate(2001, 6, 16));
    }

    // The wheel over a field without the focus goes on to the scroll area
    // around it; the field with the focus takes it.
    void wheelChangesOnlyAFocusedField()
    {
        const QLocale before;
        QLocale::setDefault(Ru);
        QScrollArea area;
        auto* content = new QWidget;
        content->resize(200, 2000);
        auto* picker = new DatePicker(dateValue(QDate(2001, 6, 15)), content);
        auto* other = new QLineEdit(content);
        other->move(0, 40);
        QLocale::setDefault(before);
        area.setWidget(content);
        area.resize(220, 200);
        area.show();
        QApplication::setActiveWindow(&area);
        QVERIFY(QTest::qWaitForWindowActive(&area));
        QCOMPARE(picker->focusPolicy(), Qt::StrongFocus);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());

        auto wheel = [picker] {
            QWidget* edit = picker->findChild<QLineEdit*>();
            const QPointF at(edit->width() / 2, edit->height() / 2);
            QWheelEvent event(at, edit->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // As the desktop delivers it: only such an event goes on to the parents.
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(edit, &event);
        };
        QScrollBar* bar = area.verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        wheel();
        QCOMPARE(picker->date(), QDate(2001, 6, 15));
        QVERIFY(bar->value() > 0);
        QVERIFY(!picker->hasFocus());

        bar->setValue(0);
        picker->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(picker->hasFocus());
        wheel();
        QVERIFY(picker->date() != QDate(2001, 6, 15));
        QCOMPARE(bar->value(), 0);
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
