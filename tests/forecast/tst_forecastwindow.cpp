// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "languagescope.h"

#include "core/biorhythm.h"
#include "core/palette.h"
#include "core/textbreak.h"
#include "forecast/forecastreport.h"
#include "forecast/forecastwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace kv;

namespace {

// A day with many paragraphs: every main cycle near an extreme, intuitive maximum.
QString longReport()
{
    // The arguments are the same on every call, so every test that uses this helper sees one fixed
    // report; the date value is passed through unchanged.
    return forecastReport(QStringLiteral("Квенталь  Зарен Ольвин (15.06.1976)"), 37078.5044871875,
                          {6, 7, 25, 9}, periods(PeriodSet::Standard),
                          QLocale(QLocale::Russian, QLocale::Russia));
}

// Finds the report label by its object name; a missing label gives null, which the layout test
// checks before using it.
QLabel* textOf(const QWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("StaticText1"));
}

// Finds the scroll area by its object name; the layout test checks for null before using it.
QScrollArea* scrollBoxOf(const QWidget& window)
{
    return window.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
}

} // namespace

// Each slot builds its own TForm5, so no window state carries from one test to the next.
class TestForecastWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout()
    {
        TForm5 window;
        // Equal minimum and maximum sizes mean the window cannot be resized away from 403 by 284.
        QCOMPARE(window.size(), QSize(403, 284));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The title is compared exactly, with its 38 leading spaces before the word.
        QCOMPARE(window.windowTitle(), QString(38, QLatin1Char(' ')) + QStringLiteral("Прогноз"));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

        QScrollArea* box = scrollBoxOf(window);
        QLabel* text = textOf(window);
        // Both lookups must succeed before the dereferences below; a failed QVERIFY returns from
        // the slot.
        QVERIFY(box && text);
        // The label is the scroll area's widget, so scrolling the box moves the label.
        QCOMPARE(box->widget(), text);
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(text->text(), QStringLiteral("Прогноз"));
        QCOMPARE(text->frameShape(), QFrame::Box);
        QVERIFY(text->wordWrap());
        QCOMPARE(text->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(text->font().pixelSize(), 11);
        // Without autoFillBackground the label would not paint its palette's Window colour, and
        // the clInfoBk check below would not show on screen.
        QVERIFY(text->autoFillBackground());
        QCOMPARE(text->palette().color(QPalette::Window), clInfoBk);
        QCOMPARE(text->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // In English the number lines are a table, so that their columns line up
    // in the window's proportional face; the Russian report stays plain text.
    void englishNumberLinesLineUp()
    {
        // A fixed date and fixed day counts keep both reports the same from run to run.
        const DateValue current = dateValue(QDate(2026, 6, 15));
        const std::array<int, CycleCount> days{5, 10, 20, 30};
        const Periods standard = periods(PeriodSet::Standard);
        const QString russian =
            forecastReport(QStringLiteral("Анна"), current, days, standard, QLocale::c());
        TForm5 plain(russian, nullptr);
        auto* text = plain.findChild<QLabel*>(QStringLiteral("StaticText1"));
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(text->text(), withPlainBreaks(russian));

        // The scope switches the language to English until the end of the slot, so the Russian
        // report above was built first.
        LanguageScope english(Language::English);
        const QString report =
            forecastReport(QStringLiteral("Anna"), current, days, standard, QLocale::c());
        TForm5 window(report, nullptr);
        text = window.findChild<QLabel*>(QStringLiteral("StaticText1"));
        QCOMPARE(text->textFormat(), Qt::RichText);
        const QString html = text->text();
        QCOMPARE(html.count(QStringLiteral("<table")), 1);
        for (const Cycle cycle : {Physical, Emotional, Intellectual}) {
            // The label is the number line up to and including its first '='; it must open a table
            // row, HTML-escaped as the window escapes it. Without an '=', indexOf gives -1 and the
            // label is empty.
            const QString line = forecastNumberLine(cycle, 0.5, 7, QLocale::c());
            const QString label = line.left(line.indexOf(QLatin1Char('=')) + 1);
            QVERIFY2(html.contains(QStringLiteral("<tr><td>") + label.toHtmlEscaped()),
                     qPrintable(html));
        }
        // Nothing of the report is lost on the way: the prose follows the table.
        const QString lastLine = report.split(ReportBreak, Qt::SkipEmptyParts).last();
        QVERIFY(html.contains(lastLine.toHtmlEscaped()));
    }

    // The report marks its breaks with "\n\r"; the label must show each pair as exactly one "\n",
    // and no '\r' may remain.
    void breaksShowAsPlainLineBreaks()
    {
        const QString report = longReport();
        TForm5 window(report, nullptr);
        const QString shown = textOf(window)->text();
        QVERIFY(!shown.contains(QLatin1Char('\r')));
        QCOMPARE(shown.count(QLatin1Char('\n')), report.count(QStringLiteral("\n\r")));
        QCOMPARE(shown, QString(report).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    }

    void shortReportFillsTheBox()
    {
        TForm5 window(QStringLiteral("Коротко\n\rи ясно"), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The expected range is worked out from MS Sans Serif metrics at 11 pixels, not from the
        // label's Comic Sans.
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        // One line narrower than the window: n = 0, 15 line heights plus 40.
        QCOMPARE(window.scrollRange(), 15 * QFontMetrics(font).height() + 40);
        QScrollArea* box = scrollBoxOf(window);
        // A zero maximum means there is nothing to scroll; the label is stretched to the
        // viewport's full height.
        QCOMPARE(box->verticalScrollBar()->maximum(), 0);
        QCOMPARE(textOf(window)->height(), box->viewport()->height());
    }

    void longReportScrollsToItsEnd()
    {
        TForm5 window(longReport(), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollArea* box = scrollBoxOf(window);
        QLabel* text = textOf(window);
        // The long report needs more height than the viewport shows, so it must scroll.
        QVERIFY(window.scrollRange() > box->viewport()->height());
        QVERIFY(text->height() >= window.scrollRange());
        QCOMPARE(text->width(), box->viewport()->width());
        // Every wrapped line can be scrolled into view.
        QVERIFY(text->height() >= text->heightForWidth(text->width()));
        // The bar's maximum equals the label height minus the viewport height, so the last scroll
        // position shows the label's bottom edge.
        QCOMPARE(box->verticalScrollBar()->maximum(), text->height() - box->viewport()->height());
    }

    // The report takes the focus (Tab and screen readers reach it) and the keys
    // scroll it as they scrolled the box.
    void focusedReportScrollsWithKeys()
    {
        TForm5 window(longReport(), nullptr);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLabel* text = textOf(window);
        QCOMPARE(QApplication::focusWidget(), text);
        QScrollBar* bar = scrollBoxOf(window)->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // Down moves by some step, kept as line; PageDown must go further, and PageUp must come
        // back to exactly that step.
        QTest::keyClick(text, Qt::Key_Down);
        const int line = bar->value();
        QVERIFY(line > 0);
        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(bar->value() > line);
        QTest::keyClick(text, Qt::Key_PageUp);
        QCOMPARE(bar->value(), line);
    }

    void showForecastIsModalOverParentAndFreed()
    {
        QWidget parent;
        parent.setGeometry(200, 150, 800, 600);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        QPointer<QWidget> seen;
        QPoint centre;
        // showForecast blocks in the dialog's modal loop, so this zero-delay timer runs inside
        // that loop: it records the modal dialog and its centre, then closes it.
        QTimer::singleShot(0, &parent, [&] {
            seen = QApplication::activeModalWidget();
            if (seen) {
                centre = seen->geometry().center();
                seen->close();
            }
        });
        TForm5::showForecast(&parent, longReport());

        // The QPointer turns null only when the dialog is deleted, which shows that closing it
        // freed it.
        QVERIFY(seen.isNull()); // freed as soon as it closed
        // The dialog's centre may lie at most 4 pixels (Manhattan distance) from the parent's
        // centre.
        QVERIFY((centre - parent.geometry().center()).manhattanLength() <= 4);
        QVERIFY(parent.findChildren<TForm5*>().isEmpty());
    }

    void galleryPicture()
    {
        TForm5 window(longReport(), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The grabbed image must have the fixed window size before it is saved to the gallery as
        // forecast.png.
        const QImage picture = window.grab().toImage();
        QCOMPARE(picture.size(), QSize(403, 284));
        QVERIFY(kvtest::saveToGallery(picture, QStringLiteral("forecast.png")));
    }
};

KV_TEST(TestForecastWindow)
#include "tst_forecastwindow.moc"
