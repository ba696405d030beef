// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/monthpage.h"

#include "chart/labelcells.h"
#include "controls/faces.h"
#include "core/appinfo.h"
#include "core/biorhythm.h"
#include "core/datevalue.h"
#include "core/language.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace kv {

namespace {

// Whether the painter puts page pixels one to one on device pixels.
bool atPagePixels(const QPainter& painter)
{
    return painter.deviceTransform().type() == QTransform::TxNone;
}

// Device pixels per page pixel, across and down, for the pictures on the page.
QSizeF imageScale(const QPainter& painter, qreal maxImageScale)
{
    const QTransform t = painter.deviceTransform();
    return QSizeF(std::min(std::hypot(t.m11(), t.m12()), maxImageScale),
                  std::min(std::hypot(t.m21(), t.m22()), maxImageScale));
}

// A picture's pixels alone, for comparing: one format, no device pixel ratio.
QImage premultiplied(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// The face (1 ... 5) that a picture shows, at either of its screen sizes; 0
// for any other picture.
int faceShown(const QPixmap& pixmap)
{
    static const auto known = [] {
        initResources();
        std::array<QImage, 10> faces;
        for (int face = 1; face <= 5; ++face) {
            const auto i = static_cast<std::size_t>(face - 1);
            faces[2 * i] = premultiplied(QImage(QStringLiteral(":/faces/face%1.png").arg(face)));
            faces[2 * i + 1] =
                premultiplied(QImage(QStringLiteral(":/faces/face%1@2x.png").arg(face)));
        }
        return faces;
    }();
    if (pixmap.width() != 32 && pixmap.width() != 64)
        return 0;
    const QImage image = premultiplied(pixmap.toImage());
    for (std::size_t i = 0; i < known.size(); ++i)
        if (image == known[i])
            return static_cast<int>(i / 2) + 1;
    return 0;
}

// The face's picture drawn for the finest scale at hand: twice or four times
// the screen's 32 pixels. Each is loaded once, so that a PDF file holds it once.
const QImage& sharpFace(int face, qreal scale)
{
    static const auto pictures = [] {
        initResources();
        std::array<QImage, 10> faces;
        for (int f = 1; f <= 5; ++f) {
            const auto i = static_cast<std::size_t>(f - 1);
            faces[2 * i] = QImage(QStringLiteral(":/faces/face%1@2x.png").arg(f));
            faces[2 * i + 1] = QImage(QStringLiteral(":/faces/face%1@4x.png").arg(f));
        }
        return faces;
    }();
    const auto i = static_cast<std::size_t>(face - 1);
    const QImage& four = pictures[2 * i + 1];
    return scale > 2.0 && !four.isNull() ? four : pictures[2 * i];
}

// GDI's fill of x1 ... x2 - 1 by y1 ... y2 - 1 in page pixels.
void fillPixels(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour)
{
    if (x2 > x1 && y2 > y1)
        painter.fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), colour);
}

} // namespace

QFont pageFont(int points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(static_cast<int>(roundHalfEven(points * 96.0 / 72.0)));
    return font;
}

void drawOpaqueText(QPainter& painter, QPoint topLeft, const QString& text, const QColor& colour,
                    const QColor& back)
{
    const QFontMetrics metrics(painter.font());
    painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())),
                     back);
    painter.setPen(colour);
    painter.drawText(topLeft.x(), topLeft.y() + metrics.ascent(), text);
}

void clearPage(QPainter& painter, QSize page)
{
    const int w = page.width();
    const int h = page.height();
    painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
    // The pen's one-pixel outline, as fills so that it keeps inside the page at any scale.
    fillPixels(painter, 0, 0, w, 1, Qt::black);
    fillPixels(painter, 0, h - 1, w, h, Qt::black);
    fillPixels(painter, 0, 0, 1, h, Qt::black);
    fillPixels(painter, w - 1, 0, w, h, Qt::black);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
}

void drawDayNumber(QPainter& painter, const GridCell& cell)
{
    painter.setFont(pageFont(12));
    drawOpaqueText(painter, cell.anchor + QPoint(20, -7), QString::number(cell.day),
                   cell.weekend() ? PageRed : QColor(Qt::black), Qt::white);
}

void drawCellFaces(QPainter& painter, QPoint anchor, const PrintHost::Faces& faces,
                   qreal maxImageScale)
{
    static const QPoint offsets[3] = {{0, 8}, {12, 29}, {22, 8}};
    if (atPagePixels(painter)) {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (!faces[i].isNull())
                painter.drawPixmap(anchor + offsets[i], faces[i]);
        return;
    }
    const QSizeF scale = imageScale(painter, maxImageScale);
    const qreal finest = std::max(scale.width(), scale.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].isNull())
            continue;
        const QRectF target(anchor + offsets[i], QSizeF(32, 32));
        const int face = faceShown(faces[i]);
        if (face > 0)
            painter.drawImage(target, sharpFace(face, finest));
        else
            painter.drawPixmap(target, faces[i], QRectF(faces[i].rect()));
    }
    painter.restore();
}

void drawWeekdayName(QPainter& painter, int x, QDate date, const QLocale& locale,
                     std::optional<int> earlierX)
{
    painter.setFont(pageFont(14));
    const bool weekend = date.dayOfWeek() >= 6;
    const QString name = locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    if (earlierX) {
        // The later name's opaque box leaves the earlier glyphs' edges beside
        // it (and smoothed edges past a box darken with each drawing), faint at
        // page pixels and as strokes at finer ones: the earlier name goes
        // first, so that the header shows once at every scale.
        const QFontMetrics metrics(painter.font());
        const QRect box(*earlierX, HeaderTop, metrics.horizontalAdvance(name), metrics.height());
        const QRect ink = metrics.boundingRect(name)
                              .translated(*earlierX, HeaderTop + metrics.ascent())
                              .adjusted(-1, -1, 1, 1);
        painter.fillRect(box.united(ink), Qt::white);
    }
    drawOpaqueText(painter, {x, HeaderTop}, name, weekend ? PageRed : QColor(Qt::black), Qt::white);
}

QRect bandChartRect(QSize page)
{
    return QRect(QPoint(15, 50), QPoint(page.width() - 10 - 1, 178 - 1));
}

QRect bandStripRect(QSize page)
{
    return QRect(QPoint(15, 179), QPoint(page.width() - 10 - 1, 195 - 1));
}

QFont stripNameFont()
{
    // The chart's own strip face: hinted for the screen, legible at 8 pixels.
    return chart::weekdayFont(pageFont(6));
}

namespace {

// The chart of the band rendered again for the device: at a ratio that covers
// its rectangle's device pixels both ways, then brought to exactly that size.
QImage bandChartFor(const QPainter& painter, QRect target, const PrintHost::Band& band,
                    qreal maxImageScale)
{
    const QSizeF scale = imageScale(painter, maxImageScale);
    const QSize device(
        std::max(1, static_cast<int>(std::lround(target.width() * scale.width()))),
        std::max(1, static_cast<int>(std::lround(target.height() * scale.height()))));
    ChartInput input = band.input;
    const QSize logical = input.chartSize;
    input.devicePixelRatio = std::max(static_cast<qreal>(device.width()) / logical.width(),
                                      static_cast<qreal>(device.height()) / logical.height());
    ChartRenderer renderer;
    QImage chart = renderer.render(input).chart;
    if (chart.isNull())
        return chart;
    chart.setDevicePixelRatio(1.0);
    return chart.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The weekday strip as the window's bitmap frames it, mapped into its page
// rectangle, with the names drawn over it in the page's own pixels.
void drawStrip(QPainter& painter, QRect target, const PrintHost::Band& band)
{
    // The bitmap: the strip's size plus two rows; its frame's right and bottom
    // lines lie two and six pixels inside.
    const QSize source(band.input.stripSize.width(), band.input.stripSize.height() + 2);
    const qreal sx = static_cast<qreal>(target.width()) / source.width();
    const qreal sy = static_cast<qreal>(target.height()) / source.height();
    const int left = target.left();
    const int top = target.top();
    const int right = left + static_cast<int>(roundHalfEven((source.width() - 2) * sx));
    const int bottom = top + static_cast<int>(roundHalfEven((source.height() - 6) * sy));
    painter.fillRect(target, Qt::white);
    fillPixels(painter, left + 1, top, right, bottom, QColor(0xFF, 0xFF, 0xE1)); // clInfoBk
    fillPixels(painter, left, top, left + 1, bottom + 1, Qt::black);
    fillPixels(painter, right, top, right + 1, bottom + 1, Qt::black);
    fillPixels(painter, left, bottom, right + 1, bottom + 1, Qt::black);

    const std::vector<chart::StripName> names = chart::weekdayNames(band.input);
    if (names.empty())
        return;
    QFont font = stripNameFont();
    // Each name is centred under its day; one that is wider than a day is
    // drawn a little narrower rather than running into the next.
    const qreal pitch = names.front().dayWidth * sx;
    qreal widest = 0;
    {
        const QFontMetricsF metrics(font);
        for (const chart::StripName& name : names)
            widest = std::max(widest, metrics.horizontalAdvance(name.text));
    }
    // A PDF file keeps a font's glyphs as they are: there the names are narrowed by the painter.
    const qreal narrowing = widest > pitch - 3 ? (pitch - 3) / widest : 1.0;
    const bool pdf = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    if (narrowing < 1.0 && !pdf)
        font.setStretch(std::max(50, static_cast<int>(100 * narrowing)));
    painter.save();
    painter.setFont(font);
    painter.setClipRect(QRect(QPoint(left + 1, top), QPoint(right - 1, bottom - 1)));
    const QFontMetricsF metrics(font);
    const qreal squeeze = pdf ? narrowing : 1.0;
    for (const chart::StripName& name : names) {
        const qreal centre = left + (name.x + name.dayWidth / 2.0) * sx;
        const qreal x = std::round(centre - squeeze * metrics.horizontalAdvance(name.text) / 2);
        painter.setPen(name.isoDay == 7 ? PageRed : QColor(Qt::black));
        if (squeeze < 1.0) {
            const QTransform before = painter.transform();
            painter.translate(x, top + metrics.ascent());
            painter.scale(squeeze, 1.0);
            painter.drawText(QPointF(0, 0), name.text);
            painter.setTransform(before);
        } else {
            painter.drawText(QPointF(x, top + metrics.ascent()), name.text);
        }
    }
    painter.restore();
}

} // namespace

void drawBand(QPainter& painter, QSize page, const PrintHost::Band& band, qreal maxImageScale)
{
    const bool rendered = !band.input.chartSize.isEmpty() && !band.input.stripSize.isEmpty();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect chartRect = bandChartRect(page);
    if (rendered && !atPagePixels(painter))
        painter.drawImage(QRectF(chartRect), bandChartFor(painter, chartRect, band, maxImageScale));
    else if (!band.chart.isNull())
        painter.drawImage(chartRect, band.chart);
    if (rendered)
        drawStrip(painter, bandStripRect(page), band);
    else if (!band.strip.isNull())
        painter.drawImage(bandStripRect(page), band.strip);
    painter.restore();
}

int centredLeft(int pageWidth, int textWidth)
{
    return static_cast<int>(roundHalfEven(pageWidth / 2.0) - roundHalfEven(textWidth / 2.0));
}

void drawTitles(QPainter& painter, QSize page, const QString& title, const QString& monthLine)
{
    painter.setFont(pageFont(14));
    const QFontMetrics metrics(painter.font());
    drawOpaqueText(painter, {centredLeft(page.width(), metrics.horizontalAdvance(title)), 2}, title,
                   PageBlue, Qt::white);
    drawOpaqueText(painter, {centredLeft(page.width(), metrics.horizontalAdvance(monthLine)), 22},
                   monthLine, PageRed, Qt::white);
}

QString monthLine(const QString& caption, const QString& monthName, int year)
{
    return fillIn(QCoreApplication::translate(
                      "MonthPage", "%1 %2",
                      "the page's month line: %1 the caption «Месяц», %2 the month's name, "
                      "%3 the year; English gives the month and the year"),
                  {caption, monthName, QString::number(year)});
}

std::array<QString, 3> legendNames()
{
    // The captions of Label10 to Label12, the last two cut to 7 and 8 letters
    // ("Эмоцион", "Интелект"); another language words them to fit.
    const QString caption = cycleCaption(static_cast<int>(Physical));
    const QString physical = QCoreApplication::translate(
        "MonthPage", "Физический",
        "the physical cycle on the page's legend: it ends before the intellectual name, 64 "
        "pixels on");
    return {physical == QStringLiteral("Физический") ? caption : physical,
            QCoreApplication::translate("MonthPage", "Эмоцион",
                                        "the emotional cycle on the page's legend, 7 letters"),
            QCoreApplication::translate("MonthPage", "Интелект",
                                        "the intellectual cycle on the page's legend, 8 letters")};
}

namespace {

struct LegendEntry {
    QColor colour;
    QRect oval; // the bounding corners; the outline ends just inside right and bottom
    QPoint text;
};

std::array<LegendEntry, 3> legendEntries(QSize page)
{
    const int h = page.height();
    return {{
        {PageRed, QRect(QPoint(15, h - 120), QPoint(110 - 1, h - 45 - 1)), {18, h - 97}},
        {PageGreen, QRect(QPoint(50, h - 90), QPoint(148 - 1, h - 18 - 1)), {59, h - 59}},
        {PageAzure, QRect(QPoint(80, h - 120), QPoint(175 - 1, h - 45 - 1)), {83, h - 97}},
    }};
}

// Whether a point lies within the ellipse that the outline of oval draws.
bool withinOval(QPointF point, const QRect& oval)
{
    // Centred on the outline's middle; its pixel and the smoothing around it count.
    const qreal a = (oval.width() - 1) / 2.0;
    const qreal b = (oval.height() - 1) / 2.0;
    const qreal dx = (point.x() - (oval.left() + a)) / (a + 1);
    const qreal dy = (point.y() - (oval.top() + b)) / (b + 1);
    return dx * dx + dy * dy <= 1.0;
}

// The width of a name's letters from topLeft, as the screen hints them and as
// a printer or PDF file draws them unhinted: the wider of the two.
QRectF nameBox(const QFont& font, QPoint topLeft, const QString& name)
{
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF hinted(font);
    const QFontMetricsF design(unhinted);
    const QRectF a = hinted.boundingRect(name);
    const QRectF b = design.boundingRect(name);
    const qreal left = std::min(a.left(), b.left());
    const qreal right = std::max(a.right(), b.right());
    return QRectF(topLeft.x() + left, topLeft.y(), right - left, hinted.height());
}

} // namespace

QRectF legendNameBox(int i, QSize page)
{
    const LegendEntry entry = legendEntries(page)[static_cast<std::size_t>(i)];
    return nameBox(legendFont(i, page), entry.text, legendNames()[static_cast<std::size_t>(i)]);
}

QRect legendOval(int i, QSize page)
{
    return legendEntries(page)[static_cast<std::size_t>(i)].oval;
}

bool fitsOval(const QRectF& box, const QRect& oval)
{
    return withinOval(box.topLeft(), oval) && withinOval(box.topRight(), oval) &&
           withinOval(box.bottomLeft(), oval) && withinOval(box.bottomRight(), oval);
}

QFont legendFont(int i, QSize page)
{
    // 14 pt; a name too long for its oval at that size (the Russian
    // "Физический", whose words are fixed) is drawn as large as fits.
    const LegendEntry entry = legendEntries(page)[static_cast<std::size_t>(i)];
    const QString name = legendNames()[static_cast<std::size_t>(i)];
    // The physical name shares its line with the intellectual one, which is
    // drawn after it: it ends where that one begins.
    const int end = i == 0 ? legendEntries(page)[2].text.x() : page.width();
    const auto fits = [&](const QFont& f) {
        const QRectF box = nameBox(f, entry.text, name);
        return fitsOval(box, entry.oval) && box.right() <= end;
    };
    QFont font = pageFont(14);
    while (font.pixelSize() > 8 && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void drawLegend(QPainter& painter, QSize page)
{
    const std::array<LegendEntry, 3> entries = legendEntries(page);
    const std::array<QString, 3> names = legendNames();
    const bool pixels = atPagePixels(painter);
    for (const LegendEntry& entry : entries) {
        painter.setPen(Qt::black);
        painter.setBrush(entry.colour);
        const QRect& r = entry.oval;
        if (pixels) {
            // A stroked QRect spans its width plus one pixel.
            painter.drawEllipse(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
        } else {
            // The same one-pixel outline inside the bounding corners, smooth.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(Qt::black, 1.0));
            painter.drawEllipse(
                QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1));
            painter.restore();
        }
    }
    // The names after all the ovals, so that no later oval hides part of one.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        painter.setFont(legendFont(static_cast<int>(i), page));
        drawOpaqueText(painter, entries[i].text, names[i], Qt::white, entries[i].colour);
    }
    painter.setBrush(Qt::NoBrush);
}

void drawCreditLine(QPainter& painter, QSize page)
{
    painter.setFont(pageFont(6));
    drawOpaqueText(painter, {50, page.height() - 20}, creditLine(), Qt::black, Qt::white);
}

void drawPage(QPainter& painter, const PageContent& content, qreal maxImageScale)
{
    const QSize page(PageWidth, PageHeight);
    if (!content.cleared) {
        // Before its first composition the page is white, or what it was given.
        painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
        if (!content.picture.isNull()) {
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(QRect(QPoint(0, 0), page), content.picture);
            painter.restore();
        }
    } else {
        clearPage(painter, page);
    }
    auto header = content.headers.begin();
    std::optional<int> earlierX;
    for (const PageContent::Cell& cell : content.cells) {
        drawDayNumber(painter, cell.cell);
        drawCellFaces(painter, cell.cell.anchor, cell.faces, maxImageScale);
        for (; header != content.headers.end() && header->day == cell.cell.day; ++header) {
            for (int n = 0; n < 7; ++n)
                drawWeekdayName(
                    painter, header->x + n * HeaderPitch, header->monday.addDays(n), content.locale,
                    earlierX ? std::optional<int>(*earlierX + n * HeaderPitch) : std::nullopt);
            earlierX = header->x;
        }
    }
    if (content.band)
        drawBand(painter, page, *content.band, maxImageScale);
    if (content.titles)
        drawTitles(painter, page, content.title, content.monthLine);
    if (content.legend)
        drawLegend(painter, page);
    // Opaque, the line drawn over itself stays as it was: once is all of them,
    // and a smooth device never darkens it from print to print.
    if (content.creditLine)
        drawCreditLine(painter, page);
}

QImage pageImage(qreal ratio)
{
    QImage image(static_cast<int>(std::ceil(PageWidth * ratio)),
                 static_cast<int>(std::ceil(PageHeight * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QImage renderPage(const PageContent& content, qreal ratio)
{
    QImage image = pageImage(ratio);
    QPainter painter(&image);
    drawPage(painter, content);
    return image;
}

QRect printTarget(QSize printerPage)
{
    const int pw = printerPage.width();
    const int ph = printerPage.height();
    const int left = static_cast<int>(roundHalfEven(pw / 8.0));
    const int top = static_cast<int>(roundHalfEven(ph / 8.0));
    const int right = pw - left;
    const int bottom = ph - static_cast<int>(roundHalfEven(ph / 6.0));
    return QRect(left, top, right - left, bottom - top);
}

QSize paperViewSize(QSize millimetres, double screenDpi, int divisor)
{
    const double perMillimetre = static_cast<double>(roundHalfEven(screenDpi / 2.54 / 10.0));
    return QSize(static_cast<int>(roundHalfEven(millimetres.width() * perMillimetre / divisor)),
                 static_cast<int>(roundHalfEven(millimetres.height() * perMillimetre / divisor)));
}

void drawPageOnto(QPainter& painter, const QRect& target, const QImage& page)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, page);
}

QImage paperView(const QImage& page, const PageContent& content, QSize size, qreal ratio)
{
    const bool again = ratio > 1.0 && content.cleared;
    if (!again)
        ratio = 1.0;
    QImage view(static_cast<int>(std::ceil(size.width() * ratio)),
                static_cast<int>(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
    view.setDevicePixelRatio(ratio);
    view.fill(Qt::white);
    QPainter painter(&view);
    if (!again) {
        drawPageOnto(painter, QRect(QPoint(0, 0), size), page);
        return view;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(static_cast<qreal>(size.width()) / PageWidth,
                  static_cast<qreal>(size.height()) / PageHeight);
    drawPage(painter, content);
    painter.end();
    return view;
}

} // namespace kv
