// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "chart/chartrenderer.h"
#include "chart/curves.h"
#include "core/palette.h"
#include "imagetools.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

using namespace kv;
using kvtest::countColour;

namespace {

// The date controls' times of day.
constexpr double BirthTime = 0.5044569444;
// Passed as dateValue's time-of-day argument together with the dates below, never on its own.
constexpr double CurrentTime = 0.5044871875;

// Plain colours the tests compare pixels against.
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Red = qRgb(0xFF, 0, 0);
const QRgb Green = qRgb(0, 0x80, 0);
const QRgb Blue = qRgb(0, 0, 0xFF);
const QRgb Magenta = qRgb(0xFF, 0, 0xFF);
// The chart's background colour, the one every label cell is filled with.
const QRgb InfoBk = clInfoBk.rgb();

QLocale russian()
{
    // Russian month and weekday names are what the label tests expect.
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// The main window at its design size, Wednesday 13 March 2024.
ChartInput designInput()
{
    // The expected day widths all agree with width / (2 × days each side) rounded to nearest,
    // halves to even: 382 / 14 ≈ 27.3 gives 27, 382 / 4 = 95.5 gives 96, and 30 / 60 = 0.5 gives
    // 0.
    ChartInput input;
    input.chartSize = QSize(382, 123);
    input.stripSize = QSize(382, 19);
    input.monthStripSize = QSize(382, 21);
    // Seven days on each side of the current day: the centre line falls at 7 × 27 = 189.
    input.daysEachSide = 7;
    input.periods = periods(PeriodSet::Standard);
    input.birth = dateValue(QDate(1976, 6, 15), BirthTime);
    input.secondBirth = dateValue(QDate(1981, 11, 2), BirthTime);
    input.current = dateValue(QDate(2024, 3, 13), CurrentTime);
    input.intuitive = true;
    input.locale = russian();
    input.font = QApplication::font();
    return input;
}

QRgb at(const QImage& image, int x, int y)
{
    // The alpha byte is forced to 0xFF so that pixels compare equal to the opaque qRgb constants
    // whatever alpha the image reports.
    return image.pixel(x, y) | 0xFF000000u;
}

// A renderer of its own for each picture, so no test sees another's label cells.
ChartOutput renderChart(const ChartInput& input)
{
    return ChartRenderer().render(input);
}

ChartOutput renderBare(const ChartInput& input)
{
    // A curve callback that draws nothing gives the same picture without curves, the baseline that
    // tells which pixels the curves changed.
    return ChartRenderer().render(input, [](QImage&, const chart::CurvePass&) {});
}

// The curve loop in its plain form: pixel by pixel, j outside, cycles inside.
void referenceCurves(QImage& chart, const chart::CurvePass& pass)
{
    // The same loop the renderer runs, in its simplest form, used in curvesMatchPlainLoop as the
    // reference for the fast one.
    const int width = chart.width();
    const int height = chart.height();
    // Points off the image are dropped, so curves may run past every edge.
    auto set = [&](std::int64_t x, std::int64_t y, QRgb colour) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            chart.setPixel(static_cast<int>(x), static_cast<int>(y), colour);
    };
    // The intuitive cycle is drawn when the input asks for it or when a comparison flags it 1 or
    // 2, even with intuitive turned off.
    const bool intuitive =
        pass.intuitive || pass.flags[Intuitive] == 1 || pass.flags[Intuitive] == 2;
    // j runs from 1 − centre to 5 × width; for the design size that is −188 to 1910, and each
    // cycle's x is j minus its shift.
    for (std::int64_t j = 1 - pass.centre; j <= 5 * static_cast<std::int64_t>(width); ++j) {
        for (std::size_t i = 0; i < CycleCount; ++i) {
            if (i == Intuitive && !intuitive)
                continue;
            const int flag = pass.flags[i];
            // The +3 keeps a margin at the top: sin = 1 gives row 3 and sin = −1 gives 2 ×
            // amplitude + 3.
            const std::int64_t y = roundHalfEven(
                (1 - std::sin(static_cast<double>(j) * pass.step[i])) * pass.amplitude + 3);
            // Flags other than 0, 1 and 2 draw nothing for that cycle.
            if (flag == 0 || flag == 1 || flag == 2)
                set(j - pass.shift[i], y, pass.colour[i]);
            // Only a plain (flag 0) curve on days wider than 55 pixels gets a second row just
            // below, which makes it two pixels thick.
            if (pass.dayWidth > 55 && flag == 0)
                set(j - pass.shift[i], y + 1, pass.colour[i]);
        }
    }
}

// Where a curve lands, straight from the formula, for checks independent of
// the renderer's own loop.
struct Curves {
    // Computes each curve's row at any column straight from the input and output numbers, without
    // going through either drawing loop.
    int width = 0;
    int centre = 0;
    int amplitude = 0;
    std::array<int, CycleCount> shift{};
    std::array<double, CycleCount> k{};

    Curves(const ChartInput& input, const ChartOutput& out)
    {
        width = input.chartSize.width();
        // The centre is the column of the current day: daysEachSide × dayWidth.
        centre = input.daysEachSide * out.dayWidth;
        // Half the height less four, halves to even: 123 / 2 − 4 = 57.5 gives 58, so troughs land
        // on row 2 × 58 + 3 = 119.
        amplitude = static_cast<int>(roundHalfEven(input.chartSize.height() / 2.0 - 4));
        for (std::size_t i = 0; i < CycleCount; ++i) {
            // Shifts the curve so that day dayInCycle falls on the centre: (day − daysEachSide) ×
            // dayWidth.
            shift[i] = (out.dayInCycle[i] - input.daysEachSide) * out.dayWidth;
            // One period spans dayWidth × period pixels; the constant 6.28 is used exactly as the
            // renderer's formula has it.
            k[i] = 6.28 / (out.dayWidth * input.periods[i]);
        }
    }

    std::optional<int> y(int cycle, int x) const
    {
        const auto i = static_cast<std::size_t>(cycle);
        // The inverse of x = j − shift in referenceCurves; a j outside the loop's range means the
        // curve never reaches that column.
        const std::int64_t j = x + shift[i];
        if (j < 1 - centre || j > 5 * static_cast<std::int64_t>(width))
            return std::nullopt;
        return static_cast<int>(roundHalfEven((1 - std::sin(j * k[i])) * amplitude + 3));
    }
};

QRgb colourOf(int cycle)
{
    return cycleTable()[static_cast<std::size_t>(cycle)].colour;
}

// Every pixel that the curves changed belongs to a drawn cycle's formula
// pixel, and every formula pixel shows one of the cycles that land there.
void verifyCurves(const ChartInput& input, const ChartOutput& full, const ChartOutput& bare,
                  const std::vector<int>& cycles, bool thick)
{
    const Curves curves(input, full);
    const QImage& chart = full.chart;
    std::map<std::pair<int, int>, std::set<QRgb>> expected;
    for (int cycle : cycles) {
        for (int x = 0; x < chart.width(); ++x) {
            const std::optional<int> y = curves.y(cycle, x);
            if (!y)
                continue;
            // Where several cycles land on one pixel, any of them may be the one drawn last, so a
            // set of colours is kept per point.
            expected[{x, *y}].insert(colourOf(cycle));
            if (thick)
                expected[{x, *y + 1}].insert(colourOf(cycle));
        }
    }
    for (const auto& [point, colours] : expected) {
        const auto [x, y] = point;
        // Rows off the image are skipped, as set() in referenceCurves drops them.
        if (y < 0 || y >= chart.height())
            continue;
        QVERIFY2(colours.count(at(chart, x, y)),
                 qPrintable(QStringLiteral("curve pixel %1,%2").arg(x).arg(y)));
    }
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            if (at(chart, x, y) != at(bare.chart, x, y))
                QVERIFY2(expected.count({x, y}),
                         qPrintable(QStringLiteral("stray pixel %1,%2").arg(x).arg(y)));
}

// Day numbers stay aliased; the strips' names are smoothed in grey.
constexpr auto Aliased = QFont::NoAntialias;
// Antialiased without subpixel rendering, so edges come out in grey shades rather than coloured
// fringes.
constexpr auto Smoothed =
    static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias);

// The weekday strip's face: DejaVu Sans at 8 pixels, fully hinted, whatever the chart's font.
QFont weekdayFace(const QFont& chartFont)
{
    // The weekday strip uses this face whatever the chart's font, so its expected cells are built
    // from the same face.
    QFont font = chartFont;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPixelSize(8);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Text as the chart writes it: top-left at the point, opaque clInfoBk cell.
QImage textCell(QFont font, const QString& text, QRgb colour,
                QFont::StyleStrategy strategy = Smoothed)
{
    // Draws text the way the chart is expected to: the cell is the text's advance wide and the
    // font's height high, filled with clInfoBk, with the baseline at the ascent so the text's
    // top-left is the cell's.
    font.setStyleStrategy(strategy);
    // Metrics are taken for an image device, matching the QImage the cell is painted on rather
    // than the screen.
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(font, &probe);
    QImage cell(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
    cell.fill(InfoBk);
    QPainter painter(&cell);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(0, metrics.ascent(), text);
    return cell;
}

// The cell's pixels must equal the image's at the offset; pixels off the image are skipped, so a
// label cut by an edge still matches, and a null cell never shows.
bool showsAt(const QImage& image, const QImage& cell, int x, int y)
{
    if (cell.isNull())
        return false;
    for (int row = 0; row < cell.height(); ++row)
        for (int column = 0; column < cell.width(); ++column)
            if (image.rect().contains(x + column, y + row) &&
                at(image, x + column, y + row) != at(cell, column, row))
                return false;
    return true;
}

void savePicture(const QImage& image, const QString& name)
{
    // Lets gallery save its pictures through the shared test tools, failing the test when a save
    // fails.
    QVERIFY(kvtest::saveToGallery(image, name));
}

} // namespace

class TestChartRenderer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dayLabel_data()
    {
        // weekDay counts Sunday as 1 through Saturday as 7; offset is in days from the date.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<int>("weekDay");
        const QDate sunday(2024, 3, 3);
        // 3 March 2024 is a Sunday; one day back is Saturday the 2nd, one on is Monday the 4th.
        QTest::newRow("Sunday") << sunday << 0 << "3"
                                << "март"
                                << "вс" << 1;
        QTest::newRow("Saturday") << sunday << -1 << "2"
                                  << "март"
                                  << "сб" << 7;
        QTest::newRow("Monday") << sunday << 1 << "4"
                                << "март"
                                << "пн" << 2;
        // 2024 is a leap year, so three days before 3 March is 29 February, a Thursday.
        QTest::newRow("back into February") << sunday << -3 << "29"
                                            << "февраль"
                                            << "чт" << 5;
        // 31 December 2024 plus one day is Wednesday 1 January 2025, with the month name changing
        // too.
        QTest::newRow("into the next year") << QDate(2024, 12, 31) << 1 << "1"
                                            << "январь"
                                            << "ср" << 4;
    }
    void dayLabel()
    {
        QFETCH(QDate, date);
        QFETCH(int, offset);
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, weekday);
        QFETCH(int, weekDay);
        // The label is for the day offset from the given date in the given locale.
        const TDayLabel label = GetDayLabel(dateValue(date, CurrentTime), offset, russian());
        QCOMPARE(label.DayText, day);
        QCOMPARE(label.MonthText, month);
        QCOMPARE(label.WeekdayText, weekday);
        QCOMPARE(label.WeekDay, weekDay);
    }

    void dayLabelCutsLongNames()
    {
        const QLocale greek(QLocale::Greek, QLocale::Greece);
        const QString september = greek.standaloneMonthName(9);
        // Makes sure the Greek name really is longer than ten characters, so the check below tests
        // the cut.
        QVERIFY(september.size() > 10);
        const TDayLabel label = GetDayLabel(dateValue(QDate(2024, 9, 10)), 0, greek);
        // Month names on day labels are cut to their first ten characters.
        QCOMPARE(label.MonthText, september.left(10));
    }

    void designSizeNumbers()
    {
        const ChartInput input = designInput();
        const ChartOutput out = renderChart(input);
        QVERIFY(out.drawn);
        // 382 / 14 ≈ 27.3, so 27 pixels per day.
        QCOMPARE(out.dayWidth, 27);
        const CycleDays days = cycleDays(input.birth, input.current, input.periods);
        QCOMPARE(out.daysLived, days.lived);
        for (std::size_t i = 0; i < CycleCount; ++i) {
            QCOMPARE(out.dayInCycle[i], days.day[i]);
            // The shift follows the day in cycle: (day − 7) × 27, so day 7 would give no shift at
            // all.
            QCOMPARE(out.shift[i], (days.day[i] - 7) * 27);
        }
        QCOMPARE(out.compareFlags, input.compareFlags);
        QCOMPARE(out.chart.size(), QSize(382, 123));
        // The strip is drawn 21 rows high although the widget is 19; stripShown has the widget's
        // size.
        QCOMPARE(out.strip.size(), QSize(382, 21));
        QCOMPARE(out.stripShown.size(), QSize(382, 19));
        QCOMPARE(out.monthStrip.size(), QSize(382, 21));
        QCOMPARE(out.chart.format(), QImage::Format_RGB32);
        // Without comparison flags no comparison picture is made.
        for (const QImage& image : out.compareCharts)
            QVERIFY(image.isNull());
    }

    // Frame, background, lines, dashes and ticks, without the curves.
    void designSizeStructure()
    {
        // The bare picture is used so that no curve pixel covers the structure checked here.
        const ChartOutput out = renderBare(designInput());
        const QImage& chart = out.chart;
        // The centre line's column, 7 × 27.
        const int c = 189;
        // The row of the horizontal axis.
        const int axis = 62;
        // Rectangle (0, 0, 381, 122): frame at 0 and 380, 0 and 121; the last
        // column and row stay white.
        for (int y = 1; y <= 120; ++y) {
            QCOMPARE(at(chart, 0, y), Black);
            if (y != axis)
                QCOMPARE(at(chart, 381, y), White);
        }
        for (int x = 0; x <= 380; ++x) {
            QCOMPARE(at(chart, x, 121), Black);
            QCOMPARE(at(chart, x, 122), White);
            // The top row is frame except around the centre, where the first red dash covers it.
            if (x < c - 2 || x > c + 2)
                QCOMPARE(at(chart, x, 0), Black);
        }
        QCOMPARE(at(chart, 380, 60), Black);
        QCOMPARE(at(chart, 379, 60), InfoBk);
        QCOMPARE(at(chart, 10, 10), InfoBk);
        QCOMPARE(at(chart, 381, 122), White);
        // The axis runs to the last column.
        for (int x = 0; x <= 381; ++x)
            QCOMPARE(at(chart, x, axis), Black);
        // Red dashes every 12 rows on the centre line, which stops above the last row.
        std::vector<int> dashRows;
        // Dash rows are found in the column just left of the centre line, where only a dash can be
        // red.
        for (int y = 0; y < 123; ++y) {
            if (at(chart, c - 1, y) == Red) {
                dashRows.push_back(y);
                // The tick of the current day covers the dash's middle at row 60.
                for (int x = c - 2; x <= c + 2; ++x)
                    QCOMPARE(at(chart, x, y), x == c && y == 60 ? Black : Red);
                QVERIFY(at(chart, c - 3, y) != Red);
                QVERIFY(at(chart, c + 3, y) != Red);
            }
        }
        QCOMPARE(dashRows, (std::vector<int>{0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120}));
        // Between the dashes the centre column is black, and at row 60 the tick is black as well.
        for (int y = 1; y <= 121; ++y)
            if (y % 12 != 0 || y == 60)
                QCOMPARE(at(chart, c, y), Black);
        QCOMPARE(at(chart, c, 122), White);
        // Ticks of six pixels around the axis at every day's start.
        std::vector<int> ticks;
        // A tick is black three rows above the axis; the centre column and the frame are left out
        // of the search.
        for (int x = 1; x < 380; ++x) // inside the frame
            if (x != c && at(chart, x, axis - 3) == Black)
                ticks.push_back(x);
        std::vector<int> expectedTicks;
        // One tick for every day's start: 27, 54, ... 378, without 189, which is the centre line.
        for (int x = 27; x < 380; x += 27)
            if (x != c)
                expectedTicks.push_back(x);
        QCOMPARE(ticks, expectedTicks);
        // Each tick covers the six rows axis − 3 to axis + 2, with background just outside it; x =
        // 0 is the frame and x = 189 the centre line, so those two are not checked outside.
        for (int x = 0; x <= 378; x += 27) {
            for (int y = axis - 3; y <= axis + 2; ++y)
                QCOMPARE(at(chart, x, y), Black);
            if (x != 0 && x != c) {
                QCOMPARE(at(chart, x, axis - 4), InfoBk);
                QCOMPARE(at(chart, x, axis + 3), InfoBk);
            }
        }
    }

    void designSizeCurves()
    {
        const ChartInput input = designInput();
        // Compared against the bare picture so that only the curves' pixels are checked.
        const ChartOutput full = renderChart(input);
        const ChartOutput bare = renderBare(input);
        verifyCurves(input, full, bare, {Physical, Emotional, Intellectual, Intuitive}, false);
        // Peaks at y = 3 and troughs at 2A + 3 = 119 are reached over 15 days.
        QVERIFY(countColour(full.chart, QRect(0, 3, 382, 1), Red) > 0);
        // The troughs reach row 2 × 58 + 3 = 119, while nothing green goes above row 3 or below
        // row 119.
        QVERIFY(countColour(full.chart, QRect(0, 119, 382, 1), Green) > 0);
        QCOMPARE(countColour(full.chart, QRect(0, 0, 382, 3), Green), 0);
        QCOMPARE(countColour(full.chart, QRect(0, 120, 382, 3), Green), 0);
        // At the centre each curve has the phase of its day in cycle.
        for (int cycle = 0; cycle < CycleCount; ++cycle) {
            // At the centre column, x = 189, j = 189 + (pos − 7) × 27 = pos × 27, so the angle is
            // 6.28 × pos / period whatever the day width.
            const double pos = full.dayInCycle[static_cast<std::size_t>(cycle)];
            const double period = input.periods[static_cast<std::size_t>(cycle)];
            const int y =
                static_cast<int>(roundHalfEven((1 - std::sin(6.28 * pos / period)) * 58 + 3));
            // value() throws if there is none: the curve must reach the centre column.
            QCOMPARE(Curves(input, full).y(cycle, 189).value(), y);
        }
    }

    void designSizeLabels()
    {
        const ChartInput input = designInput();
        const ChartOutput out = renderChart(input);
        const ChartOutput bare = renderBare(input);
        // Day numbers at (x + 14 - 9, 37): 6 March at the left edge ... 20 March.
        for (int i = 0; i <= 14; ++i) {
            const QString day = QString::number(6 + i);
            // Day numbers are drawn aliased, in black, on the chart itself.
            QVERIFY2(showsAt(bare.chart, textCell(input.font, day, Black, Aliased), i * 27 + 5, 37),
                     qPrintable(day));
        }
        // Month names on the 8th and 17th, at the tick, y = 7.
        const QImage march = textCell(input.font, QStringLiteral("март"), Black);
        // The 8th is i = 2 and the 17th is i = 11 counted from 6 March.
        QVERIFY(showsAt(out.monthStrip, march, 2 * 27, 7));
        QVERIFY(showsAt(out.monthStrip, march, 11 * 27, 7));
        const QRect marchArea(2 * 27, 7, march.width(), march.height());
        // Some pixels of the month name are neither black nor background, so the name is smoothed,
        // not aliased.
        QVERIFY(countColour(out.monthStrip, marchArea, Black) +
                    countColour(out.monthStrip, marchArea, InfoBk) <
                marchArea.width() * marchArea.height());
        // Month strip frame: rectangle (0, 3, 381, 22).
        QCOMPARE(at(out.monthStrip, 10, 3), Black);
        QCOMPARE(at(out.monthStrip, 10, 2), InfoBk);
        QCOMPARE(at(out.monthStrip, 0, 10), Black);
        QCOMPARE(at(out.monthStrip, 380, 10), Black);
        QCOMPARE(at(out.monthStrip, 381, 10), InfoBk);
        QCOMPARE(at(out.monthStrip, 10, 20), InfoBk);
        // Weekday names at (x + 14, 0) in the 6-point face, Sundays (10 and 17 March) red.
        const QFont small = weekdayFace(input.font);
        // If DejaVu Sans is not there the test fails here, rather than comparing cells of another
        // face.
        QCOMPARE(QFontInfo(small).family(), QStringLiteral("DejaVu Sans"));
        // The names start on Wednesday because 6 March 2024, at the left edge, is one.
        const QStringList names{"ср", "чт", "пт", "сб", "вс", "пн", "вт"};
        for (int i = 0; i <= 14; ++i) {
            const QString& name = names[i % 7];
            // Sundays (i = 4 and 11, the 10th and 17th) are written in red, every other day in
            // black.
            const QRgb colour = name == QStringLiteral("вс") ? Red : Black;
            QVERIFY2(showsAt(out.strip, textCell(small, name, colour), i * 27 + 14, 0),
                     qPrintable(name));
        }
        QVERIFY(countColour(out.strip, QRect(4 * 27 + 14, 0, 13, 10), Red) > 0);
        // Smoothed, not aliased: the names' edges are in-between shades.
        const QRect wednesday(14, 0, 13, 10);
        QVERIFY(countColour(out.strip, wednesday, Black) +
                    countColour(out.strip, wednesday, InfoBk) <
                wednesday.width() * wednesday.height());
        // Saturday, i = 3, has no red at all.
        QCOMPARE(countColour(out.strip, QRect(3 * 27 + 14, 0, 13, 10), Red), 0);
        // Strip bitmap: rectangle (0, -1, 381, 16), white below it.
        QCOMPARE(at(out.strip, 0, 5), Black);
        QCOMPARE(at(out.strip, 380, 5), Black);
        QCOMPARE(at(out.strip, 381, 5), White);
        QCOMPARE(at(out.strip, 200, 15), Black);
        QCOMPARE(at(out.strip, 200, 14), InfoBk);
        QCOMPARE(at(out.strip, 200, 16), White);
        QCOMPARE(at(out.strip, 200, 20), White);
        // Shown strip: bitmap rows 0 ... 17 kept, the last widget row untouched.
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 382; ++x)
                QCOMPARE(at(out.stripShown, x, y), at(out.strip, x, y));
        QCOMPARE(countColour(out.stripShown, QRect(0, 18, 382, 1), InfoBk), 382);
    }

    void gallery()
    {
        const ChartOutput out = renderChart(designInput());
        savePicture(out.chart, QStringLiteral("chart-design.png"));
        savePicture(out.strip, QStringLiteral("chart-strip.png"));
        savePicture(out.stripShown, QStringLiteral("chart-strip-shown.png"));
        savePicture(out.monthStrip, QStringLiteral("chart-month-strip.png"));
        // 1000 pixels with three days each side gives days wider than 55, so this picture shows
        // the thick curves.
        ChartInput wide = designInput();
        wide.chartSize = QSize(1000, 300);
        wide.stripSize = QSize(1000, 19);
        wide.monthStripSize = QSize(1000, 21);
        wide.daysEachSide = 3;
        wide.current = dateValue(QDate(2024, 3, 2), CurrentTime);
        const ChartOutput big = renderChart(wide);
        savePicture(big.chart, QStringLiteral("chart-wide.png"));
        savePicture(big.stripShown, QStringLiteral("chart-wide-strip.png"));
        savePicture(big.monthStrip, QStringLiteral("chart-wide-month-strip.png"));
    }

    // One renderer keeps the label pictures of every font and locale it meets:
    // taking turns between them, and meeting more than it keeps, draws what a
    // new renderer draws.
    void rendererReusedDrawsAsNew()
    {
        // Ten inputs with ten pixel sizes, alternating German and Russian, and a current day 9
        // days later each, so the label pictures differ.
        std::vector<ChartInput> inputs;
        for (int n = 0; n < 10; ++n) {
            ChartInput input = designInput();
            // Adding n × 9 moves the current day on by whole days.
            input.current += n * 9;
            input.font.setPixelSize(9 + n);
            if (n % 2 == 1)
                input.locale = QLocale(QLocale::German, QLocale::Germany);
            inputs.push_back(input);
        }
        ChartRenderer renderer;
        // Two rounds make the renderer meet each font and locale again after the others, as well
        // as more of them than it keeps.
        for (int round = 0; round < 2; ++round) {
            for (const ChartInput& input : inputs) {
                const ChartOutput reused = renderer.render(input);
                const ChartOutput fresh = renderChart(input);
                QCOMPARE(reused.chart, fresh.chart);
                QCOMPARE(reused.strip, fresh.strip);
                QCOMPARE(reused.monthStrip, fresh.monthStrip);
            }
        }
    }

    // Which labels a day width allows.
    void labelsByDayWidth_data()
    {
        QTest::addColumn<int>("daysEachSide");
        QTest::addColumn<int>("dayWidth");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("weekdays");
        // The expected widths: 382 / 60 ≈ 6.4 gives 6, 382 / 24 ≈ 15.9 gives 16, 382 / 22 ≈ 17.4
        // gives 17.
        QTest::newRow("30 days: 6 px") << 30 << 6 << false << false;
        QTest::newRow("12 days: 16 px") << 12 << 16 << true << false;
        QTest::newRow("11 days: 17 px") << 11 << 17 << true << true;
        QTest::newRow("7 days: 27 px") << 7 << 27 << true << true;
    }
    void labelsByDayWidth()
    {
        QFETCH(int, daysEachSide);
        QFETCH(int, dayWidth);
        QFETCH(bool, numbers);
        QFETCH(bool, weekdays);
        ChartInput input = designInput();
        input.daysEachSide = daysEachSide;
        const ChartOutput out = renderBare(input);
        QCOMPARE(out.dayWidth, dayWidth);
        // Text band of the day numbers, without the centre line and the ticks' column.
        int text = 0;
        // Black pixels in the day numbers' band, leaving out the frame columns and the centre line
        // at daysEachSide × dayWidth.
        for (int y = 37; y < 50; ++y)
            for (int x = 1; x < 380; ++x)
                if (x != daysEachSide * dayWidth && at(out.chart, x, y) == Black)
                    ++text;
        QCOMPARE(text > 0, numbers);
        // The strips' names are smoothed: any shade but the background is ink.
        const QRect stripInside(1, 0, 379, 15);
        // The names are smoothed, so any pixel that is not background counts as ink.
        const int marks = stripInside.width() * stripInside.height() -
                          countColour(out.strip, stripInside, InfoBk);
        QCOMPARE(marks > 0, weekdays);
        // Month names on the 1st, 8th, 17th and 23rd whatever the width.
        const QRect monthInside(1, 7, 379, 13);
        // Month names are drawn even at 6-pixel days.
        QVERIFY(countColour(out.monthStrip, monthInside, InfoBk) <
                monthInside.width() * monthInside.height());
    }

    void thickCurves_data()
    {
        QTest::addColumn<int>("daysEachSide");
        QTest::addColumn<bool>("comparison");
        QTest::addColumn<bool>("thick");
        // Days wider than 55 pixels make the line thick: 382 / 4 = 95.5 gives 96 and 382 / 6 ≈
        // 63.7 gives 64, but 382 / 8 = 47.75 gives 48.
        QTest::newRow("2 days") << 2 << false << true;
        QTest::newRow("3 days") << 3 << false << true;
        QTest::newRow("4 days") << 4 << false << false;
        // A compared cycle is never thick, whatever the width.
        QTest::newRow("2 days, comparison") << 2 << true << false;
        QTest::newRow("3 days, comparison") << 3 << true << false;
    }
    void thickCurves()
    {
        QFETCH(int, daysEachSide);
        QFETCH(bool, comparison);
        QFETCH(bool, thick);
        ChartInput input = designInput();
        input.daysEachSide = daysEachSide;
        std::vector<int> cycles{Physical, Emotional, Intellectual, Intuitive};
        if (comparison) {
            // Only the intellectual cycle is compared; the others are flagged so that none of them
            // is drawn.
            input.compareFlags = {CompareOther, CompareOther, CompareFirst, CompareOther};
            // With both births the same, both passes land on the same pixels, so the expected
            // pixels are those of one curve.
            input.secondBirth = input.birth; // one curve, drawn twice
            cycles = {Intellectual};
        }
        const ChartOutput full = renderChart(input);
        const ChartOutput bare = renderBare(input);
        QCOMPARE(full.dayWidth > 55, daysEachSide <= 3);
        verifyCurves(input, full, bare, cycles, thick);
    }

    // pos 18 with two days each side: shift 1536 is past 4W + 1, so the loop
    // ends before the curves reach the right edge.
    void curvesEndBeforeTheRightEdge()
    {
        // The last column a curve reaches is 5 × 382 − 1536 = 374, so columns 375 to 381 stay as
        // the bare picture has them.
        ChartInput input = designInput();
        input.daysEachSide = 2;
        // 24 February to 13 March 2024 is 18 days, less than any period, so every cycle is on day
        // 18.
        input.birth = dateValue(QDate(2024, 2, 24), BirthTime);
        const ChartOutput full = renderChart(input);
        const ChartOutput bare = renderBare(input);
        QCOMPARE(full.dayWidth, 96);
        QCOMPARE(full.dayInCycle, (std::array<int, CycleCount>{18, 18, 18, 18}));
        // (18 − 2) × 96 = 1536.
        QCOMPARE(full.shift[Physical], 1536);
        verifyCurves(input, full, bare, {Physical, Emotional, Intellectual, Intuitive}, true);
        const int lastColumn = 5 * 382 - 1536; // 374
        for (int x = 0; x < 382; ++x) {
            bool changed = false;
            for (int y = 0; y < 123; ++y)
                changed = changed || at(full.chart, x, y) != at(bare.chart, x, y);
            // Every column up to 374 has at least one changed pixel and none after it.
            QVERIFY2(changed == (x <= lastColumn), qPrintable(QString::number(x)));
        }
    }

    // Birth five days after the current date: the curves start 5 days and one
    // pixel right of the left edge.
    void birthAfterCurrentDate()
    {
        // Birth five days after the current date: days lived and every day in cycle are −5.
        ChartInput input = designInput();
        input.birth = input.current + 5;
        const ChartOutput full = renderChart(input);
        const ChartOutput bare = renderBare(input);
        QCOMPARE(full.daysLived, -5);
        QCOMPARE(full.dayInCycle, (std::array<int, CycleCount>{-5, -5, -5, -5}));
        // (−5 − 7) × 27 = −324.
        QCOMPARE(full.shift[Physical], -324);
        verifyCurves(input, full, bare, {Physical, Emotional, Intellectual, Intuitive}, false);
        for (int x = 0; x < 382; ++x) {
            bool changed = false;
            for (int y = 0; y < 123; ++y)
                changed = changed || at(full.chart, x, y) != at(bare.chart, x, y);
            // The loop starts at j = 1 − 189 = −188, which lands at x = −188 + 324 = 136 = 5 × 27
            // + 1, so the columns before it stay unchanged.
            QCOMPARE(changed, x >= 5 * 27 + 1);
        }
    }

    // 1 March 2024 five days right of the left edge: February from 10 pixels
    // and one day before it, then "| март" from its tick, covering February.
    void firstOfMonthInBand()
    {
        ChartInput input = designInput();
        // With 3 March at the centre the left edge is 25 February, and 1 March is five days to the
        // right, at x = 135.
        input.current = dateValue(QDate(2024, 3, 3), CurrentTime);
        const ChartOutput out = renderChart(input);
        const int x = 5 * 27;
        const QImage february = textCell(input.font, QStringLiteral("февраль"), Black);
        const QImage march = textCell(input.font, QStringLiteral("| март"), Black);
        // February's name starts 37 pixels left of March's tick and is wider than that, so the two
        // overlap.
        QVERIFY(x - 27 - 10 + february.width() > x); // they do overlap
        QVERIFY(showsAt(out.monthStrip, march, x, 7));
        // Only February's first 37 columns stay visible, the rest lies under "| март".
        QVERIFY(showsAt(out.monthStrip, february.copy(0, 0, 37, february.height()), x - 37, 7));
        // The 8th: "март" at its tick.
        QVERIFY(showsAt(out.monthStrip, textCell(input.font, QStringLiteral("март"), Black),
                        12 * 27, 7));
    }

    void monthNameCutToTwelve()
    {
        // "| " and a long month name are cut to 12 characters together.
        ChartInput input = designInput();
        input.locale = QLocale(QLocale::Greek, QLocale::Greece);
        // 1 September is again five days right of the left edge.
        input.current = dateValue(QDate(2024, 9, 3), CurrentTime);
        const ChartOutput out = renderChart(input);
        // Twelve characters, the prefix "| " included, are all that stays of the Greek name.
        const QString text = (QStringLiteral("| ") + input.locale.standaloneMonthName(9)).left(12);
        QCOMPARE(text.size(), 12);
        QVERIFY(showsAt(out.monthStrip, textCell(input.font, text, Black), 5 * 27, 7));
    }

    void intuitiveOff()
    {
        ChartInput input = designInput();
        input.intuitive = false;
        const ChartOutput out = renderChart(input);
        // With the intuitive cycle off no magenta pixel is drawn, yet its numbers are still worked
        // out.
        QCOMPARE(countColour(out.chart, Magenta), 0);
        const CycleDays days = cycleDays(input.birth, input.current, input.periods);
        QCOMPARE(out.dayInCycle[Intuitive], days.day[Intuitive]);
        QCOMPARE(out.shift[Intuitive], (days.day[Intuitive] - 7) * 27);
        input.intuitive = true;
        QVERIFY(countColour(renderChart(input).chart, Magenta) > 0);
    }

    void comparisonOfOneCycle()
    {
        ChartInput input = designInput();
        // CompareFirst on the emotional cycle alone; the others are flagged so that none of them
        // is drawn.
        input.compareFlags = {CompareOther, CompareFirst, CompareOther, CompareOther};
        const ChartOutput out = renderChart(input);
        QVERIFY(out.drawn);
        // The flag the caller set comes back as CompareSecond, once both persons are drawn.
        QCOMPARE(out.compareFlags, (std::array<int, CycleCount>{CompareOther, CompareSecond,
                                                                CompareOther, CompareOther}));
        QVERIFY(out.compareCharts[Physical].isNull());
        QVERIFY(!out.compareCharts[Emotional].isNull());
        QVERIFY(out.compareCharts[Intellectual].isNull());
        QVERIFY(out.compareCharts[Intuitive].isNull());
        // A comparison draws into its own picture and leaves the window's strip null.
        QVERIFY(out.stripShown.isNull()); // the main window's strip is left alone
        // The published numbers are the second person's.
        const CycleDays second = cycleDays(input.secondBirth, input.current, input.periods);
        QCOMPARE(out.daysLived, second.lived);
        QCOMPARE(out.dayInCycle, second.day);

        const QImage& chart = out.compareCharts[Emotional];
        // Only the compared cycle's curves are in that picture, so no other curve colour appears.
        QCOMPARE(countColour(chart, Blue), 0);
        QCOMPARE(countColour(chart, Magenta), 0);
        // Red only in the dashes (one of their pixels lies under the centre tick).
        QCOMPARE(countColour(chart, Red), 11 * 5 - 1);
        // Both persons' curves in green; the second is drawn last and is whole.
        ChartOutput firstNumbers = out;
        const CycleDays first = cycleDays(input.birth, input.current, input.periods);
        firstNumbers.dayInCycle = first.day;
        QVERIFY(first.day[Emotional] != second.day[Emotional]);
        const Curves secondCurve(input, out);
        const Curves firstCurve(input, firstNumbers);
        int firstShown = 0;
        for (int x = 0; x < 382; ++x) {
            // The second person's curve is drawn last, so it shows at every column.
            QCOMPARE(at(chart, x, secondCurve.y(Emotional, x).value()), Green);
            firstShown += at(chart, x, firstCurve.y(Emotional, x).value()) == Green;
        }
        // More than 343 of the 382 columns must still show the first person's curve where the
        // second pass's ticks and labels do not cover it.
        QVERIFY(firstShown > 382 * 9 / 10); // ticks and labels of the second pass cover a few
    }

    // No person selected: the band of days alone, with both strips as usual.
    void bandWithoutCurves()
    {
        ChartInput input = designInput();
        input.curves = false;
        const ChartOutput out = renderChart(input);
        const ChartOutput normal = renderChart(designInput());
        QVERIFY(out.drawn);
        // With curves off the chart equals the bare picture, while the strips stay as usual.
        QCOMPARE(out.chart, renderBare(designInput()).chart);
        QVERIFY(!out.stripShown.isNull());
        QCOMPARE(out.stripShown, normal.stripShown);
        QCOMPARE(out.monthStrip, normal.monthStrip);
        QCOMPARE(out.dayWidth, 27);
    }

    // A cycle flagged 2 by the caller is drawn once, for the second person.
    void comparisonSecondOnly()
    {
        ChartInput input = designInput();
        // A cycle the caller flags CompareSecond keeps that flag and is drawn once, for the second
        // person.
        input.compareFlags = {CompareSecond, CompareOther, CompareOther, CompareOther};
        const ChartOutput out = renderChart(input);
        QCOMPARE(out.compareFlags, input.compareFlags);
        // The day numbers come from the second birth.
        QCOMPARE(out.dayInCycle, cycleDays(input.secondBirth, input.current, input.periods).day);
        QVERIFY(!out.compareCharts[Physical].isNull());
    }

    // The fast curve loop against the plain one, pixel for pixel.
    void curvesMatchPlainLoop_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("daysEachSide");
        QTest::addColumn<int>("birthOffset");
        QTest::addColumn<int>("mode"); // 0 normal, 1 intuitive off, 2..5 comparison of a cycle
        QTest::addColumn<bool>("precise");
        // Five sizes, five day counts, six modes and two births: 300 rows, since each width is
        // larger than each day count.
        const QList<QSize> sizes{{382, 123}, {300, 97}, {1000, 300}, {1920, 1000}, {61, 40}};
        const QList<int> days{2, 3, 7, 12, 30};
        for (const QSize& size : sizes) {
            for (int d : days) {
                if (size.width() <= d)
                    continue;
                for (int mode = 0; mode < 6; ++mode) {
                    // A birth long past, and one four days ahead of the current day that gives
                    // negative days in cycle.
                    for (int birthOffset : {-9000, 4}) {
                        QTest::addRow("%dx%d, %d days, mode %d, birth %+d", size.width(),
                                      size.height(), d, mode, birthOffset)
                            << size << d << birthOffset << mode << (mode % 2 == 0);
                    }
                }
            }
        }
    }
    void curvesMatchPlainLoop()
    {
        QFETCH(QSize, size);
        QFETCH(int, daysEachSide);
        QFETCH(int, birthOffset);
        QFETCH(int, mode);
        QFETCH(bool, precise);
        ChartInput input = designInput();
        input.chartSize = size;
        input.daysEachSide = daysEachSide;
        // Sizes and modes mix with both period sets through the precise column.
        input.periods = periods(precise ? PeriodSet::Precise : PeriodSet::Standard);
        input.birth = input.current + birthOffset;
        // The second birth one day later, so the two passes of a comparison draw different curves.
        input.secondBirth = input.birth + 1;
        input.intuitive = mode != 1;
        if (mode >= 2) {
            input.compareFlags.fill(CompareOther);
            // Modes 2 to 5 flag cycle mode − 2 as CompareFirst and the others CompareOther.
            input.compareFlags[static_cast<std::size_t>(mode - 2)] = CompareFirst;
        }
        const ChartOutput fast = renderChart(input);
        // The same renderer with the plain loop as its curve callback; the chart and every
        // comparison picture must match pixel for pixel.
        const ChartOutput plain = ChartRenderer().render(input, &referenceCurves);
        QVERIFY(fast.drawn);
        QCOMPARE(fast.chart, plain.chart);
        for (std::size_t i = 0; i < CycleCount; ++i)
            QCOMPARE(fast.compareCharts[i], plain.compareCharts[i]);
        if (birthOffset > 0)
            QVERIFY(fast.dayInCycle[Physical] < 0);
    }

    // The curve rows without libm's sine for most columns, against the formula,
    // over amplitudes and steps far beyond the window's, the rare values near a
    // half (which need libm's sine) and angles past the fast range included.
    void curveRowsMatchFormula()
    {
        // A fixed seed, so a failing case comes back on every run.
        QRandomGenerator random(20240313);
        std::array<int, chart::CurveRow::MaxCount> rows;
        int checked = 0;
        for (int round = 0; round < 1500; ++round) {
            // bounded's upper end is exclusive: amplitudes from −1 to 1199, zero and a negative
            // one included.
            const int amplitude = random.bounded(-1, 1200);
            const int dayWidth = random.bounded(1, 2000);
            const double period = 23 + random.generateDouble() * 15;
            // Every hundredth round takes a step of 50 plus the round number, which sends the
            // angles far beyond the window's; the others use a window-style step for a random
            // width and period.
            const double step = round % 100 == 0 ? 50.0 + round : 6.28 / (dayWidth * period);
            // First indices from −6000 to 19999, so rows left of the loop's start are covered as
            // well.
            const std::int64_t first = random.bounded(-6000, 20000);
            // Counts from 1 to MaxCount, so every run fits the buffer.
            const int count = random.bounded(1, chart::CurveRow::MaxCount + 1);
            chart::CurveRow(amplitude, step).rows(first, count, rows.data());
            for (int n = 0; n < count; ++n) {
                const double angle = static_cast<double>(first + n) * step;
                // The same formula and rounding the renderer uses, with libm's sine; every row
                // must match exactly.
                const auto expected = roundHalfEven((1 - std::sin(angle)) * amplitude + 3);
                QCOMPARE(rows[static_cast<std::size_t>(n)], expected);
            }
            checked += count;
        }
        // Makes sure the random counts really added up to many rows checked.
        QVERIFY(checked > 150000);
    }

    // Sizes at which the loops could not end: nothing is drawn, the numbers are.
    void degenerateSizes_data()
    {
        QTest::addColumn<QSize>("chart");
        QTest::addColumn<QSize>("strip");
        QTest::addColumn<QSize>("monthStrip");
        QTest::addColumn<int>("daysEachSide");
        QTest::addColumn<int>("dayWidth");
        const QSize strip(382, 19);
        const QSize month(382, 21);
        // 7 / 14 = 0.5 rounds to 0: with no width per day there is nothing to draw.
        QTest::newRow("W = DaysEachSide") << QSize(7, 123) << strip << month << 7 << 0;
        QTest::newRow("W < DaysEachSide") << QSize(3, 123) << strip << month << 7 << 0;
        QTest::newRow("W = 30, 30 days") << QSize(30, 123) << strip << month << 30 << 0;
        // Heights of 5 and 0 keep the 27-pixel days, but the chart is not drawn.
        QTest::newRow("H = 5") << QSize(382, 5) << strip << month << 7 << 27;
        QTest::newRow("H = 0") << QSize(382, 0) << strip << month << 7 << 27;
        QTest::newRow("empty chart") << QSize(0, 0) << strip << month << 7 << 0;
        QTest::newRow("negative chart") << QSize(-5, -5) << strip << month << 7 << 0;
        // An empty strip or month strip alone also stops all drawing while the day width stays 27.
        QTest::newRow("empty strip") << QSize(382, 123) << QSize(382, 0) << month << 7 << 27;
        QTest::newRow("empty month strip") << QSize(382, 123) << strip << QSize(0, 21) << 7 << 27;
        // Zero or negative days each side give a day width of 0.
        QTest::newRow("no days each side") << QSize(382, 123) << strip << month << 0 << 0;
        QTest::newRow("negative days each side") << QSize(382, 123) << strip << month << -3 << 0;
    }
    void degenerateSizes()
    {
        QFETCH(QSize, chart);
        QFETCH(QSize, strip);
        QFETCH(QSize, monthStrip);
        QFETCH(int, daysEachSide);
        QFETCH(int, dayWidth);
        // Each size is tried plain and with a comparison, which must also fail to draw.
        for (bool comparison : {false, true}) {
            ChartInput input = designInput();
            input.chartSize = chart;
            input.stripSize = strip;
            input.monthStripSize = monthStrip;
            input.daysEachSide = daysEachSide;
            if (comparison)
                input.compareFlags = {CompareFirst, CompareOther, CompareOther, CompareOther};
            const ChartOutput out = renderChart(input);
            QVERIFY(!out.drawn);
            QCOMPARE(out.dayWidth, dayWidth);
            // The numbers are filled in even when nothing is drawn; with a comparison they are the
            // second person's.
            const CycleDays days = cycleDays(comparison ? input.secondBirth : input.birth,
                                             input.current, input.periods);
            QCOMPARE(out.daysLived, days.lived);
            QCOMPARE(out.dayInCycle, days.day);
            for (std::size_t i = 0; i < CycleCount; ++i) {
                QCOMPARE(out.shift[i], (days.day[i] - daysEachSide) * dayWidth);
                QVERIFY(out.compareCharts[i].isNull());
            }
            // CompareFirst still comes back as CompareSecond, while the plain run reports no
            // comparison at all.
            QCOMPARE(out.compareFlags[Physical], comparison ? CompareSecond : CompareNone);
            // Blank pictures where the size allows one.
            QCOMPARE(out.chart.isNull(), chart.isEmpty());
            if (!out.chart.isNull())
                QCOMPARE(countColour(out.chart, White), chart.width() * chart.height());
            // The month strip is null exactly when its own size is empty.
            QCOMPARE(out.monthStrip.isNull(), monthStrip.isEmpty());
        }
    }
};

KV_TEST(TestChartRenderer)
#include "tst_chartrenderer.moc"
