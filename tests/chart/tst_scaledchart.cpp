// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "chart/chartrenderer.h"
#include "core/datevalue.h"
#include "core/palette.h"

#include <QApplication>
#include <QTest>
#include <array>
#include <cmath>
#include <iterator>

using namespace kv;

namespace {

ChartInput input(int daysEachSide, qreal ratio)
{
    ChartInput in;
    in.chartSize = QSize(382, 123);
    in.stripSize = QSize(382, 19);
    in.monthStripSize = QSize(382, 21);
    in.daysEachSide = daysEachSide;
    in.periods = periods(PeriodSet::Standard);
    in.birth = dateValue(QDate(1976, 6, 15), 0.5);
    in.secondBirth = dateValue(QDate(1981, 11, 2), 0.5);
    in.current = dateValue(QDate(2024, 3, 13), 0.5);
    in.intuitive = true;
    in.locale = QLocale(QLocale::Russian, QLocale::Russia);
    in.font = QApplication::font();
    in.devicePixelRatio = ratio;
    return in;
}

QSize deviceSize(QSize logical, qreal ratio)
{
    return QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
}

// The device pixel in the middle of a logical pixel.
QRgb deviceAt(const QImage& image, int x, int y)
{
    const qreal r = image.devicePixelRatio();
    return image.pixel(int((x + 0.5) * r), int((y + 0.5) * r)) | 0xFF000000u;
}

// How near a curve's colour comes to the logical row y in the device column
// through the middle of logical column x: the distance in logical rows.
qreal curveDistance(const QImage& image, int x, int y, QRgb colour)
{
    const qreal r = image.devicePixelRatio();
    const int column = int((x + 0.5) * r);
    qreal best = 1e9;
    for (int row = 0; row < image.height(); ++row) {
        // Antialiased: a pixel counts when it is nearer the curve's colour than
        // the ground's.
        const QColor c = QColor::fromRgb(image.pixel(column, row));
        const auto distance = [&c](const QColor& to) {
            return std::abs(c.red() - to.red()) + std::abs(c.green() - to.green()) +
                   std::abs(c.blue() - to.blue());
        };
        if (distance(QColor::fromRgb(colour)) < distance(clInfoBk))
            best = std::min(best, std::abs((row + 0.5) / r - (y + 0.5)));
    }
    return best;
}

} // namespace

class TestScaledChart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameNumbersAndGeometry_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {2.0, 1.25, 1.5})
            for (const int days : {2, 7, 12, 30})
                QTest::addRow("%d days at %g", days, ratio) << days << ratio;
    }
    void sameNumbersAndGeometry()
    {
        QFETCH(int, days);
        QFETCH(qreal, ratio);
        const ChartOutput one = ChartRenderer().render(input(days, 1.0));
        const ChartOutput scaled = ChartRenderer().render(input(days, ratio));
        QVERIFY(scaled.drawn);
        QCOMPARE(scaled.dayWidth, one.dayWidth);
        QCOMPARE(scaled.daysLived, one.daysLived);
        QCOMPARE(scaled.dayInCycle, one.dayInCycle);
        QCOMPARE(scaled.shift, one.shift);
        for (const auto& [a, b] :
             {std::pair{&one.chart, &scaled.chart}, std::pair{&one.stripShown, &scaled.stripShown},
              std::pair{&one.monthStrip, &scaled.monthStrip},
              std::pair{&one.strip, &scaled.strip}}) {
            QCOMPARE(b->devicePixelRatio(), ratio);
            QCOMPARE(b->size(), deviceSize(a->size(), ratio));
        }
        // Each curve runs where the pixel curve runs, within a row and a half,
        // but where another curve crosses it. A curve that the pixel loop
        // never brings into the picture is absent at both ratios.
        const QRgb colours[] = {qRgb(0xFF, 0, 0), qRgb(0, 0x80, 0), qRgb(0, 0, 0xFF),
                                qRgb(0xFF, 0, 0xFF)};
        int curvesSeen = 0;
        for (const QRgb colour : colours) {
            int checked = 0;
            int near = 0;
            for (int x = 3; x < 378; x += 5) {
                int y = -1;
                for (int row = 0; row < one.chart.height() && y < 0; ++row)
                    if ((one.chart.pixel(x, row) | 0xFF000000u) == colour)
                        y = row;
                if (y < 0)
                    continue;
                ++checked;
                near += curveDistance(scaled.chart, x, y, colour) <= 1.5;
            }
            if (checked == 0)
                continue;
            ++curvesSeen;
            QVERIFY2(near * 10 >= checked * 9,
                     qPrintable(QStringLiteral("%1 of %2").arg(near).arg(checked)));
        }
        QVERIFY(curvesSeen >= 2);
    }

    // The frame, centre line, axis, ticks and dashes where the pixel renderer
    // puts them (the band without curves, which may cross any of them).
    void sameLines_data() { sameNumbersAndGeometry_data(); }
    void sameLines()
    {
        QFETCH(int, days);
        QFETCH(qreal, ratio);
        ChartInput in = input(days, 1.0);
        in.curves = false;
        const ChartOutput one = ChartRenderer().render(in);
        in.devicePixelRatio = ratio;
        const QImage chart = ChartRenderer().render(in).chart;
        for (int y = 0; y < one.chart.height(); ++y)
            for (int x = 0; x < one.chart.width(); ++x) {
                const QRgb expected = one.chart.pixel(x, y) | 0xFF000000u;
                // Day numbers are text: their pixels differ by nature.
                if (expected != qRgb(0, 0, 0) && expected != qRgb(0xFF, 0, 0) &&
                    expected != qRgb(0xFF, 0xFF, 0xFF))
                    continue;
                const bool text = y >= 30 && y < 50 && expected == qRgb(0, 0, 0);
                if (text)
                    continue;
                QVERIFY2(deviceAt(chart, x, y) == expected,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        QCOMPARE(deviceAt(chart, 5, 5), clInfoBk.rgb());
    }

    // Lines are as thick in logical pixels, so at ratio 2 a line is two device
    // pixels wide: a picture blown up would look the same there, but the
    // curve is finer than a 1x step: it takes device rows that a doubled
    // picture cannot have.
    void curvesUseDeviceRows()
    {
        const ChartOutput scaled = ChartRenderer().render(input(7, 2.0));
        const QImage& chart = scaled.chart;
        int oddSteps = 0;
        for (int column = 10; column < chart.width() - 10; ++column) {
            int top = -1;
            for (int row = 0; row < chart.height() && top < 0; ++row) {
                const QColor c = QColor::fromRgb(chart.pixel(column, row));
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    top = row;
            }
            if (top >= 0 && top % 2 == 1)
                ++oddSteps;
        }
        QVERIFY2(oddSteps > 50, qPrintable(QString::number(oddSteps)));
    }

    // A renderer keeps the chart's unchanging parts and its last pictures;
    // stepping through days, with pictures held elsewhere or let go, across a
    // comparison and a new size, it draws what a new renderer draws.
    void reusedRendererDrawsAsNew_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("size");
        for (const qreal ratio : {2.0, 1.5, 1.25})
            for (const int days : {2, 7, 30})
                QTest::addRow("%d days at %g", days, ratio) << days << ratio << QSize(382, 123);
        // The narrowest days that still carry numbers, and wide ones.
        QTest::addRow("twelve pixels a day") << 13 << 2.0 << QSize(312, 90);
        QTest::addRow("wide days") << 2 << 2.0 << QSize(700, 160);
    }
    void reusedRendererDrawsAsNew()
    {
        QFETCH(int, days);
        QFETCH(qreal, ratio);
        QFETCH(QSize, size);
        ChartInput in = input(days, ratio);
        in.chartSize = size;
        in.stripSize.setWidth(size.width());
        in.monthStripSize.setWidth(size.width());
        ChartRenderer kept;
        std::array<ChartOutput, 2> held;
        const int steps[] = {0, 1, 1, -1, 30, 1, -400, 1, 0, 1, 1, 1};
        for (int i = 0; i < int(std::size(steps)); ++i) {
            in.current += steps[i];
            if (i == 5)
                in.intuitive = false;
            if (i == 6) // a comparison chart in between
                in.compareFlags = {CompareOther, CompareFirst, CompareOther, CompareOther};
            else
                in.compareFlags = {};
            if (i == 8) {
                in.chartSize += QSize(10, 4);
                in.stripSize.rwidth() += 10;
                in.monthStripSize.rwidth() += 10;
            }
            const ChartOutput expected = ChartRenderer().render(in);
            const ChartOutput actual = kept.render(in);
            QVERIFY2(actual.chart == expected.chart, qPrintable(QString::number(i)));
            QVERIFY(actual.chart.devicePixelRatio() == ratio);
            QVERIFY(actual.stripShown == expected.stripShown);
            QVERIFY(actual.monthStrip == expected.monthStrip);
            QCOMPARE(actual.dayInCycle, expected.dayInCycle);
            // Every third picture is let go at once, the others held for a while.
            if (i % 3 != 2)
                held[static_cast<std::size_t>(i % 2)] = actual;
        }
    }

    // Each chart says where it differs from the one handed out before it,
    // so a window repaints only there: every differing device pixel lies in
    // that region, and with a week or less each side the region is at most
    // half the picture (steep curves of many days cover more).
    void changedRegionCoversDifferences_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {2.0, 1.5})
            for (const int days : {2, 7, 30})
                QTest::addRow("%d days at %g", days, ratio) << days << ratio;
    }
    void changedRegionCoversDifferences()
    {
        QFETCH(int, days);
        QFETCH(qreal, ratio);
        ChartInput in = input(days, ratio);
        in.chartSize = QSize(960, 400);
        in.stripSize.setWidth(960);
        in.monthStripSize.setWidth(960);
        ChartRenderer renderer;
        ChartOutput shown = renderer.render(in);
        QCOMPARE(shown.chartBefore, 0);
        qint64 changedArea = 0;
        for (const int step : {1, 1, 1, 30, -1}) {
            in.current += step;
            ChartOutput next = renderer.render(in);
            QCOMPARE(next.chartBefore, shown.chart.cacheKey());
            const QRegion changed = next.chartChanged;
            for (int y = 0; y < next.chart.height(); ++y)
                for (int x = 0; x < next.chart.width(); ++x)
                    if (next.chart.pixel(x, y) != shown.chart.pixel(x, y))
                        QVERIFY2(changed.contains(QPoint(int(x / ratio), int(y / ratio))),
                                 qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            for (const QRect& r : changed)
                changedArea += qint64(r.width()) * r.height();
            shown = next;
        }
        if (days <= 7)
            QVERIFY2(changedArea < 5 * 960 * 400 / 2, qPrintable(QString::number(changedArea)));
        // A picture of another size, or one that nobody showed, is new.
        in.chartSize += QSize(10, 0);
        QCOMPARE(renderer.render(in).chartBefore, 0);
    }

    // A picture handed out stays as it was while later ones are drawn.
    void heldPictureStays()
    {
        ChartInput in = input(7, 2.0);
        ChartRenderer renderer;
        const ChartOutput first = renderer.render(in);
        const QImage copy = first.chart.copy();
        for (int i = 0; i < 4; ++i) {
            in.current += 1;
            renderer.render(in);
        }
        QVERIFY(first.chart == copy);
    }

    void comparisonAtRatioTwo()
    {
        ChartInput in = input(7, 2.0);
        in.compareFlags = {CompareOther, CompareFirst, CompareOther, CompareOther};
        const ChartOutput one = [&] {
            ChartInput i = in;
            i.devicePixelRatio = 1.0;
            return ChartRenderer().render(i);
        }();
        const ChartOutput scaled = ChartRenderer().render(in);
        QCOMPARE(scaled.compareFlags, one.compareFlags);
        QCOMPARE(scaled.dayInCycle, one.dayInCycle);
        QVERIFY(scaled.stripShown.isNull());
        QCOMPARE(scaled.compareCharts[Emotional].devicePixelRatio(), 2.0);
        QVERIFY(scaled.compareCharts[Physical].isNull());
    }
};

KV_TEST(TestScaledChart)
#include "tst_scaledchart.moc"
