// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "chart/labelcells.h"
#include "controls/faces.h"
#include "core/appinfo.h"
#include "core/language.h"
#include "core/palette.h"
#include "fakeprinthost.h"
#include "imagetools.h"
#include "languagescope.h"
#include "print/monthcomposer.h"
#include "print/monthgrid.h"
#include "print/monthpage.h"
#include "print/pageview.h"
#include "print/printing.h"

#include <QPainter>
#include <QTest>
#include <cmath>

using namespace kv;
using namespace kvtest;

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

struct Composed {
    QImage page;
    MonthLayout layout;
    PageContent content;
    bool ok = false;
};

Composed compose(FakeHost& host, int year, int month, const MonthPageComposer::Hooks& hooks = {})
{
    MonthPageComposer composer(host);
    Composed result;
    const QString line = QStringLiteral("Месяц ") + appLocale().standaloneMonthName(month);
    result.ok = composer.compose(result.page, {year, month, line}, hooks);
    result.layout = composer.layout();
    result.content = composer.content();
    return result;
}

QPixmap solid(QRgb colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(colour));
    return pixmap;
}

} // namespace

class TestMonthPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void monthLayouts_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("headerDays");
        QTest::addColumn<QPoint>("lastCell"); // row, column of the last day
        QTest::newRow("28-day February from a Monday")
            << 2027 << 2 << 1 << 28 << 4 << QList<int>{1, 8, 15, 22} << QPoint(4, 7);
        QTest::newRow("31-day month from a Sunday")
            << 2026 << 3 << 7 << 31 << 6 << QList<int>{2, 9, 16, 23, 30} << QPoint(6, 2);
        QTest::newRow("leap February")
            << 2028 << 2 << 2 << 29 << 5 << QList<int>{7, 14, 21, 28} << QPoint(5, 2);
        QTest::newRow("December") << 2026 << 12 << 2 << 31 << 5 << QList<int>{7, 14, 21, 28}
                                  << QPoint(5, 4);
        QTest::newRow("February from a Sunday")
            << 2026 << 2 << 7 << 28 << 5 << QList<int>{2, 9, 16, 23} << QPoint(5, 6);
    }
    void monthLayouts()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, startColumn);
        QFETCH(int, days);
        QFETCH(int, rows);
        QFETCH(QList<int>, headerDays);
        QFETCH(QPoint, lastCell);

        const MonthLayout layout = layoutMonth(year, month, QSize(43, 13));
        QCOMPARE(layout.startColumn(), startColumn);
        QCOMPARE(layout.daysInMonth(), days);
        QCOMPARE(layout.rows(), rows);
        QCOMPARE(int(layout.cells.size()), days);
        QCOMPARE(layout.cells.front().row, 1);
        QCOMPARE(layout.cells.front().column, startColumn);
        QCOMPARE(QPoint(layout.cells.back().row, layout.cells.back().column), lastCell);

        QList<int> drawnAt;
        for (std::size_t i = 0; i < layout.headers.size(); ++i) {
            drawnAt << layout.headers[i].day;
            QCOMPARE(layout.headers[i].x, i == 0 ? 85 : 86);
        }
        QCOMPARE(drawnAt, headerDays);

        QStringList names;
        for (const GridCell& cell : layout.cells) {
            QCOMPARE(QDate(year, month, cell.day).dayOfWeek(), cell.column);
            QCOMPARE(cell.anchor, cellAnchor(cell.row, cell.column, QSize(43, 13)));
            names << cell.anchorName();
        }
        names.removeDuplicates();
        QCOMPARE(int(names.size()), days);
        QVERIFY(names.first() >= QStringLiteral("N11") && names.last() <= QStringLiteral("N62"));
    }

    void cellAnchors_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QPoint>("anchor");
        // Pitch 63 across and 68 down; the first row 5 pixels further left.
        QTest::newRow("row 1, Monday") << 1 << 1 << QPoint(68, 250);
        QTest::newRow("row 1, Sunday") << 1 << 7 << QPoint(446, 250);
        QTest::newRow("row 2, Monday") << 2 << 1 << QPoint(73, 318);
        QTest::newRow("row 4, Friday") << 4 << 5 << QPoint(325, 454);
        QTest::newRow("row 6, Tuesday") << 6 << 2 << QPoint(136, 590);
    }
    void cellAnchors()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QPoint, anchor);
        QCOMPARE(cellAnchor(row, column, QSize(43, 13)), anchor);
    }

    void anchorFollowsTheWindowFont()
    {
        QFont wide = QApplication::font();
        wide.setPixelSize(22);
        const QSize normal = anchorSize(QApplication::font());
        const QSize large = anchorSize(wide);
        QVERIFY(normal.width() >= QFontMetrics(QApplication::font()).horizontalAdvance("11.11.11"));
        QVERIFY(large.width() > normal.width() + 30);
        QVERIFY(large.height() > normal.height());
    }

    void centring_data()
    {
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("left");
        QTest::newRow("even width") << 100 << 226;
        QTest::newRow("half rounds down to even") << 101 << 226; // 50.5 -> 50
        QTest::newRow("half rounds up to even") << 103 << 224;   // 51.5 -> 52
        QTest::newRow("wider than the page") << 700 << -74;
    }
    void centring()
    {
        QFETCH(int, textWidth);
        QFETCH(int, left);
        QCOMPARE(centredLeft(PageWidth, textWidth), left); // 553 / 2 gives 276
    }

    void drivesTheWindowThroughTheMonth()
    {
        FakeHost host;
        const Composed page = compose(host, 2026, 6);
        QVERIFY(page.ok);
        QCOMPARE(page.page.size(), QSize(553, 757));
        QCOMPARE(host.log.mid(0, 3), (QStringList{"started", "date 2026-06-01", "refresh"}));
        QCOMPARE(int(host.dayRenders.size()), 30);
        for (int day = 1; day <= 30; ++day)
            QCOMPARE(host.dayRenders[std::size_t(day - 1)], QDate(2026, 6, day));
        // The last day's render leaves the date past the end of the month.
        QVERIFY(host.log.contains("date 2026-07-01"));
    }

    void bandIsTheSixteenthWithFifteenDaysEachSide_data()
    {
        QTest::addColumn<int>("month");
        QTest::newRow("30-day June") << 6;
        QTest::newRow("28-day February") << 2;
        QTest::newRow("31-day December") << 12;
    }
    void bandIsTheSixteenthWithFifteenDaysEachSide()
    {
        QFETCH(int, month);
        FakeHost host;
        const Composed page = compose(host, 2026, month);
        QCOMPARE(int(host.bandCalls.size()), 1);
        const FakeHost::BandCall band = host.bandCalls.front();
        QCOMPARE(band.date, QDate(2026, month, 16));
        QCOMPARE(band.daysShown, 15);
        QCOMPARE(band.outer, QSize(600, 312));
        // Rendered once, after the days and before the window is given back.
        QCOMPARE(host.log.count("band"), 1);
        QVERIFY(host.log.indexOf("band") > host.log.lastIndexOf("day"));
        QVERIFY(host.log.indexOf("band") < host.log.lastIndexOf("size 390x312"));
        // 15 days each side of the 16th: from the 1st, into the next month for
        // months shorter than 31 days.
        QCOMPARE(host.lastBand.dayWidth, 20);
        QCOMPARE(GetDayLabel(dateValue(band.date), -15, appLocale()).DayText, "1");
        QCOMPARE(GetDayLabel(dateValue(band.date), 15, appLocale()).DayText,
                 QString::number(QDate(2026, month, 16).addDays(15).day()));

        // The chart is stretched into (15, 50)-(543, 178), the strip into (15, 179)-(543, 195).
        QCOMPARE(bandChartRect(page.page.size()), QRect(15, 50, 528, 128));
        QCOMPARE(bandStripRect(page.page.size()), QRect(15, 179, 528, 16));
        QImage expected(page.page.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            QVERIFY(page.content.band.has_value());
            QCOMPARE(page.content.band->chart, host.lastBand.chart);
            drawBand(painter, expected.size(), *page.content.band);
        }
        const QRect bandArea(15, 50, 528, 145);
        QCOMPARE(page.page.copy(bandArea), expected.copy(bandArea));
        QVERIFY(countColour(page.page, bandArea, clInfoBk.rgb()) > 528 * 100);
        // Nothing of the band beyond its rectangle.
        QCOMPARE(countColour(page.page, QRect(1, 196, 551, 13), qRgb(255, 255, 255)), 551 * 13);
    }

    void restoresTheWindow()
    {
        FakeHost host;
        host.outer = QSize(500, 400);
        host.daysShown = 10;
        host.current = QDate(2026, 12, 24);
        compose(host, 2026, 3);
        QCOMPARE(host.log.count("started"), 1);
        QCOMPARE(host.log.count("finished"), 1);
        const qsizetype band = host.log.indexOf("band");
        QVERIFY(band > 0);
        QCOMPARE(host.log.mid(band - 3),
                 (QStringList{"size 600x312", "days 15", "date 2026-03-16", "band", "size 500x400",
                              "days 7", "finished"}));
    }

    void weekendsAreRed()
    {
        FakeHost host;
        const Composed page = compose(host, 2026, 3);
        for (const GridCell& cell : page.layout.cells) {
            // The number's box, above the faces that begin at T + 8.
            const QRect number(cell.anchor + QPoint(20, -7), QSize(30, 15));
            const int red = countColour(page.page, number, Red);
            const int black = countColour(page.page, number, Black);
            if (cell.weekend()) {
                QVERIFY2(red > 0 && black == 0, qPrintable(QString::number(cell.day)));
            } else {
                QVERIFY2(black > 0 && red == 0, qPrintable(QString::number(cell.day)));
            }
        }
        for (int n = 0; n < 7; ++n) {
            const QRect name(85 + 63 * n, 210, 62, 22);
            const bool weekend = n >= 5;
            QVERIFY(countColour(page.page, name, weekend ? Red : Black) > 0);
            QCOMPARE(countColour(page.page, name, weekend ? Black : Red), 0);
        }
    }

    void progressReachesThreeTimesTheDays_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("last");
        QTest::newRow("31 days") << 3 << 93;
        QTest::newRow("28 days") << 2 << 84;
    }
    void progressReachesThreeTimesTheDays()
    {
        QFETCH(int, month);
        QFETCH(int, last);
        FakeHost host;
        QList<int> steps;
        QList<bool> shown;
        MonthPageComposer::Hooks hooks;
        hooks.progress = [&](int percent) { steps << percent; };
        hooks.pageShown = [&](bool visible) { shown << visible; };
        compose(host, 2026, month, hooks);
        QCOMPARE(steps.size(), last / 3);
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps[i], 3 * (i + 1));
        QCOMPARE(shown, (QList<bool>{false, true}));
    }

    void facesSitInTheirTriangle()
    {
        const QRgb phys = qRgb(10, 20, 30), emo = qRgb(40, 50, 60), intel = qRgb(70, 80, 90);
        FakeHost host;
        host.facesFor = [&](QDate) -> PrintHost::Faces {
            return {solid(phys), solid(emo), solid(intel)};
        };
        const Composed page = compose(host, 2026, 6);
        for (const GridCell& cell : page.layout.cells) {
            const QPoint a = cell.anchor;
            QCOMPARE(page.page.pixel(a + QPoint(2, 12)) & 0xFFFFFF, phys & 0xFFFFFF);
            QCOMPARE(page.page.pixel(a + QPoint(20, 58)) & 0xFFFFFF, emo & 0xFFFFFF);
            QCOMPARE(page.page.pixel(a + QPoint(50, 12)) & 0xFFFFFF, intel & 0xFFFFFF);
            // Later faces cover earlier ones.
            QCOMPARE(page.page.pixel(a + QPoint(25, 35)) & 0xFFFFFF, intel & 0xFFFFFF);
            QCOMPARE(page.page.pixel(a + QPoint(15, 35)) & 0xFFFFFF, emo & 0xFFFFFF);
        }
        // No faces outside the month's cells: the sixth row stays white.
        QCOMPARE(countColour(page.page, QRect(1, 590, 551, 45), qRgb(255, 255, 255)), 551 * 45);
    }

    void titlesAreCentred()
    {
        FakeHost host;
        const Composed page = compose(host, 2026, 6);
        const QRect title = colourBounds(page.page, QRect(0, 0, 553, 22), Blue);
        const QRect month = colourBounds(page.page, QRect(0, 22, 553, 24), Red);
        QVERIFY(title.isValid() && month.isValid());
        QVERIFY(title.top() >= 2);
        QVERIFY(month.top() >= 22);
        QVERIFY(std::abs(title.left() + title.right() - 552) <= 4);
        QVERIFY(std::abs(month.left() + month.right() - 552) <= 4);
        const QFontMetrics metrics(pageFont(14));
        QVERIFY(std::abs(title.left() -
                         centredLeft(553, metrics.horizontalAdvance(host.windowCaption()))) <= 2);
    }

    void legendAndFrame()
    {
        FakeHost host;
        const Composed page = compose(host, 2026, 6);
        const int h = 757;
        QCOMPARE(page.page.pixel(30, h - 65) & 0xFFFFFF, Red & 0xFFFFFF);
        QCOMPARE(page.page.pixel(100, h - 25) & 0xFFFFFF, qRgb(0, 128, 0) & 0xFFFFFF);
        QCOMPARE(page.page.pixel(160, h - 100) & 0xFFFFFF, qRgb(0, 128, 255) & 0xFFFFFF);
        // Names in white on their ellipses.
        QVERIFY(countColour(page.page, QRect(18, h - 97, 80, 20), qRgb(255, 255, 255)) > 20);
        // The one-pixel frame along the edges, white inside.
        for (const QPoint& p : {QPoint(0, 0), QPoint(552, 0), QPoint(0, 756), QPoint(552, 756),
                                QPoint(276, 0), QPoint(0, 400), QPoint(552, 400)})
            QCOMPARE(page.page.pixel(p) & 0xFFFFFF, Black & 0xFFFFFF);
        QCOMPARE(page.page.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(page.page.pixel(551, 755) & 0xFFFFFF, 0xFFFFFFu);
    }

    void composingTwiceGivesTheSamePage()
    {
        FakeHost host;
        MonthPageComposer composer(host);
        QImage page;
        const MonthPageComposer::Request request{2026, 3, QStringLiteral("Месяц Март")};
        QVERIFY(composer.compose(page, request, {}));
        const QImage first = page.copy();
        {
            QPainter painter(&page);
            painter.fillRect(100, 300, 200, 200, Qt::green); // cleared by the next run
        }
        QVERIFY(composer.compose(page, request, {}));
        QCOMPARE(page, first);
    }

    // The page drawn again from what it shows is the composed picture itself.
    void drawnAgainAsComposed_data()
    {
        QTest::addColumn<int>("month");
        QTest::newRow("February") << 2;
        QTest::newRow("June") << 6;
        QTest::newRow("December") << 12;
    }
    void drawnAgainAsComposed()
    {
        QFETCH(int, month);
        FakeHost host;
        MonthPageComposer composer(host);
        QImage page;
        QVERIFY(composer.compose(page, {2026, month, QStringLiteral("Месяц")}, {}));
        QCOMPARE(renderPage(composer.content(), 1.0), page);
        composer.addCreditLine(page);
        composer.addCreditLine(page);
        QVERIFY(countDark(page, QRect(50, 737, 300, 10)) > 50);
        QCOMPARE(renderPage(composer.content(), 1.0), page);
    }

    // The strip's names are the page's own: one under each day of the band,
    // in the strip's face at full size, Sundays red, inside the strip's frame.
    void stripNamesAtPageScale()
    {
        FakeHost host;
        const Composed page = compose(host, 2026, 6);
        QVERIFY(page.content.band.has_value());
        const std::vector<chart::StripName> names = chart::weekdayNames(page.content.band->input);
        QCOMPARE(int(names.size()), 30);
        QCOMPARE(names.front().isoDay, 1); // 1 June 2026 is a Monday
        const QRect strip = bandStripRect(page.page.size());
        const qreal sx = strip.width() / 592.0;
        const QFontMetrics metrics(stripNameFont());
        for (const chart::StripName& name : names) {
            const int centre = strip.left() + int((name.x + name.dayWidth / 2.0) * sx);
            const QRect around(centre - 6, strip.top(), 12, 11);
            if (around.right() >= strip.right() - 2)
                continue; // the last name runs into the frame, as on the window's strip
            // Glyphs smoothed in grey: count the pixels well off the strip's ground.
            const QRgb ground = clInfoBk.rgb();
            const int inked = countMatching(page.page, around, [&](QRgb p) {
                return std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                           std::abs(qBlue(p) - qBlue(ground)) >
                       150;
            });
            const int red = countMatching(page.page, around, [](QRgb p) {
                return qRed(p) > 200 && qGreen(p) < 150 && qBlue(p) < 150;
            });
            QCOMPARE(red > 0, name.isoDay == 7);
            QVERIFY2(inked >= 8, qPrintable(name.text + QString::number(inked)));
        }
        // Names 8 pixels high: legible, not the bitmap's shrunk ones.
        QCOMPARE(stripNameFont().pixelSize(), 8);
        QVERIFY(metrics.height() <= 11);
        // The frame: black left and bottom lines, clInfoBk inside, white below.
        QCOMPARE(page.page.pixel(strip.left(), strip.top() + 3) & 0xFFFFFF, Black & 0xFFFFFF);
        QCOMPARE(page.page.pixel(strip.left() + 100, strip.top() + 11) & 0xFFFFFF,
                 Black & 0xFFFFFF);
        QCOMPARE(page.page.pixel(strip.left() + 3, strip.top() + 10) & 0xFFFFFF,
                 clInfoBk.rgb() & 0xFFFFFF);
        QCOMPARE(countColour(page.page, QRect(strip.left(), strip.top() + 12, strip.width(), 4),
                             qRgb(255, 255, 255)),
                 strip.width() * 4);
    }

    // At a device pixel ratio above 1 the page has the same geometry, drawn
    // at device pixels: the same picture when brought down to page pixels, the
    // faces from their sharper pictures one to one.
    void devicePixelRatios_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("1.25") << 1.25;
    }
    void devicePixelRatios()
    {
        QFETCH(qreal, ratio);
        FakeHost host;
        MonthPageComposer composer(host);
        QImage one;
        QVERIFY(composer.compose(one, {2026, 6, QStringLiteral("Месяц июнь")}, {}));
        QImage page;
        QVERIFY(composer.compose(page, {2026, 6, QStringLiteral("Месяц июнь"), ratio}, {}));
        QCOMPARE(page.devicePixelRatio(), ratio);
        QCOMPARE(page.size(), QSize(int(std::ceil(553 * ratio)), int(std::ceil(757 * ratio))));
        QCOMPARE(renderPage(composer.content(), ratio), page);

        // Brought down to page pixels, every element is where it was.
        QImage down = page.scaled(553, 757, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        down.setDevicePixelRatio(1.0);
        const auto bounds = [](const QImage& image, QRect area, QRgb colour) {
            const bool off = colour == qRgb(255, 255, 255);
            return boundsOf(image, area, [colour, off](QRgb p) {
                const int distance = std::abs(qRed(p) - qRed(colour)) +
                                     std::abs(qGreen(p) - qGreen(colour)) +
                                     std::abs(qBlue(p) - qBlue(colour));
                return off ? distance > 150 : distance < 120;
            });
        };
        const QRect areas[] = {QRect(0, 0, 553, 22), QRect(0, 22, 553, 24), QRect(2, 205, 549, 30),
                               QRect(2, 630, 200, 120)};
        // The header's ink, black and red, off the white page.
        const QRgb colours[] = {Blue, Red, qRgb(255, 255, 255), qRgb(0, 128, 255)};
        for (std::size_t i = 0; i < std::size(areas); ++i) {
            const QRect a = bounds(one, areas[i], colours[i]);
            const QRect b = bounds(down, areas[i], colours[i]);
            QVERIFY2(a.isValid() && near(a, b, 2),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 / %6,%7 %8x%9")
                                    .arg(i)
                                    .arg(a.x())
                                    .arg(a.y())
                                    .arg(a.width())
                                    .arg(a.height())
                                    .arg(b.x())
                                    .arg(b.y())
                                    .arg(b.width())
                                    .arg(b.height())));
        }
        // The frame along the device's own edges.
        QCOMPARE(page.pixel(0, 0) & 0xFFFFFF, Black & 0xFFFFFF);
        QCOMPARE(page.pixel(int(552 * ratio), int(400 * ratio)) & 0xFFFFFF, Black & 0xFFFFFF);
        QCOMPARE(page.pixel(int(std::ceil(ratio)), int(400 * ratio)) & 0xFFFFFF, 0xFFFFFFu);

        // Overall, the two pictures agree but where edges fall between pixels.
        int differing = 0;
        forEachPixel(one, one.rect(), [&](int x, int y, QRgb p) {
            const QRgb q = down.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                             std::abs(qBlue(p) - qBlue(q)) >
                         200;
        });
        QVERIFY2(differing < 553 * 757 / 20, qPrintable(QString::number(differing)));

        if (ratio == 2.0) {
            // A face one to one from its 64-pixel picture: the left part of the
            // physical face, which the other two leave uncovered.
            initResources();
            const QPoint at = (composer.layout().cells.front().anchor + QPoint(0, 8)) * 2;
            QImage shown = page.copy(QRect(at, QSize(20, 40)));
            shown.setDevicePixelRatio(1.0);
            int matching = 0;
            for (int face = 1; face <= 5; ++face) {
                QImage expected(20, 40, QImage::Format_RGB32);
                expected.fill(Qt::white);
                QPainter painter(&expected);
                QImage picture(QStringLiteral(":/faces/face%1@2x.png").arg(face));
                picture.setDevicePixelRatio(1.0); // one to one, as the page shows it
                painter.drawImage(0, 0, picture);
                painter.end();
                matching += shown == expected;
            }
            QCOMPARE(matching, 1);
        }
    }

    // The header drawn at every Monday shows as one header, at the last
    // drawing's place, at every device pixel ratio: no edge of an earlier
    // drawing one pixel to the left stays beside the names.
    void weekdayHeaderShowsOnce_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("month");
        QTest::newRow("1, June") << 1.0 << 6; // five Mondays: 85, then four times 86
        QTest::newRow("2, June") << 2.0 << 6;
        QTest::newRow("2, February") << 2.0 << 2;
        QTest::newRow("1.5, June") << 1.5 << 6;
        QTest::newRow("3, September") << 3.0 << 9;
    }
    void weekdayHeaderShowsOnce()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, month);
        LanguageScope russian(Language::Russian);
        FakeHost host;
        MonthPageComposer composer(host);
        QImage page;
        QVERIFY(composer.compose(page, {2026, month, QStringLiteral("Месяц"), ratio}, {}));
        const std::vector<PageContent::Header>& headers = composer.content().headers;
        QVERIFY(headers.size() >= 4);
        QCOMPARE(headers.front().x, 85);
        QCOMPARE(headers.back().x, 86);

        // The header alone, drawn once where the last drawing put it.
        QImage once = pageImage(ratio);
        {
            QPainter painter(&once);
            for (int n = 0; n < 7; ++n)
                drawWeekdayName(painter, 86 + n * HeaderPitch, headers.back().monday.addDays(n),
                                composer.content().locale);
        }
        const QFontMetrics metrics(pageFont(14));
        const QRect header(80, HeaderTop, 6 * HeaderPitch + 60, metrics.height());
        const QRect device(
            int(std::floor(header.left() * ratio)), int(std::floor(header.top() * ratio)),
            int(std::ceil(header.width() * ratio)), int(std::ceil(header.height() * ratio)));
        QVERIFY(countDark(once, device) > 0);
        int differing = 0;
        forEachPixel(once, device,
                     [&](int x, int y, QRgb p) { differing += page.pixel(x, y) != p; });
        QCOMPARE(differing, 0);
        // The page drawn again from what it shows agrees with the composed one.
        QCOMPARE(renderPage(composer.content(), ratio), page);
    }

    // The preview puts a page drawn at device pixels onto them one to one.
    void previewShowsDevicePixels()
    {
        FakeHost host;
        MonthPageComposer composer(host);
        QImage page;
        QVERIFY(composer.compose(page, {2026, 6, QStringLiteral("Месяц июнь"), 2.0}, {}));
        PageView view;
        view.follow(&page);
        QCOMPARE(view.sizeHint(), QSize(553, 757));
        view.resize(view.sizeHint());
        QImage shown = pageImage(2.0);
        shown.fill(Qt::black);
        view.render(&shown);
        QCOMPARE(shown, page);
    }

    // The paper-size view: at ratio 1 the stretched picture as always; above it
    // the page drawn again at device pixels, in the same place but not a
    // blown-up copy of the ratio-1 view.
    void paperViewAtDevicePixels()
    {
        FakeHost host;
        MonthPageComposer composer(host);
        QImage page;
        QVERIFY(composer.compose(page, {2026, 6, QStringLiteral("Месяц июнь")}, {}));
        const QSize size(398, 545);

        QImage stretched(size, QImage::Format_RGB32);
        stretched.fill(Qt::white);
        {
            QPainter painter(&stretched);
            drawPageOnto(painter, stretched.rect(), page);
        }
        const QImage one = paperView(page, composer.content(), size, 1.0);
        QCOMPARE(one, stretched);
        // A page known only as its picture has nothing to draw again.
        QCOMPARE(paperView(page, PageContent(page), size, 2.0), stretched);

        const QImage two = paperView(page, composer.content(), size, 2.0);
        QCOMPARE(two.devicePixelRatio(), 2.0);
        QCOMPARE(two.size(), size * 2);
        QImage blownUp = one.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        blownUp.setDevicePixelRatio(2.0);
        QVERIFY(two != blownUp);
        QImage down = two.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        down.setDevicePixelRatio(1.0);
        const auto blueInk = [](QRgb p) {
            return qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 90;
        };
        const QRect title(0, 0, size.width(), 20);
        const QRect a = boundsOf(one, title, blueInk);
        const QRect b = boundsOf(down, title, blueInk);
        QVERIFY(a.isValid());
        QVERIFY2(near(a, b, 2), qPrintable(QStringLiteral("%1,%2 %3x%4 / %5,%6 %7x%8")
                                               .arg(a.x())
                                               .arg(a.y())
                                               .arg(a.width())
                                               .arg(a.height())
                                               .arg(b.x())
                                               .arg(b.y())
                                               .arg(b.width())
                                               .arg(b.height())));
    }

    // The legend's names: in Russian the captions of Label10 to Label12, the
    // last two cut to 7 and 8 letters; in English words that fit.
    void legendNames_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Russian") << false
                                 << QStringList{cycleCaption(0), cycleCaption(1).left(7),
                                                cycleCaption(2).left(8)};
        QTest::newRow("English") << true << QStringList{"Body", "Emotion", "Intellect"};
    }
    void legendNames()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, names);
        applyLanguage(english ? Language::English : Language::Russian);
        const auto shown = kv::legendNames();
        applyLanguage(Language::Russian);
        QCOMPARE((QStringList{shown[0], shown[1], shown[2]}), names);
        if (!english)
            QCOMPARE(names, (QStringList{"Физический", "Эмоцион", "Интелект"}));
    }

    // The month line fits the page and every legend name its own oval, in
    // both languages, measured as the screen hints the letters and as a
    // printer or PDF file draws them; drawn at ratio 1 and 2, the end of each
    // name shows (no later oval hides it).
    void titleAndLegendFit_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("december");
        QTest::newRow("Russian") << Language::Russian << QStringLiteral("Месяц Декабрь");
        QTest::newRow("English") << Language::English << QStringLiteral("December 2026");
    }
    void titleAndLegendFit()
    {
        QFETCH(Language, language);
        QFETCH(QString, december);
        const LanguageScope in(language);
        const QSize page(PageWidth, PageHeight);
        const QString caption = QCoreApplication::translate("kv::TForm3", "Месяц");
        const QLocale locale = displayLocale(language);
        QCOMPARE(monthLine(caption, monthListName(12, locale), 2026), december);

        const QFontMetrics metrics(pageFont(14));
        for (int month = 1; month <= 12; ++month) {
            const QString line = monthLine(caption, monthListName(month, locale), 2026);
            const int width = metrics.horizontalAdvance(line);
            const int left = centredLeft(page.width(), width);
            QVERIFY2(left > 1 && left + width < page.width() - 1, qPrintable(line));
        }

        for (int i = 0; i < 3; ++i) {
            const QString name = kv::legendNames()[static_cast<std::size_t>(i)];
            const QRectF box = legendNameBox(i, page);
            QVERIFY2(fitsOval(box, legendOval(i, page)), qPrintable(name));
            // The physical name ends where the intellectual one, on its line, begins.
            if (i == 0)
                QVERIFY2(box.right() <= 83, qPrintable(name));
            // English words are chosen to fit at 14 pt; the Russian ones are
            // fixed, and only "Физический" is too long for its oval at that size.
            if (language == Language::English || i > 0)
                QCOMPARE(legendFont(i, page).pixelSize(), pageFont(14).pixelSize());
            for (const qreal ratio : {1.0, 2.0}) {
                QImage image = pageImage(ratio);
                {
                    QPainter painter(&image);
                    drawLegend(painter, page);
                }
                image.setDevicePixelRatio(1.0);
                // The last fifth of the name's letters: white ink on the oval's colour.
                const QRect tail(QPoint(static_cast<int>((box.right() - box.width() / 5) * ratio),
                                        static_cast<int>(box.top() * ratio)),
                                 QPoint(static_cast<int>(box.right() * ratio),
                                        static_cast<int>(box.bottom() * ratio)));
                int white = 0;
                for (int y = tail.top(); y <= tail.bottom(); ++y)
                    for (int x = tail.left(); x <= tail.right(); ++x)
                        white += image.pixel(x, y) == qRgb(255, 255, 255);
                QVERIFY2(white > 0, qPrintable(QStringLiteral("%1 at %2").arg(name).arg(ratio)));
            }
        }
    }

    // A page composed for one screen and shown on another is drawn again from
    // its content at that screen's pixels.
    void previewFollowsTheScreen_data()
    {
        QTest::addColumn<qreal>("composed");
        QTest::addColumn<qreal>("screen");
        QTest::newRow("1 on 2") << 1.0 << 2.0;
        QTest::newRow("2 on 1") << 2.0 << 1.0;
        QTest::newRow("1 on 1.5") << 1.0 << 1.5;
    }
    void previewFollowsTheScreen()
    {
        QFETCH(qreal, composed);
        QFETCH(qreal, screen);
        FakeHost host;
        MonthPageComposer composer(host);
        QImage page;
        QVERIFY(composer.compose(page, {2026, 6, QStringLiteral("Месяц июнь"), composed}, {}));
        PageView view;
        view.follow(&page, &composer.content());
        view.resize(553, 757);
        const auto shown = [&] {
            QImage target = pageImage(screen);
            target.fill(Qt::black);
            view.render(&target);
            return target;
        };
        QCOMPARE(shown(), renderPage(composer.content(), screen));
        // The credit line printing adds shows too.
        composer.addCreditLine(page);
        QCOMPARE(shown(), renderPage(composer.content(), screen));
    }

    // On a device four times finer the faces come from their 128-pixel
    // pictures, whichever of the screen's pictures the window showed.
    void facesFromTheirSharpestPictures_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("32 pixels") << QStringLiteral(":/faces/face3.png");
        QTest::newRow("64 pixels") << QStringLiteral(":/faces/face3@2x.png");
    }
    void facesFromTheirSharpestPictures()
    {
        QFETCH(QString, shown);
        initResources();
        QImage target(128, 128, QImage::Format_RGB32);
        target.fill(Qt::white);
        target.setDevicePixelRatio(4.0);
        {
            QPainter painter(&target);
            drawCellFaces(painter, QPoint(0, -8), {QPixmap(shown), QPixmap(), QPixmap()});
        }
        target.setDevicePixelRatio(1.0);
        QImage expected(128, 128, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QImage sharp(QStringLiteral(":/faces/face3@4x.png"));
            QCOMPARE(sharp.size(), QSize(128, 128));
            sharp.setDevicePixelRatio(1.0);
            QPainter painter(&expected);
            painter.drawImage(0, 0, sharp);
        }
        QCOMPARE(target, expected);
    }

    void compositionsNeverNest()
    {
        FakeHost host;
        FakeHost other;
        int nestedTries = 0;
        bool anyNested = false;
        MonthPageComposer::Hooks hooks;
        hooks.processEvents = [&] {
            QVERIFY(MonthPageComposer::composing());
            ++nestedTries;
            QImage scratch;
            if (MonthPageComposer(other).compose(scratch, {2026, 5, "x"}, {}))
                anyNested = true;
        };
        const Composed page = compose(host, 2026, 3, hooks);
        QVERIFY(page.ok);
        QVERIFY(nestedTries > 31);
        QVERIFY(!anyNested);
        QVERIFY(other.log.isEmpty());
        QCOMPARE(int(host.dayRenders.size()), 31);
        QVERIFY(!MonthPageComposer::composing());
    }
};

KV_TEST(TestMonthPage)
#include "tst_monthpage.moc"
