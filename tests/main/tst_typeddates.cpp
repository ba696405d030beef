// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/datepicker.h"
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "register/personmodel.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kv;
using namespace kvtest;

namespace {

// The whole program under one locale, as a user runs it; the settings file
// keeps its own date form whatever the locale.
struct LocaleScope {
    QLocale before;
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(before); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

const QByteArray OnePerson = "[Kol_Vo]\r\ncount=1\r\nline=0\r\n[Fio]\r\nBirth1=01.02.1990\r\n"
                             "FIO1=Anna\r\nBirth_year1=1990\r\n";

void addLocales()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");
    QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << "22.03.1985";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "3/22/1985";
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "22/3/1985";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "22-03-1985";
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "1985/03/22";
}

const QDate Typed(1985, 3, 22);

// "+" by the keyboard, the name, Shift+Tab back to the date, the date, Enter;
// the focus goes where it goes for the user. Returns what went wrong.
QString typeIntoEditor(QWidget* editor, const QString& keys)
{
    QApplication::setActiveWindow(editor);
    if (!QTest::qWaitForWindowActive(editor))
        return QStringLiteral("the editor is not active");
    auto* plus = editor->findChild<QToolButton*>(QStringLiteral("SB_Add"));
    plus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(plus, Qt::Key_Space);
    auto* name = editor->findChild<QLineEdit*>(QStringLiteral("F_Add"));
    if (!name->hasFocus())
        return QStringLiteral("the focus is not in the name field");
    QTest::keyClicks(name, QStringLiteral("Erin"));
    QTest::keyClick(name, Qt::Key_Backtab, Qt::ShiftModifier);
    auto* picker = editor->findChild<DatePicker*>(QStringLiteral("DateTimePicker1"));
    if (!picker->hasFocus())
        return QStringLiteral("Shift+Tab did not reach the date");
    QTest::keyClicks(picker, keys);
    QTest::keyClick(picker, Qt::Key_Return);
    return QString();
}

} // namespace

// Birth dates typed with their separators into the main window and the person
// editor reach the record and MY11.INI as typed.
class TestTypedDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void birthDateTypedInTheMainWindow_data() { addLocales(); }
    void birthDateTypedInTheMainWindow()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        LocaleScope scope(locale);
        QByteArray file;
        {
            MainWindowFixture f(OnePerson);
            QVERIFY(f.show());
            QApplication::setActiveWindow(f.form.get());
            QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
            auto* picker = f.find<DatePicker>("DateTimePicker1");
            picker->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(picker->hasFocus());
            QTest::keyClicks(picker, keys);
            QTest::keyClick(picker, Qt::Key_Tab);
            QCOMPARE(picker->date(), Typed);
            QCOMPARE(dateOf(f.form->persons().record(0)->BirthDate), Typed);
            QVERIFY(f.form->close());
            file = readFile(f.path());
        }
        QVERIFY2(file.contains("Birth1=22.03.1985\r\n"), file.constData());
        QVERIFY(file.contains("Birth_year1=1985\r\n"));
    }

    // Alt+Down drops the calendar down and changes nothing that is saved.
    void altDownOpensTheCalendar()
    {
        QByteArray file;
        {
            MainWindowFixture f(OnePerson);
            QVERIFY(f.show());
            QApplication::setActiveWindow(f.form.get());
            QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
            auto* picker = f.find<DatePicker>("DateTimePicker1");
            picker->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(picker->hasFocus());
            QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
            QWidget* popup = picker->calendarWidget()->window();
            QVERIFY(popup->isVisible());
            QTest::keyClick(popup, Qt::Key_Escape);
            QTRY_VERIFY(!popup->isVisible());
            QCOMPARE(dateOf(f.form->persons().record(0)->BirthDate), QDate(1990, 2, 1));
            QVERIFY(f.form->close());
            file = readFile(f.path());
        }
        QVERIFY(file.contains("Birth1=01.02.1990\r\n"));
    }

    // The person editor from the main window, by the keyboard alone: "+",
    // the name, Shift+Tab to the date, the date with separators, Enter.
    void personAddedInTheEditor_data() { addLocales(); }
    void personAddedInTheEditor()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        LocaleScope scope(locale);
        QByteArray file;
        {
            MainWindowFixture f(OnePerson);
            QVERIFY(f.show());
            QString failed = QStringLiteral("the editor did not open");
            f.form->setChildWindowHook([&](QWidget* editor) {
                QTimer::singleShot(0, editor, [&, editor] {
                    failed = typeIntoEditor(editor, keys);
                    editor->close();
                });
            });
            f.find<QAction>("N3")->trigger();
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            QCOMPARE(f.form->persons().count(), 2);
            QCOMPARE(f.form->persons().name(1), QStringLiteral("Erin"));
            QCOMPARE(dateOf(f.form->persons().record(1)->BirthDate), Typed);
            QVERIFY(f.form->close());
            file = readFile(f.path());
        }
        QVERIFY2(file.contains("FIO2=Erin\r\n"), file.constData());
        QVERIFY(file.contains("Birth2=22.03.1985\r\n"));
        QVERIFY(file.contains("Birth1=01.02.1990\r\n"));
    }
};

KV_TEST(TestTypedDates)
#include "tst_typeddates.moc"
