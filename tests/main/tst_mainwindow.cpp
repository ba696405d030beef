// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/datepicker.h"
#include "controls/ellipsebutton.h"
#include "controls/kelv1image.h"
#include "core/palette.h"
#include "forecast/forecastwindow.h"
#include "main/appsetup.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "register/personmodel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kv;
using namespace kvtest;

namespace {

// A fixed date rather than the clock's, so that the day counts, the chart and the weekday strip
// come out the same on every run.
const QDate Today = FixedToday;

// Inherits the base constructors, so a test can hand over the settings text it wants the window to
// start from.
struct Fixture : MainWindowFixture {
    using MainWindowFixture::MainWindowFixture;
    // Reads the date that the picker shows, not the model's, so each check sees what the user
    // would see.
    QDate current() const { return find<DatePicker>("DateTimePicker2")->date(); }
    // Wrapped in a void helper because QVERIFY returns from the function it is in, which must
    // return void.
    void showAndWait() { QVERIFY(show()); }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshStart()
    {
        Fixture f;
        // With no settings given, the fixture's default person is in the title: the name, then the
        // birth date in brackets, after two spaces.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Квенталь  Зарен Ольвин (15.06.1976)"));
        QCOMPARE(f.find<QSpinBox>("SpinEdit2")->value(), 7);
        QVERIFY(f.find<QAction>("N6")->isChecked());
        QVERIFY(!f.find<QAction>("N7")->isChecked());
        QVERIFY(!f.find<QCheckBox>("Cb_intuit")->isChecked());
        QVERIFY(!f.find<QAction>("N2")->isVisible());
        QCOMPARE(f.find<QToolButton>("SpeedButton2")->text(), QStringLiteral("+"));
        // Until the first show the current date is the design value.
        QCOMPARE(f.current(), QDate(2001, 7, 6));
        f.showAndWait();
        // Showing the window replaces the design date with today from the fixed clock.
        QCOMPARE(f.current(), Today);
        QCOMPARE(f.form->size(), QSize(382, 280));
        // Centred on the desktop.
        const QPoint offset =
            f.form->geometry().center() - f.form->screen()->availableGeometry().center();
        // Forty pixels of Manhattan distance leave room for the frame and for rounding of the
        // centre.
        QVERIFY2(offset.manhattanLength() <= 40,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
        // The chart takes the window's full width of 382 and a height of 123.
        QCOMPARE(f.find<TKelv1_Image>("Image11")->size(), QSize(382, 123));
        // Seven days on each side give 14 days: 382 / 14 = 27.3, rounded to 27.
        QCOMPARE(f.form->dayWidth(), 27);
        // The day count runs from the birth date shown in the title to the fixed today.
        const qint64 lived = QDate(1976, 6, 15).daysTo(Today);
        QCOMPARE(f.find<QLabel>("Label2")->text(), QString::number(lived));
        // Every face is set once a date is shown.
        for (const char* name : {"Image6", "Image7", "Image8", "Image9"})
            QVERIFY2(!f.find<TKelv1_Image>(name)->picture().isNull(), name);
    }

    void dayButtonsThenResizeReturnToToday()
    {
        Fixture f;
        f.showAndWait();
        // Two clicks forward, then one back, leave the date one day past today.
        QTest::mouseClick(f.find<QToolButton>("SB1"), Qt::LeftButton);
        QTest::mouseClick(f.find<QToolButton>("SB1"), Qt::LeftButton);
        QCOMPARE(f.current(), Today.addDays(2));
        QTest::mouseClick(f.find<QToolButton>("SB2"), Qt::LeftButton);
        QCOMPARE(f.current(), Today.addDays(1));
        const QString lived = f.find<QLabel>("Label2")->text();
        // The lived count follows the current date, so one day forward adds one to it.
        QCOMPARE(lived, QString::number(QDate(1976, 6, 15).daysTo(Today) + 1));
        // A resize brings the current date back to today, whatever the buttons did.
        f.form->resize(500, 320);
        QCOMPARE(f.current(), Today);
    }

    void showBirthDateToggles()
    {
        Fixture f;
        f.showAndWait();
        auto* n4 = f.find<QAction>("N4");
        const QString lived = f.find<QLabel>("Label2")->text();
        // N4 starts checked, so one trigger unchecks it and hides the birth-date picker and its
        // label.
        n4->trigger();
        QVERIFY(!n4->isChecked());
        QVERIFY(!f.find<DatePicker>("DateTimePicker1")->isVisible());
        QVERIFY(!f.find<QLabel>("Label4")->isVisible());
        QTest::mouseClick(f.find<QToolButton>("SB1"), Qt::LeftButton);
        // The count is still kept up to date while the birth date is hidden.
        QCOMPARE(f.find<QLabel>("Label2")->text().toLongLong(), lived.toLongLong() + 1);
        n4->trigger();
        // A second trigger shows the picker again.
        QVERIFY(f.find<DatePicker>("DateTimePicker1")->isVisible());
    }

    void daysShownStayWithinLimits()
    {
        Fixture f;
        f.showAndWait();
        auto* spin = f.find<QSpinBox>("SpinEdit2");
        // The spin box clamps to its range of 2 to 30: asking for 1 gives 2, and the day width is
        // 382 / 4 = 95.5, rounded to 96.
        spin->setValue(1);
        QCOMPARE(spin->value(), 2);
        QCOMPARE(f.form->daysEachSide(), 2);
        QCOMPARE(f.form->dayWidth(), 96);
        // Asking for 31 gives 30: 382 / 60 = 6.37, rounded to 6.
        spin->setValue(31);
        QCOMPARE(f.form->daysEachSide(), 30);
        QCOMPARE(f.form->dayWidth(), 6);
    }

    // A typed count keeps every digit while it is typed, never reaches the
    // chart outside the range, and becomes the nearest limit when the field
    // loses the focus.
    void typedDaysShown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("days");
        QTest::newRow("above the range") << QStringLiteral("45") << 30;
        QTest::newRow("far above") << QStringLiteral("300") << 30;
        QTest::newRow("zero") << QStringLiteral("0") << 2;
        QTest::newRow("below the range") << QStringLiteral("1") << 2;
        // An empty field holds no count, and on losing the focus it takes the lower limit, 2.
        QTest::newRow("empty") << QString() << 2;
        QTest::newRow("within") << QStringLiteral("12") << 12;
        QTest::newRow("upper limit") << QStringLiteral("30") << 30;
    }
    void typedDaysShown()
    {
        QFETCH(QString, typed);
        QFETCH(int, days);
        Fixture f;
        f.showAndWait();
        // The window must be active for the click to give the field the focus and for Tab to move
        // it on.
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        auto* spin = f.find<QSpinBox>("SpinEdit2");
        auto* field = spin->findChild<QLineEdit*>();
        QVERIFY(field);
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(spin->hasFocus());
        // Select all, then delete, so the typed text replaces the 7 shown before rather than being
        // added to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        // The field keeps even "300" as typed; the check on the next line shows the chart still
        // stays within 2 to 30 meanwhile.
        QCOMPARE(field->text(), typed);
        QVERIFY(f.form->daysEachSide() >= 2 && f.form->daysEachSide() <= 30);
        // Tab takes the focus away, and only then is the text replaced by the nearest limit.
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_VERIFY(!spin->hasFocus());
        QCOMPARE(spin->value(), days);
        QCOMPARE(field->text(), QString::number(days));
        QCOMPARE(f.form->daysEachSide(), days);
        // Same formula as the other tests: for "45" the count is 30, and 382 / 60 rounds to 6.
        QCOMPARE(f.form->dayWidth(), qRound(382 / (2.0 * days)));
    }

    void algorithmSwitchRedrawsButKeepsFaces()
    {
        Fixture f;
        f.showAndWait();
        // Faces and pictures are taken once a date is shown, so they can be compared after the
        // switch.
        std::array<Face, CycleCount> faces;
        std::array<QImage, CycleCount> pictures;
        const char* names[] = {"Image6", "Image7", "Image8", "Image9"};
        for (int i = 0; i < CycleCount; ++i) {
            faces[i] = f.form->faceShown(static_cast<Cycle>(i));
            // Each cycle has a face once the window is shown.
            QVERIFY(faces[i] != NoFace);
            pictures[i] = f.find<TKelv1_Image>(names[i])->picture();
        }
        const auto before = f.form->publishedDays();
        f.find<QAction>("N7")->trigger();
        QVERIFY(f.find<QAction>("N7")->isChecked());
        QVERIFY(!f.find<QAction>("N6")->isChecked());
        // The other algorithm gives other day numbers, so the published days must change.
        QVERIFY(f.form->publishedDays() != before);
        for (int i = 0; i < CycleCount; ++i) {
            QCOMPARE(f.form->faceShown(static_cast<Cycle>(i)), faces[i]);
            // The faces stay as they were: the switch redraws the numbers and the chart but not
            // the face pictures.
            QCOMPARE(f.find<TKelv1_Image>(names[i])->picture(), pictures[i]);
        }
    }

    void storedOptionsAndPersonsAreShown()
    {
        // Both algorithm keys are set, and N7 comes out checked. checked=0 clears N4, and line=1
        // selects the second person, Boris.
        Fixture f("[alg]\r\nalgoritm_easy=1\r\nalgoritm_hard=1\r\n"
                  "[Kol_Vo]\r\ncount=2\r\nchecked=0\r\nline=1\r\n"
                  "[Fio]\r\nBirth1=01.02.1990\r\nFIO1=Anna\r\nBirth_year1=1990\r\n"
                  "Birth2=03.04.1985\r\nFIO2=Boris\r\nBirth_year2=1985\r\n");
        QVERIFY(f.find<QAction>("N7")->isChecked());
        QVERIFY(!f.find<QAction>("N4")->isChecked());
        QCOMPARE(f.find<QComboBox>("CB_Fio")->currentIndex(), 1);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Квенталь  Boris (03.04.1985)"));
        // QCOMPARE on doubles compares fuzzily, so a value close to this constant passes.
        QCOMPARE(f.form->activePeriods()[0], 23.68843717);
    }

    // Choosing another person shows that person and writes back only into its record.
    void choosingPersonWritesBackIntoItsRecord()
    {
        Fixture f("[Kol_Vo]\r\ncount=2\r\n[Fio]\r\nBirth1=01.02.1990\r\nFIO1=Anna\r\n"
                  "Birth_year1=1990\r\nBirth2=03.04.1985\r\nFIO2=Boris\r\nBirth_year2=1985\r\n");
        f.showAndWait();
        auto* combo = f.find<QComboBox>("CB_Fio");
        // setCurrentIndex alone does not emit activated, which comes only from the user, so the
        // test emits it by hand.
        combo->setCurrentIndex(1);
        Q_EMIT combo->activated(1);
        QCOMPARE(f.find<DatePicker>("DateTimePicker1")->date(), QDate(1985, 4, 3));
        // Editing the birth date writes into the record of the person chosen, index 1, and leaves
        // index 0 as it was.
        f.find<DatePicker>("DateTimePicker1")->setDate(QDate(1985, 4, 5));
        QCOMPARE(dateOf(f.form->persons().record(1)->BirthDate), QDate(1985, 4, 5));
        QCOMPARE(dateOf(f.form->persons().record(0)->BirthDate), QDate(1990, 2, 1));
        QVERIFY(f.form->windowTitle().endsWith(QStringLiteral("Boris (05.04.1985)")));
    }

    // A delete in the editor selects the first person; once the editor closes the
    // window shows that person and no record took another person's date.
    void deleteInEditorShowsFirstPerson()
    {
        // line=2 makes Vera, the third person, the one shown at the start.
        Fixture f("[Kol_Vo]\r\ncount=3\r\nline=2\r\n[Fio]\r\nBirth1=01.02.1990\r\nFIO1=Anna\r\n"
                  "Birth_year1=1990\r\nBirth2=03.04.1985\r\nFIO2=Boris\r\nBirth_year2=1985\r\n"
                  "Birth3=05.06.1970\r\nFIO3=Vera\r\nBirth_year3=1970\r\n");
        f.showAndWait();
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Квенталь  Vera (05.06.1970)"));
        // The hook gets the editor window opened by N3. It removes Boris, at index 1, from outside
        // the editor, then closes the editor from the event loop that runs while the editor is
        // open.
        f.form->setChildWindowHook([&](QWidget* editor) {
            f.form->persons().remove(1);
            QTimer::singleShot(0, editor, &QWidget::close);
        });
        f.find<QAction>("N3")->trigger();
        // After the removal the selection falls back to the first person, Anna.
        QCOMPARE(f.find<QComboBox>("CB_Fio")->currentIndex(), 0);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Квенталь  Anna (01.02.1990)"));
        QCOMPARE(f.find<DatePicker>("DateTimePicker1")->date(), QDate(1990, 2, 1));
        // Vera has moved down to index 1 and keeps her own birth date, not Boris's.
        QCOMPARE(dateOf(f.form->persons().record(1)->BirthDate), QDate(1970, 6, 5));
    }

    // With the editor still open, a delete already shows the person that the
    // main list now selects: caption, birth date and chart.
    void deleteInEditorShowsFirstPersonAtOnce()
    {
        Fixture f("[Kol_Vo]\r\ncount=3\r\nline=2\r\n[Fio]\r\nBirth1=01.02.1990\r\nFIO1=Anna\r\n"
                  "Birth_year1=1990\r\nBirth2=03.04.1985\r\nFIO2=Boris\r\nBirth_year2=1985\r\n"
                  "Birth3=05.06.1970\r\nFIO3=Vera\r\nBirth_year3=1970\r\n");
        f.showAndWait();
        QString title;
        QDate birth;
        qint64 lived = 0;
        QImage chart;
        // The clicks are deferred by a zero timer so that they happen while the editor is open and
        // running its own event loop.
        f.form->setChildWindowHook([&](QWidget* editor) {
            QTimer::singleShot(0, editor, [&, editor] {
                auto* list = editor->findChild<QListWidget*>(QStringLiteral("LB_FIO"));
                // Clicks the third row of the editor's list, Vera, then its delete button.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(2)).center());
                QTest::mouseClick(editor->findChild<QToolButton*>(QStringLiteral("SB_Delete")),
                                  Qt::LeftButton);
                // Everything is captured before the close, to show that the main window follows
                // the delete at once.
                title = f.form->windowTitle();
                birth = f.find<DatePicker>("DateTimePicker1")->date();
                lived = f.form->publishedDaysLived();
                chart = f.find<TKelv1_Image>("Image11")->picture();
                editor->close();
            });
        });
        f.find<QAction>("N3")->trigger();
        // Three persons, one deleted: two are left.
        QCOMPARE(f.form->persons().count(), 2);
        QCOMPARE(title, QStringLiteral("Квенталь  Anna (01.02.1990)"));
        QCOMPARE(birth, QDate(1990, 2, 1));
        QCOMPARE(lived, QDate(1990, 2, 1).daysTo(Today));
        // The editor took the current date away from today for nothing: the
        // chart shown then is Anna's of today, as it is after the close.
        QCOMPARE(chart, f.find<TKelv1_Image>("Image11")->picture());
    }

    // The forecast of nobody is a message, not a report.
    void forecastWithEmptyRegisterExplains_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("button") << QStringLiteral("zelEllipseButton3");
        QTest::newRow("menu item") << QStringLiteral("N9");
    }
    void forecastWithEmptyRegisterExplains()
    {
        QFETCH(QString, control);
        // A negative count leaves the register empty; emptyRegisterShowsNobody shows that it holds
        // zero persons.
        Fixture f("[Kol_Vo]\r\ncount=-3\r\n");
        f.showAndWait();
        QStringList opened;
        QString title;
        QString text;
        f.form->setChildWindowHook([&](QWidget* w) {
            opened << QString::fromLatin1(w->metaObject()->className());
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                title = box->windowTitle();
                text = box->text();
            }
            QTimer::singleShot(0, w, &QWidget::close);
        });
        // The control name is either a menu action or a button. For a button, findChild<QAction*>
        // finds nothing and the button branch clicks it.
        if (auto* action = f.form->findChild<QAction*>(control)) {
            action->trigger();
        } else {
            auto* button = f.form->findChild<TzelEllipseButton*>(control);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        // Only the message box opens; no forecast window follows it.
        QCOMPARE(opened, QStringList{QStringLiteral("QMessageBox")});
        QCOMPARE(title, QStringLiteral("Квенталь"));
        QCOMPARE(text, QStringLiteral("Нет ни одной личности. Добавьте личность кнопкой «+»."));
    }

    // The labels only show the numbers: what is written into them is never
    // read back.
    void numbersNeverComeFromLabels()
    {
        Fixture f;
        f.showAndWait();
        const auto days = f.form->publishedDays();
        std::array<Face, CycleCount> faces;
        for (int i = 0; i < CycleCount; ++i)
            faces[i] = f.form->faceShown(static_cast<Cycle>(i));
        // Writes the same "7" into every label, to show that nothing later takes its numbers from
        // them.
        for (const char* name : {"Label2", "Label3", "Label6", "Label7", "Label16"})
            f.find<QLabel>(name)->setText(QStringLiteral("7"));
        QCOMPARE(f.form->publishedDays(), days);
        QCOMPARE(f.form->publishedDaysLived(), QDate(1976, 6, 15).daysTo(Today));
        // Recomputing the potentials still gives the same faces, so they come from the model, not
        // from the label texts.
        f.form->showPhysEmoIntelPotentials();
        for (int i = 0; i < CycleCount; ++i)
            QCOMPARE(f.form->faceShown(static_cast<Cycle>(i)), faces[i]);
    }

    void emptyRegisterShowsNobody()
    {
        Fixture f("[Kol_Vo]\r\ncount=-3\r\n");
        f.showAndWait();
        QCOMPARE(f.form->persons().count(), 0);
        // With nobody shown, the title is the application title alone, with no name or date.
        QCOMPARE(f.form->windowTitle(), AppTitle);
        QTest::mouseClick(f.find<QToolButton>("SB1"), Qt::LeftButton);
        QCOMPARE(f.current(), Today.addDays(1));
        // With no birth date there is no lived count, so the label stays empty.
        QVERIFY(f.find<QLabel>("Label2")->text().isEmpty());
        // The band of days stays whole: no curves, but the weekday names with
        // the Sunday (today) in red.
        const QImage chart = f.find<TKelv1_Image>("Image11")->picture();
        QCOMPARE(chart.size(), QSize(382, 123));
        const QImage strip = f.find<TKelv1_Image>("PB2")->picture();
        QCOMPARE(strip.size(), QSize(382, 19));
        // Counts pure red pixels in the weekday strip; one is enough to show the red day was
        // drawn.
        int red = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                red += strip.pixel(x, y) == qRgb(0xFF, 0, 0);
        QVERIFY(red > 0);
        // Each pixel of the chart is checked against the two colours this test rules out for the
        // curves.
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x)
                QVERIFY(chart.pixel(x, y) != qRgb(0, 0x80, 0) &&
                        chart.pixel(x, y) != qRgb(0, 0, 0xFF));
    }

    // The frame along the bottom of the panel follows the panel's width.
    void bottomBevelSpansThePanel()
    {
        Fixture f;
        f.showAndWait();
        auto* bevel = f.find<QFrame>("Bevel1");
        // The bevel sits one pixel in from each side of the panel: 382 - 2 = 380 wide.
        QCOMPARE(bevel->geometry(), QRect(1, 72, 380, 44));
        f.form->resize(600, 400);
        QCOMPARE(f.find<QFrame>("Panel1")->size(), QSize(600, 117));
        // At a width of 600 it spans 598, while the panel keeps its height of 117.
        QCOMPARE(bevel->geometry(), QRect(1, 72, 598, 44));
    }

    // The bevels beside the faces give their hints anywhere on their places
    // that no face covers.
    void bevelHintsCoverTheirPlaces_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("hint");
        QTest::newRow("physical") << QPoint(12, 110) << QStringLiteral("Физический потенциал");
        QTest::newRow("emotional") << QPoint(80, 110) << QStringLiteral("Эмоциональный потенциал");
        QTest::newRow("intellectual")
            << QPoint(170, 110) << QStringLiteral("Интелектуальный потенциал");
        QTest::newRow("over a face")
            << QPoint(30, 100)
            << QString(36, QLatin1Char(' ')) + QStringLiteral("Физический") +
                   QStringLiteral("\n(влияет на силу, выносливость, здоровье, "
                                  "координацию)");
    }
    void bevelHintsCoverTheirPlaces()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, hint);
        Fixture f;
        f.showAndWait();
        // childAt takes panel coordinates and gives the deepest child there. Over a face that
        // child is the face itself, whose hint starts with 36 spaces.
        QWidget* w = f.find<QFrame>("Panel1")->childAt(point);
        QVERIFY(w);
        QCOMPARE(w->toolTip(), hint);
    }

    // The person list's field shows the tooltip colour like the date fields.
    void personListHasInfoColour()
    {
        Fixture f;
        f.showAndWait();
        auto* combo = f.find<QComboBox>("CB_Fio");
        // Converted to RGB32 so that each pixel compares against the opaque colour value, whatever
        // format the grab came in.
        const QImage image = combo->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int info = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                info += image.pixel(x, y) == clInfoBk.rgb();
        // More than a third of the combo box's pixels must be in that colour; the message shows
        // the count found.
        QVERIFY2(info > image.width() * image.height() / 3, qPrintable(QString::number(info)));
    }

    void contextMenuOnChartAndPanel_data()
    {
        QTest::addColumn<QString>("control");
        // Each row is named after its control, so a failure names the control that lacked the
        // menu.
        for (const char* name : {"PB1", "Image11", "PB2", "Panel1", "Label14", "Image6"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void contextMenuOnChartAndPanel()
    {
        QFETCH(QString, control);
        Fixture f;
        f.showAndWait();
        auto* w = f.form->findChild<QWidget*>(control);
        QVERIFY(w);
        auto* menu = f.form->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(menu);
        QVERIFY(!menu->isVisible());
        const QPoint pos(5, 5);
        // The event is built by hand with the position both inside the widget and on the screen,
        // and is sent straight to the widget.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, w->mapToGlobal(pos));
        QApplication::sendEvent(w, &event);
        // QTRY waits, in case the menu appears only after the event loop runs.
        QTRY_VERIFY(menu->isVisible());
        // Hidden again so that the open menu does not outlast the test.
        menu->hide();
    }

    void closingSavesSettings()
    {
        Fixture f;
        f.showAndWait();
        f.find<QAction>("N7")->trigger();
        // close returns true once the settings file is written. The checks find the algorithm
        // switched to, the default person's birth date and the selected line, 0.
        QVERIFY(f.form->close());
        QFile file(f.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("algoritm_hard=1"));
        QVERIFY(text.contains("Birth1=15.06.1976"));
        QVERIFY(text.contains("line=0"));
    }

    void failedSaveKeepsWindowOpenUnlessUserQuits()
    {
        QTemporaryDir dir;
        // A regular file named "file" is created, so the settings path below has a file where a
        // directory should be, and the write fails.
        const QString blocker = dir.filePath(QStringLiteral("file"));
        QFile(blocker).open(QIODevice::WriteOnly);
        Clock clock;
        clock.setFixedToday(Today);
        // The window is built straight from a clock and that path, without the fixture.
        TForm1 form(clock, blocker + QStringLiteral("/MY11.INI"));
        form.show();
        QString reported;
        bool quit = false;
        // The reporter gets the error text, and its return value decides whether the window closes
        // anyway.
        form.setSaveErrorReporter([&](const QString& error) {
            reported = error;
            return quit;
        });
        // While the reporter answers false, the failed save refuses the close and the window stays
        // visible.
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QVERIFY(reported.startsWith(QStringLiteral("Unable to write to ")));
        quit = true;
        // Once the reporter answers true, the close goes through despite the failure.
        QVERIFY(form.close());
    }

    // Each command opens its window modally; the hook closes it at once.
    void forecastOpensFromButtonAndMenu()
    {
        Fixture f;
        f.showAndWait();
        QStringList opened;
        f.form->setChildWindowHook([&](QWidget* w) {
            opened << QString::fromLatin1(w->metaObject()->className());
            // The window opened has at least one child widget, so it was built with content.
            QVERIFY(w->findChild<QWidget*>() != nullptr);
            QTimer::singleShot(0, w, &QWidget::close);
        });
        auto* button = f.find<TzelEllipseButton>("zelEllipseButton3");
        // Clicked at the centre of its rectangle, which lies inside the ellipse.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        f.find<QAction>("N9")->trigger();
        // The button and the menu item each open kv::TForm5 once.
        QCOMPARE(opened, QStringList({QStringLiteral("kv::TForm5"), QStringLiteral("kv::TForm5")}));
    }

    void commandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::newRow("? button") << "zelEllipseButton2"
                                  << "kv::TForm2";
        QTest::newRow("about item") << "N1"
                                    << "kv::TForm2";
        QTest::newRow("print button") << "zelEllipseButton1"
                                      << "kv::TForm3";
        QTest::newRow("print item") << "N5"
                                    << "kv::TForm3";
        QTest::newRow("+ button") << "SpeedButton2"
                                  << "kv::TF_add";
        QTest::newRow("add item") << "N3"
                                  << "kv::TF_add";
        QTest::newRow("forecast item") << "N9"
                                       << "kv::TForm5";
        QTest::newRow("compare button") << "zelEllipseButton4"
                                        << "kv::TForm4";
        QTest::newRow("compare item") << "N8"
                                      << "kv::TForm4";
    }
    void commandsOpenTheirWindows()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        Fixture f;
        f.showAndWait();
        QStringList opened;
        f.form->setChildWindowHook([&](QWidget* w) {
            opened << QString::fromLatin1(w->metaObject()->className());
            QTimer::singleShot(0, w, &QWidget::close);
        });
        // Moving away from today shows that closing the window brings today back.
        QTest::mouseClick(f.find<QToolButton>("SB1"), Qt::LeftButton);
        if (auto* action = f.form->findChild<QAction*>(control)) {
            action->trigger();
        } else {
            // Any button type is looked up here, so the tool buttons and the ellipse buttons both
            // go through this branch.
            auto* button = f.form->findChild<QAbstractButton*>(control);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        QCOMPARE(opened, QStringList{window});
        // After the child window closes, the current date is back at today, although SB1 moved it
        // one day on.
        QCOMPARE(f.current(), Today);
        // The person shown is still the default one.
        QVERIFY(f.form->windowTitle().contains(QStringLiteral("Зарен Ольвин")));
    }

    void iconAnimationFirstTickOnlyCounts()
    {
        Fixture f;
        const qint64 before = QApplication::windowIcon().cacheKey();
        // The timer slot is called directly, without showing the window. The first tick leaves the
        // icon as it was, and only the second changes it, which the cache key shows.
        f.form->Timer1Timer();
        QCOMPARE(QApplication::windowIcon().cacheKey(), before);
        f.form->Timer1Timer();
        QVERIFY(QApplication::windowIcon().cacheKey() != before);
    }
};

KV_TEST(TestMainWindow)
#include "tst_mainwindow.moc"
