// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/ellipsebutton.h"
#include "core/language.h"
#include "fakeprinthost.h"
#include "fakeprintsystem.h"
#include "filetools.h"
#include "imagetools.h"
#include "languagescope.h"
#include "print/monthpage.h"
#include "print/pageview.h"
#include "print/printing.h"
#include "print/printsystem.h"
#include "print/printwindow.h"
#include "quietplatform.h"
#include "strangertools.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

using namespace kv;
using namespace kvtest;

namespace {

// Two names, neither of them the default, so the list holds three entries with the PDF entry last.
// first() is the printer used when nothing is chosen.
const QStringList TwoPrinters = {QStringLiteral("Лазерный"), QStringLiteral("Струйный")};

// A window with a fixed "today" and two printers of which none is the default,
// shown, its opening animation stopped so that each test drives it.
struct Fixture {
    // The clock is fixed and the names are set before the form exists, and the print system is
    // handed over before show. The timer is stopped so no animation tick runs on its own.
    // Messages, notices and opened links are recorded instead of shown, so no modal box blocks a
    // test.
    explicit Fixture(const QStringList& printers = TwoPrinters, bool paintedShape = false)
    {
        clock.setFixedToday(QDate(2026, 6, 15));
        printSystem.names = printers;
        form = std::make_unique<TForm3>(host, clock, nullptr, paintedShape);
        form->setPrintSystem(printSystem);
        timer()->stop();
        form->setMessageSink([this](QWidget*, const QString& text) { messages << text; });
        form->setNoticeSink(
            [this](QWidget*, const QString& text, const std::function<void()>& open) {
                notices << text;
                // Kept so the test can call it later. It stays empty when a notice brings no way
                // to open anything.
                openFile = open;
            });
        form->setUrlOpener([this](const QUrl& url) {
            opened << url;
            // Returning true tells the form the link was opened.
            return true;
        });
        form->show();
    }
    QTimer* timer() const { return form->findChild<QTimer*>("Timer1"); }
    template <typename T> T* child(const char* name) const
    {
        return form->findChild<T*>(QLatin1String(name));
    }
    void compose()
    {
        // Composition ends asynchronously. Counting from the current value keeps the wait right
        // for second and later compositions too.
        const int before = host.finished;
        form->SpeedButton2Click();
        QTRY_COMPARE(host.finished, before + 1);
    }
    void choosePdf() { child<QComboBox>("ComboBox2")->setCurrentIndex(form->pdfEntryIndex()); }

    // Members are built top down and destroyed bottom up. The filter is there before the form. The
    // form is declared after the host, print system and clock it is given, so it is destroyed
    // before them.
    MaskWarningFilter filter;
    FakeHost host;
    FakePrintSystem printSystem;
    Clock clock;
    // Held by pointer so a test can drop it and build its own form on the same host and clock.
    std::unique_ptr<TForm3> form;
    QStringList messages;
    QStringList notices;
    std::function<void()> openFile;
    QList<QUrl> opened;
};

// Answers the next modal message box by pressing the button with the given
// text, noting its title and text.
struct BoxAnswer {
    QString title;
    QString text;
    QStringList buttons;

    void press(QObject* context, const QString& buttonText)
    {
        // The zero timer fires once an event loop turns, which is the loop the modal box runs
        // next. If the context is destroyed first, it never fires.
        QTimer::singleShot(0, context, [this, buttonText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If anything else is on top, or nothing is, the answer stays empty and the test's
            // comparisons then fail.
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            // Every button's text is noted, both before and after the one pressed.
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
                if (button->text() == buttonText)
                    button->click();
            }
        });
    }
};

// The PDF's pages as pictures, or an empty list when poppler's tools are absent.
QList<QImage> rasterise(const QString& pdf, const QString& folder)
{
    // Empty when pdftoppm is missing, runs longer than 30 seconds or exits with a non-zero code.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    // The prefix carries the PDF's base name. again.pdf therefore writes again-raster files, and
    // the glob below does not pick up page.pdf's pages from the same folder.
    const QString prefix = QDir(folder).filePath(QFileInfo(pdf).baseName() + "-raster");
    QProcess process;
    // Grey pages at 50 dots per inch, written as PGM files under the prefix and gathered in name
    // order.
    process.start(tool, {"-gray", "-r", "50", pdf, prefix});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QList<QImage> pages;
    const QStringList files =
        QDir(folder).entryList({QFileInfo(prefix).fileName() + "*.pgm"}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages << QImage(QDir(folder).filePath(file)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

} // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createdState()
    {
        Fixture f;
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Предпросмотр и Печать"));
        // The window is 370 x 407, so its centre is (185, 203.5), taken as (185, 204) in the oval
        // checks.
        QCOMPARE(f.form->size(), QSize(370, 407));
        auto* months = f.child<QComboBox>("CB_Manz");
        QCOMPARE(months->count(), 12);
        QCOMPARE(months->itemText(0), QStringLiteral("Январь"));
        QCOMPARE(months->itemText(11), QStringLiteral("Декабрь"));
        // Index 5 is June, the month of the fixed today.
        QCOMPARE(months->currentIndex(), 5);
        QCOMPARE(f.child<QLabel>("L_Year")->text(), QStringLiteral("2026"));
        QCOMPARE(f.child<QLabel>("L_M")->text(), QStringLiteral("Месяц"));
        QCOMPARE(f.child<QComboBox>("ComboBox1")->currentText(), QStringLiteral("75%"));
        auto* printers = f.child<QComboBox>("ComboBox2");
        QCOMPARE(printers->currentText(), QStringLiteral("принтеры"));
        // Two printers plus the PDF entry. The shown text names none of them, so printerIndex is
        // -1.
        QCOMPARE(printers->count(), 3);
        QCOMPARE(printers->itemText(printers->count() - 1), QStringLiteral("PDF-файл"));
        QCOMPARE(f.form->printerIndex(), -1);
        // Before any composition, the progress label and both page views are hidden.
        QVERIFY(f.child<QLabel>("Label1")->isHidden());
        QCOMPARE(f.child<QLabel>("Label1")->text(), QStringLiteral("Wait"));
        QVERIFY(f.child<QWidget>("PaintBox1")->isHidden());
        QVERIFY(f.child<QWidget>("Image1")->isHidden());
        for (const char* name : {"tpanel_kelv1", "tpanel_kelv2", "zelEllipseButton1",
                                 "zelEllipseButton2", "L_Y", "ScrollBox1", "Button1"})
            QVERIFY2(f.child<QWidget>(name), name);
        // A 20 x 20 oval at the centre.
        QVERIFY(near(f.form->mask().boundingRect(), QRect(185 - 10, 204 - 10, 20, 20), 1));
        // Creating the window composes nothing.
        QCOMPARE(f.host.started, 0);
    }

    void openingAnimationComposesAtTheSeventhTick()
    {
        Fixture f;
        // Each tick widens both half-axes by 4 from 10, so tick 6 gives 34. None of these ticks
        // starts a composition.
        for (int tick = 1; tick <= 6; ++tick) {
            f.form->Timer1Timer();
            QCOMPARE(f.form->revealRadiusX(), 10 + 4 * tick);
            QCOMPARE(f.form->revealRadiusY(), 10 + 4 * tick);
        }
        // Posted work runs here, so a composition queued by the first six ticks would show in
        // started.
        QCoreApplication::processEvents();
        QCOMPARE(f.host.started, 0);
        // The seventh tick, at 38, starts the composition, which finishes asynchronously.
        f.form->Timer1Timer();
        QCOMPARE(f.form->revealRadiusX(), 38);
        QVERIFY(near(f.form->mask().boundingRect(), QRect(185 - 38, 204 - 38, 76, 76), 1));
        QTRY_COMPARE(f.host.finished, 1);
        QCOMPARE(f.host.started, 1);
        // Afterwards the on-screen view shows the page, the progress label is hidden and the
        // progress reads 0.
        QVERIFY(f.child<QWidget>("PaintBox1")->isVisible());
        QVERIFY(f.child<QLabel>("Label1")->isHidden());
        QCOMPARE(f.form->progressPercent(), 0);
        // The lower part of the page is not all white, so something was drawn there.
        QVERIFY(countColour(f.form->page(), QRect(0, 250, 553, 300), qRgb(255, 255, 255)) <
                553 * 300);
    }

    void animationRunsOnDuringTheCompositionAndStops()
    {
        Fixture f;
        int radiusAtStart = 0;
        int radiusAtEnd = 0;
        // The host reports each call by name. The radius at start and at finish shows whether the
        // timer ran while the days were composed.
        f.host.onCall = [&](const QString& call) {
            if (call == "started")
                radiusAtStart = f.form->revealRadiusX();
            if (call == "day")
                QThread::msleep(2); // gives the 10 ms timer time to tick
            if (call == "finished")
                radiusAtEnd = f.form->revealRadiusX();
        };
        // Started here, the timer runs freely until it stops itself. Ten seconds bounds the wait.
        f.timer()->start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.timer()->isActive(), 10000);
        QCOMPARE(f.host.started, 1);
        // The composition starts at the seventh tick, with half-axes of 38.
        QCOMPARE(radiusAtStart, 38);
        QVERIFY(radiusAtEnd > radiusAtStart);
        // Stops at the first half-axes beyond the window's width and height.
        QCOMPARE(f.form->revealRadiusX(), 410);
        QVERIFY(f.form->revealRadiusX() > f.form->width());
        QVERIFY(f.form->revealRadiusY() > f.form->height());
        // The ticks after the seventh start no second composition.
        QCOMPARE(f.host.started, 1);
    }

    void resizingPastHalfAxisHundredShowsTheWholeWindow()
    {
        Fixture f;
        // 22 ticks give 10 + 4 × 22 = 98.
        for (int tick = 1; tick <= 22; ++tick)
            f.form->Timer1Timer();
        QCOMPARE(f.form->revealRadiusX(), 98);
        // Below 100, a resize keeps the oval where it was, about (185, 204), with its 196 x 196
        // bounds.
        f.form->resize(420, 450);
        QVERIFY(near(f.form->mask().boundingRect(), QRect(185 - 98, 204 - 98, 196, 196), 1));
        // One more tick makes 102. Past 100, the mask is the whole window and follows the next
        // resize.
        f.form->Timer1Timer();
        f.form->resize(500, 480);
        QCOMPARE(f.form->mask(), QRegion(0, 0, 500, 480));
    }

    // Where a mask does not shape a window (Wayland) the growing oval is what
    // a translucent window paints, children included, at any scale; the oval
    // is the input region, and the grown window is whole and framed again.
    // Inside the oval it looks as the masked window does.
    void paintedOvalWhereMasksDoNotShape_data()
    {
        QTest::addColumn<qreal>("ratio");
        // Device pixel ratios at which the renders below are made.
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void paintedOvalWhereMasksDoNotShape()
    {
        QFETCH(qreal, ratio);
        // Same fixed day and printers in both windows; only the second draws its own oval.
        Fixture classic;
        Fixture painted(TwoPrinters, true);
        QVERIFY(!classic.form->paintedShape());
        QVERIFY(!classic.form->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(painted.form->paintedShape());
        QVERIFY(painted.form->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(QTest::qWaitForWindowExposed(painted.form.get()));
        QWindow* window = painted.form->windowHandle();
        // The painted window drops its frame while the oval grows, and the classic one keeps it.
        QVERIFY(window->flags() & Qt::FramelessWindowHint);
        QVERIFY(!(classic.form->windowHandle()->flags() & Qt::FramelessWindowHint));

        const auto shoot = [ratio](TForm3& form, QWidget::RenderFlags flags) {
            // Scaled by the ratio and filled transparent, so whatever the window does not paint
            // keeps alpha 0.
            QImage image(form.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            form.render(&image, QPoint(), QRegion(), flags);
            return image;
        };
        int ticks = 0;
        // Cumulative tick counts. At 60 the half-axes are 250, and the corner (0, 0) still lies
        // outside, since (185/250)² + (204/250)² ≈ 1.21 > 1. At 100 they are 410 and the sum is ≈
        // 0.45, so only then is the whole window inside.
        for (int step : {0, 1, 7, 20, 50, 60, 100}) {
            // One window after the other: one page is composed at a time.
            for (Fixture* f : {&classic, &painted}) {
                for (int tick = ticks; tick < step; ++tick)
                    f->form->Timer1Timer();
                if (step >= 7) // the page that the seventh tick composes
                    QTRY_COMPARE(f->host.finished, 1);
            }
            // The next step continues from here rather than from 0.
            ticks = step;
            QCoreApplication::processEvents(); // the scroll bars that the page brings
            QCOMPARE(painted.form->revealRadiusX(), classic.form->revealRadiusX());
            const QRegion oval = classic.form->mask();
            // Whole means the classic oval leaves no part of the window's rectangle out.
            const bool whole = (QRegion(painted.form->rect()) - oval).isEmpty();
            QCOMPARE(whole, step == 100);
            if (whole) {
                // Once grown whole, the painted window shows everything, drops its window mask and
                // gets its frame back, with its flags matching the widget's.
                QCOMPARE(painted.form->shownRegion(), QRegion(painted.form->rect()));
                QVERIFY(window->mask().isEmpty());
                QVERIFY(!(window->flags() & Qt::FramelessWindowHint));
                QCOMPARE(window->flags(), painted.form->windowFlags());
            } else {
                // While growing, the painted window shows and takes input only inside the classic
                // window's oval.
                QCOMPARE(painted.form->shownRegion(), oval);
                QCOMPARE(window->mask(), oval);
                QVERIFY(window->flags() & Qt::FramelessWindowHint);
            }
            // What the window paints, its mask ignored: inside the oval what
            // the masked window shows there, nothing outside.
            const QWidget::RenderFlags unmasked = QWidget::DrawChildren | QWidget::IgnoreMask;
            const QImage shot = shoot(*painted.form, unmasked);
            // The classic window with its background is the reference. It is opaque everywhere, as
            // the painted one should be inside the oval.
            const QImage expected = shoot(*classic.form, unmasked | QWidget::DrawWindowBackground);
            const QRegion shown = painted.form->shownRegion();
            int inside = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QRgb pixel = shot.pixel(x, y);
                    // Pixels map to logical points by dividing by the ratio and truncating: at
                    // 1.5, pixel 3 falls on point 2.
                    const bool isShown = shown.contains(QPoint(int(x / ratio), int(y / ratio)));
                    inside += isShown ? 1 : 0;
                    // Inside the shown region a pixel must equal the reference and be opaque.
                    // Outside it, the pixel must be fully transparent.
                    const bool right = isShown
                                           ? pixel == expected.pixel(x, y) && qAlpha(pixel) == 255
                                           : qAlpha(pixel) == 0;
                    if (!right)
                        QFAIL(qPrintable(QStringLiteral("step %1 at %2,%3: %4 for %5")
                                             .arg(step)
                                             .arg(x)
                                             .arg(y)
                                             .arg(pixel, 8, 16)
                                             .arg(expected.pixel(x, y), 8, 16)));
                }
            // At least one pixel is shown at every step, and when the window is whole, every pixel
            // is.
            QVERIFY(inside > 0);
            if (whole)
                QCOMPARE(inside, shot.width() * shot.height());
        }
    }

    // The controls under the oval take clicks; those beyond its edge do not.
    void controlsTakeClicksInsideThePaintedOval()
    {
        Fixture f(TwoPrinters, true);
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        // 50 ticks give half-axes of 10 + 4 × 50 = 210. The seventh of them composes the first
        // page.
        for (int tick = 1; tick <= 50; ++tick)
            f.form->Timer1Timer();
        QTRY_COMPARE(f.host.finished, 1);
        // Half-axes 210 about (185, 204): the bottom bar shows from x 84 to
        // 286 at the buttons' middle, y 388.
        auto* preview = f.child<TzelEllipseButton>("zelEllipseButton1");
        QSignalSpy clicks(preview, &QAbstractButton::clicked);
        // x 30 is left of 84, where the oval starts on this row. The press falls outside the input
        // region, and the button gets no click.
        QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, QPoint(30, 388));
        QCOMPARE(clicks.count(), 0);
        QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, QPoint(100, 388));
        QCOMPARE(clicks.count(), 1);
        // A click on the preview button composes the page again.
        QTRY_COMPARE(f.host.finished, 2);
        auto* scale = f.child<QComboBox>("ComboBox1");
        // Inside the oval, the scale box takes the press and the focus.
        QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, QPoint(170, 389));
        QVERIFY(scale->hasFocus());
    }

    void views()
    {
        Fixture f;
        // A page has to exist before a paper view can show it.
        f.compose();
        // With the PDF entry chosen, the sizes below follow a 210 x 297 mm sheet.
        f.choosePdf();
        auto* scale = f.child<QComboBox>("ComboBox1");
        auto* paintBox = f.child<PageView>("PaintBox1");
        auto* paper = f.child<PageView>("Image1");
        // The paper view at divisor 1 for that sheet, at the form's logical dpi.
        const QSize full = paperViewSize(QSize(210, 297), f.form->logicalDpiX(), 1);

        // Index 0 is divisor 1. It shows the paper view in place of the on-screen one.
        scale->setCurrentIndex(0);
        QCOMPARE(f.form->scaleDivisor(), 1);
        QVERIFY(paper->isVisible());
        QVERIFY(paintBox->isHidden());
        QCOMPARE(paper->size(), full);
        QCOMPARE(paper->image().size(), full);
        // The whole page stretched: the frame at the edges, the red legend near the foot.
        QCOMPARE(qGray(paper->image().pixel(0, full.height() / 2)), 0);
        // A point 30 px in and 65 px above the foot of the 553 x 757 page, scaled to the view, so
        // 692 of 757 rows down.
        const QPoint legend(30 * full.width() / 553, (757 - 65) * full.height() / 757);
        QCOMPARE(paper->image().pixel(legend) & 0xFFFFFF, 0xFF0000u);

        scale->setCurrentIndex(2);
        QCOMPARE(f.form->scaleDivisor(), 2);
        QCOMPARE(paper->size(), paperViewSize(QSize(210, 297), f.form->logicalDpiX(), 2));
        // Half of the full view, within a pixel each way, as the halving rounds.
        QVERIFY(std::abs(paper->width() * 2 - full.width()) <= 1);
        QVERIFY(std::abs(paper->height() * 2 - full.height()) <= 1);

        // A typed text that names no entry keeps the paper view with the last divisor.
        scale->setEditText("60%");
        QVERIFY(paper->isVisible());
        QCOMPARE(f.form->scaleDivisor(), 2);

        // Index 1 brings back the page at its own 553 x 757 pixels in PaintBox1.
        scale->setCurrentIndex(1);
        QVERIFY(paintBox->isVisible());
        QVERIFY(paper->isHidden());
        QCOMPARE(paintBox->size(), QSize(553, 757));
    }

    void paperViewSizes_data()
    {
        QTest::addColumn<QSize>("millimetres");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QSize>("view");
        // In every row the view is millimetres × dpi / 24 / divisor. For example, 200 × 96 / 24 =
        // 800, halved to 400, and 210 × 4 = 840 across for A4.
        QTest::newRow("100% at 96 dpi") << QSize(200, 280) << 96.0 << 1 << QSize(800, 1120);
        QTest::newRow("50% at 96 dpi") << QSize(200, 280) << 96.0 << 2 << QSize(400, 560);
        QTest::newRow("100% at 120 dpi") << QSize(200, 280) << 120.0 << 1 << QSize(1000, 1400);
        QTest::newRow("odd half rounds to even") << QSize(201, 297) << 96.0 << 2 << QSize(402, 594);
        QTest::newRow("A4 at 96 dpi") << QSize(210, 297) << 96.0 << 1 << QSize(840, 1188);
    }
    void paperViewSizes()
    {
        QFETCH(QSize, millimetres);
        QFETCH(double, dpi);
        QFETCH(int, divisor);
        QFETCH(QSize, view);
        QCOMPARE(paperViewSize(millimetres, dpi, divisor), view);
    }

    void printMargins_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QRect>("target");
        // The target keeps an eighth of the width at each side, an eighth of the height on top and
        // a sixth at the foot: 1200 − 150 − 200 = 850.
        QTest::newRow("800 x 1200") << QSize(800, 1200) << QRect(100, 150, 600, 850);
        // 4960 / 8 = 620, 7016 / 8 = 877, 7016 / 6 = 1169.33
        QTest::newRow("A4 at 600 dpi") << QSize(4960, 7016) << QRect(620, 877, 3720, 4970);
        // 100 / 8 = 12.5 -> 12, 60 / 8 = 7.5 -> 8, 60 / 6 = 10
        QTest::newRow("halves to even") << QSize(100, 60) << QRect(12, 8, 76, 42);
    }
    void printMargins()
    {
        QFETCH(QSize, page);
        QFETCH(QRect, target);
        QCOMPARE(printTarget(page), target);
    }

    void recomposingRenewsThePaperView()
    {
        Fixture f;
        f.compose();
        // The paper view at divisor 1, showing the first month's page.
        f.child<QComboBox>("ComboBox1")->setCurrentIndex(0);
        const QImage before = f.child<PageView>("Image1")->image();
        // Choosing another month changes nothing until it is composed.
        f.child<QComboBox>("CB_Manz")->setCurrentIndex(1);
        f.compose();
        // The paper view stays chosen through the new composition.
        QVERIFY(f.child<PageView>("PaintBox1")->isHidden());
        const QImage after = f.child<PageView>("Image1")->image();
        QVERIFY(after != before);
        QImage expected(after.size(), QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            drawPageOnto(painter, expected.rect(), f.form->page());
        }
        // The paper view holds the new page drawn over its whole size, with nothing left of the
        // old one.
        QCOMPARE(after, expected);
    }

    void monthChoiceTakesEffectOnPreview()
    {
        Fixture f;
        f.child<QComboBox>("CB_Manz")->setCurrentIndex(2);
        // Events are handled, yet choosing a month alone starts no composition.
        QCoreApplication::processEvents();
        QCOMPARE(f.host.started, 0);
        f.compose();
        // The band is asked for the sixteenth of March, and the first day drawn is 1 March.
        QCOMPARE(f.host.bandCalls.back().date, QDate(2026, 3, 16));
        QCOMPARE(f.host.dayRenders.front(), QDate(2026, 3, 1));
    }

    void progressLabel()
    {
        Fixture f;
        f.child<QComboBox>("CB_Manz")->setCurrentIndex(2);
        auto* label = f.child<QLabel>("Label1");
        QStringList seen;
        f.host.onCall = [&](const QString& call) {
            // The label is sampled at the host's refresh and at the one size call the test
            // watches.
            if (call == "refresh" || call == "size 600x312")
                seen << (label->isVisible() ? label->text() : QStringLiteral("hidden"));
        };
        f.compose();
        // The label is hidden at neither point. The first sample shows the initial Wait, and the
        // next shows a percentage.
        QCOMPARE(seen, (QStringList{"Wait", "93 %"}));
        QVERIFY(label->isHidden());
        QCOMPARE(f.form->progressPercent(), 0);
    }

    // A second composition does not reset the label to Wait.
    void secondCompositionKeepsTheLastCaption()
    {
        Fixture f;
        f.child<QComboBox>("CB_Manz")->setCurrentIndex(2);
        f.compose();
        auto* label = f.child<QLabel>("Label1");
        f.child<QComboBox>("CB_Manz")->setCurrentIndex(1);
        QStringList seen;
        f.host.onCall = [&](const QString& call) {
            if (call == "refresh" || call == "size 600x312")
                seen << (label->isVisible() ? label->text() : QStringLiteral("hidden"));
        };
        f.compose();
        // March's last caption until February's first day replaces it.
        QCOMPARE(seen, (QStringList{"93 %", "84 %"}));
        QVERIFY(label->isHidden());
    }

    // Presses that come while a page is being composed are held and carried out after it, in the
    // order they were pressed.
    void pressesDuringACompositionWaitForIt()
    {
        Fixture f;
        QTemporaryDir dir;
        f.choosePdf();
        int askedAfter = -1;
        // Records how many compositions had finished when the print asked for a file name.
        f.form->setSaveFileAsker([&](QWidget*, const QString&) {
            askedAfter = f.host.finished;
            return dir.filePath("late.pdf");
        });
        bool pressed = false;
        int startedInside = 0;
        f.host.onCall = [&](const QString& call) {
            // Only the first day presses, so the presses made inside do not nest again.
            if (call == "day" && !pressed) {
                pressed = true;
                // Preview and print are pressed while composing. As startedInside shows, neither
                // starts a second composition on the spot.
                f.form->SpeedButton2Click();
                f.form->SpeedButton3Click();
                startedInside = f.host.started;
            }
        };
        f.form->SpeedButton2Click();
        QCOMPARE(startedInside, 1);
        QTRY_COMPARE(f.host.finished, 2);
        // The print asks for its file only after the second composition ends, so both presses
        // waited, in order.
        QTRY_COMPARE(askedAfter, 2);
        QVERIFY(QFileInfo::exists(dir.filePath("late.pdf")));
        // Exactly two compositions ran: the one running and the one pressed during it.
        QCOMPARE(f.host.started, 2);
    }

    void printsIntoAPdfWithinTheMargins()
    {
        Fixture f;
        f.compose();
        f.choosePdf();
        // Choosing the PDF entry from the list sets printerIndex to it.
        QCOMPARE(f.form->printerIndex(), f.form->pdfEntryIndex());
        QTemporaryDir dir;
        QString suggested;
        f.form->setSaveFileAsker([&](QWidget*, const QString& path) {
            suggested = path;
            return dir.filePath("page.pdf");
        });
        f.form->SpeedButton3Click();
        QVERIFY(f.messages.isEmpty());
        // The suggested name is the page's month and year.
        QVERIFY(suggested.endsWith(QStringLiteral("/Июнь-2026.pdf")));
        QVERIFY(QFileInfo(dir.filePath("page.pdf")).size() > 1000);
        // The credit line is on the page now.
        QVERIFY(countDark(f.form->page(), QRect(50, 737, 300, 10)) > 50);

        // Without pdftoppm the rest is skipped. The file itself was already checked above.
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm is not installed");
        const QList<QImage> pages = rasterise(dir.filePath("page.pdf"), dir.path());
        QCOMPARE(pages.size(), 1);
        const QImage& sheet = pages.front();
        // A4 at 50 dpi.
        QVERIFY(std::abs(sheet.width() - 413) <= 1 && std::abs(sheet.height() - 585) <= 1);
        // A4 at 50 dpi is 210 / 25.4 × 50 ≈ 413 by 297 / 25.4 × 50 ≈ 585 pixels. The dark pixels
        // must fill the margins' target within 2 px.
        const QRect expected = printTarget(sheet.size());
        const QRect found = darkBounds(sheet);
        QVERIFY2(near(found, expected, 2), qPrintable(QStringLiteral("found %1,%2 %3x%4")
                                                          .arg(found.x())
                                                          .arg(found.y())
                                                          .arg(found.width())
                                                          .arg(found.height())));

        // Printing again draws the credit line at the same place: the same sheet.
        f.form->setSaveFileAsker(
            [&](QWidget*, const QString&) { return dir.filePath("again.pdf"); });
        f.form->SpeedButton3Click();
        const QList<QImage> again = rasterise(dir.filePath("again.pdf"), dir.path());
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.front(), sheet);
    }

    void cancelledOrFailedPdf()
    {
        Fixture f;
        f.compose();
        f.choosePdf();
        QTemporaryDir dir;
        // An empty name counts as a cancel: nothing is written and no message is shown.
        f.form->setSaveFileAsker([](QWidget*, const QString&) { return QString(); });
        f.form->SpeedButton3Click();
        QVERIFY(f.messages.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());

        // A folder that does not exist makes the write fail. The result is one message, and the
        // window stays open.
        f.form->setSaveFileAsker(
            [&](QWidget*, const QString&) { return dir.filePath("missing/folder/page.pdf"); });
        f.form->SpeedButton3Click();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.form->isVisible());
    }

    // A link another user planted in a shared folder is not written through:
    // the file it points to stays, and the message says why.
    void pdfIsNotWrittenThroughAPlantedLink()
    {
        if (!kvtest::canActAsStranger())
            QSKIP("needs root and setpriv to plant a link as another user");
        // Skipped unless the test can plant a link as another user. The file the link points to
        // must come through unchanged.
        kvtest::PlantedLink planted(QStringLiteral("Июнь-2026.pdf"));
        QVERIFY(planted.plant());
        const QString& link = planted.link;
        Fixture f;
        f.compose();
        f.choosePdf();
        // The asker returns the link itself, as if the user had picked it.
        f.form->setSaveFileAsker([&](QWidget*, const QString&) { return link; });
        f.form->SpeedButton3Click();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.front().contains(QStringLiteral("символическая ссылка")),
                 qPrintable(f.messages.front()));
        // The refusal leaves no success notice.
        QVERIFY(f.notices.isEmpty());
        QVERIFY(planted.victimUntouched());
    }

    void printerChoiceByIndex()
    {
        Fixture f;
        auto* printers = f.child<QComboBox>("ComboBox2");
        // Typed text is matched against whole entries. A name with no entry and a bare prefix of
        // the PDF entry both give -1, and the PDF entry's full text gives its index.
        printers->setEditText(QStringLiteral("нет такого принтера"));
        QCOMPARE(f.form->printerIndex(), -1);
        printers->setEditText(QStringLiteral("PDF-файл"));
        QCOMPARE(f.form->printerIndex(), f.form->pdfEntryIndex());
        printers->setEditText(QStringLiteral("PDF"));
        QCOMPARE(f.form->printerIndex(), -1);
    }

    void typedNameWithNoPrinterShowsAMessageAndKeepsThePage()
    {
        Fixture f(QStringList{});
        // The fixture's own form is dropped. Only this one, without the sinks, is open, so its
        // message box is real.
        f.form = nullptr;
        // The real message box, titled with the program's name.
        TForm3 form(f.host, f.clock);
        // Stopped so the animation does not compose on its own. The press below composes once.
        form.findChild<QTimer*>("Timer1")->stop();
        form.setPrintSystem(f.printSystem);
        form.show();
        form.SpeedButton2Click();
        QTRY_COMPARE(f.host.finished, 1);
        const QImage page = form.page();
        form.findChild<QComboBox*>("ComboBox2")->setEditText(QStringLiteral("мой принтер"));
        QCOMPARE(form.printerIndex(), -1);
        BoxAnswer answer;
        // Answers the box that the print is about to open.
        answer.press(&form, QStringLiteral("OK"));
        form.SpeedButton3Click();
        QCOMPARE(answer.title, QStringLiteral("Квенталь"));
        QVERIFY(answer.text.contains(QStringLiteral("PDF-файл")));
        QVERIFY(form.isVisible());
        // Nothing went to any printer.
        QVERIFY(f.printSystem.printedOn.isEmpty());
        // Only the credit line was added.
        QCOMPARE(form.page().copy(0, 0, 553, 730), page.copy(0, 0, 553, 730));
    }

    void printerWithoutAChoice_data()
    {
        QTest::addColumn<QString>("defaultPrinter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // When printers exist, a typed name that matches none counts as no choice. Only an exact
        // entry text picks a printer over the default.
        QTest::newRow("no default: the first listed") << QString() << QString() << "Лазерный";
        QTest::newRow("the default") << "Струйный" << QString() << "Струйный";
        QTest::newRow("a typed name that is no printer") << QString() << "нет такого"
                                                         << "Лазерный";
        QTest::newRow("chosen in the list") << "Лазерный"
                                            << "Струйный"
                                            << "Струйный";
    }
    void printerWithoutAChoice()
    {
        QFETCH(QString, defaultPrinter);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Fixture f;
        // Set after the form is made and read when printing.
        f.printSystem.defaultName = defaultPrinter;
        f.compose();
        if (!typed.isEmpty())
            f.child<QComboBox>("ComboBox2")->setEditText(typed);
        f.form->SpeedButton3Click();
        // Exactly one job, on the expected printer, and one notice naming it. A printer's notice
        // offers no way to open anything.
        QCOMPARE(f.printSystem.printedOn, QStringList{expected});
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.notices,
                 QStringList{QStringLiteral("Страница отправлена на принтер «%1».").arg(expected)});
        QVERIFY(!f.openFile);
        // The page that went out carries the credit line.
        QCOMPARE(f.printSystem.pages.front(), f.form->page());
    }

    void refusedJobIsReportedAsAFailure()
    {
        Fixture f;
        f.compose();
        // The fake system refuses the job with the not-accepting text.
        f.printSystem.answer = {false, notAcceptingJobsText(QStringLiteral("Лазерный"), QString())};
        f.form->SpeedButton3Click();
        QCOMPARE(f.printSystem.printedOn, QStringList{"Лазерный"});
        // That text reaches the user unchanged, as the only message.
        QCOMPARE(f.messages,
                 QStringList{notAcceptingJobsText(QStringLiteral("Лазерный"), QString())});
        QVERIFY(f.notices.isEmpty());
        QVERIFY(f.form->isVisible());
    }

    void noPrinterAtAllChoosesThePdfFromTheStart()
    {
        Fixture f(QStringList{});
        auto* printers = f.child<QComboBox>("ComboBox2");
        // The list holds only the PDF entry, and it is already chosen.
        QCOMPARE(printers->count(), 1);
        QCOMPARE(printers->currentText(), QStringLiteral("PDF-файл"));
        QCOMPARE(f.form->printerIndex(), f.form->pdfEntryIndex());
        f.compose();
        QTemporaryDir dir;
        int asked = 0;
        f.form->setSaveFileAsker([&](QWidget*, const QString&) {
            ++asked;
            return dir.filePath("Июнь.pdf");
        });
        f.form->SpeedButton3Click();
        // Printing asks for the file name exactly once.
        QCOMPARE(asked, 1);
        QVERIFY(f.messages.isEmpty());
        QVERIFY(QFileInfo(dir.filePath("Июнь.pdf")).size() > 1000);
        // Where the file went, and a way to open it.
        QCOMPARE(f.notices.size(), 1);
        QVERIFY2(f.notices.front().contains(dir.filePath("Июнь.pdf")),
                 qPrintable(f.notices.front()));
        QVERIFY(f.openFile);
        // Nothing is opened until the notice's open action is taken.
        QVERIFY(f.opened.isEmpty());
        f.openFile();
        QCOMPARE(f.opened, QList<QUrl>{QUrl::fromLocalFile(dir.filePath("Июнь.pdf"))});
    }

    void pdfNoticeOpensTheFileOnRequest_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("opens");
        // The file opens only when the open button is pressed, and OK leaves it unopened. The open
        // button is offered either way.
        QTest::newRow("Открыть") << "Открыть" << 1;
        QTest::newRow("OK") << "OK" << 0;
    }
    void pdfNoticeOpensTheFileOnRequest()
    {
        QFETCH(QString, pressed);
        QFETCH(int, opens);
        Fixture f(QStringList{});
        f.form = nullptr;
        // The real notice box.
        TForm3 form(f.host, f.clock);
        form.findChild<QTimer*>("Timer1")->stop();
        QList<QUrl> opened;
        form.setUrlOpener([&](const QUrl& url) {
            opened << url;
            return true;
        });
        form.setPrintSystem(f.printSystem);
        form.show();
        form.SpeedButton2Click();
        QTRY_COMPARE(f.host.finished, 1);
        QTemporaryDir dir;
        form.setSaveFileAsker([&](QWidget*, const QString&) { return dir.filePath("page.pdf"); });
        BoxAnswer answer;
        answer.press(&form, pressed);
        form.SpeedButton3Click();
        QCOMPARE(answer.title, QStringLiteral("Квенталь"));
        QVERIFY2(answer.text.contains(dir.filePath("page.pdf")), qPrintable(answer.text));
        QVERIFY2(answer.buttons.contains(QStringLiteral("Открыть")),
                 qPrintable(answer.buttons.join('|')));
        QCOMPARE(opened.size(), opens);
        if (opens)
            QCOMPARE(opened.front(), QUrl::fromLocalFile(dir.filePath("page.pdf")));
    }

    // Tab reads the window as it is laid out: the page, then the bar from left
    // to right, round again; Shift+Tab goes back.
    void tabReadsTheWindowInOrder()
    {
        Fixture f;
        // The window must be active for key clicks to move the focus.
        QApplication::setActiveWindow(f.form.get());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.child<QWidget>("ScrollBox1")->setFocus(Qt::TabFocusReason);
        const QStringList expected{"ScrollBox1", "zelEllipseButton1", "zelEllipseButton2",
                                   "ComboBox1",  "CB_Manz",           "ComboBox2",
                                   "ScrollBox1"};
        QStringList visited;
        // Stops early if no widget has the focus. The comparison then shows where the trail ended.
        for (qsizetype i = 0; i < expected.size() && QApplication::focusWidget(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
        // Now on the first button: back to the page, and back round to the printers.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ScrollBox1"));
        // From the page, Shift+Tab wraps round to the printer list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ComboBox2"));
    }

    // Both oval buttons answer Space and Enter as a click once Tab has reached them.
    void ovalButtonsWorkFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void ovalButtonsWorkFromTheKeyboard()
    {
        QFETCH(int, key);
        Fixture f;
        QApplication::setActiveWindow(f.form.get());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.child<QWidget>("ScrollBox1")->setFocus(Qt::TabFocusReason);

        // Tab from the page lands on the preview button first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("zelEllipseButton1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // The preview button composes the page.
        QTRY_COMPARE(f.host.finished, 1);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("zelEllipseButton2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // With no default, printing goes to the first listed printer and gives one notice.
        QCOMPARE(f.printSystem.printedOn, QStringList{TwoPrinters.first()});
        QCOMPARE(f.notices.size(), 1);
        // The window stays open: Enter is the button's, not the dialog's.
        QVERIFY(f.form->isVisible());
    }

    // In English the window speaks English, its captions keep their whole
    // words, and back in Russian it reads as before.
    void englishWords()
    {
        // Declared first, so the language scope outlives the fixture and its form.
        LanguageScope english(Language::English);
        Fixture f;
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Preview and print"));
        QCOMPARE(f.child<TzelEllipseButton>("zelEllipseButton1")->caption(),
                 QStringLiteral("Preview"));
        QCOMPARE(f.child<TzelEllipseButton>("zelEllipseButton2")->caption(),
                 QStringLiteral("Print"));
        auto* year = f.child<QLabel>("L_Y");
        QCOMPARE(year->text(), QStringLiteral("Year"));
        // The year label is wide enough for the whole English word.
        QVERIFY(year->width() >= year->fontMetrics().horizontalAdvance(year->text()));
        QCOMPARE(f.child<QLabel>("L_M")->text(), QStringLiteral("Month"));
        auto* printers = f.child<QComboBox>("ComboBox2");
        QCOMPARE(printers->currentText(), QStringLiteral("printers"));
        QCOMPARE(printers->itemText(f.form->pdfEntryIndex()), QStringLiteral("PDF file"));
        QCOMPARE(cyrillicTexts(*f.form, TwoPrinters), QStringList());

        f.compose();
        // Clicking the print button sends the page to the first printer. The notice is in English,
        // with the printer's name as given.
        f.child<TzelEllipseButton>("zelEllipseButton2")->click();
        QCOMPARE(f.notices,
                 QStringList{QStringLiteral("The page has been sent to the printer “Лазерный”.")});
        f.choosePdf();
        QTemporaryDir dir;
        f.form->setSaveFileAsker(
            [&](QWidget*, const QString&) { return dir.filePath("missing/folder/page.pdf"); });
        f.form->SpeedButton3Click();
        QCOMPARE(f.messages.size(), 1);
        // The write failure message is in English too.
        QVERIFY2(f.messages.front().startsWith(QStringLiteral("Could not write the PDF file “")),
                 qPrintable(f.messages.front()));

        // Back in Russian while open.
        printers->setCurrentIndex(-1);
        // No entry is selected and the placeholder text is back, so the switch below can show
        // whether the placeholder follows the language.
        printers->setEditText(QStringLiteral("printers"));
        applyLanguage(Language::Russian);
        // Posted events are handled before the checks, so the window has taken the change.
        QVERIFY(kvtest::handlePostedEvents());
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Предпросмотр и Печать"));
        QCOMPARE(f.child<TzelEllipseButton>("zelEllipseButton1")->caption(),
                 QStringLiteral("Предпросмотр"));
        QCOMPARE(year->text(), QStringLiteral("Год"));
        // Back in Russian, the year label takes its size hint again rather than keeping the
        // English width.
        QCOMPARE(year->size(), year->sizeHint());
        // The placeholder is translated back and still names no printer.
        QCOMPARE(printers->currentText(), QStringLiteral("принтеры"));
        QCOMPARE(printers->itemText(f.form->pdfEntryIndex()), QStringLiteral("PDF-файл"));
        QCOMPARE(f.form->printerIndex(), -1);
    }

    void gallery()
    {
        Fixture f;
        // The full animation, left to run by itself until it stops.
        f.timer()->start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.timer()->isActive(), 10000);
        // One composition for the whole run.
        QCOMPARE(f.host.finished, 1);
        const QImage shot = f.form->grab().toImage();
        // Saved as a picture of the finished window.
        QVERIFY(kvtest::saveToGallery(shot, QStringLiteral("print.png")));
    }
};

KV_TEST(TestPrintWindow)
#include "tst_printwindow.moc"
