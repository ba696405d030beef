// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/monthpage.h"

#include "core/appinfo.h"
#include "core/biorhythm.h"
#include "core/datevalue.h"

#include <QFontMetrics>
#include <QPainter>

namespace kv {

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
    painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, page.width() - 1, page.height() - 1);
}

void drawDayNumber(QPainter& painter, const GridCell& cell)
{
    painter.setFont(pageFont(12));
    drawOpaqueText(painter, cell.anchor + QPoint(20, -7), QString::number(cell.day),
                   cell.weekend() ? PageRed : QColor(Qt::black), Qt::white);
}

void drawCellFaces(QPainter& painter, QPoint anchor, const PrintHost::Faces& faces)
{
    static const QPoint offsets[3] = {{0, 8}, {12, 29}, {22, 8}};
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (!faces[i].isNull())
            painter.drawPixmap(anchor + offsets[i], faces[i]);
}

void drawWeekdayName(QPainter& painter, int x, QDate date, const QLocale& locale)
{
    painter.setFont(pageFont(14));
    const bool weekend = date.dayOfWeek() >= 6;
    drawOpaqueText(painter, {x, HeaderTop}, locale.dayName(date.dayOfWeek(), QLocale::ShortFormat),
                   weekend ? PageRed : QColor(Qt::black), Qt::white);
}

QRect bandChartRect(QSize page)
{
    return QRect(QPoint(15, 50), QPoint(page.width() - 10 - 1, 178 - 1));
}

QRect bandStripRect(QSize page)
{
    return QRect(QPoint(15, 179), QPoint(page.width() - 10 - 1, 195 - 1));
}

void drawBand(QPainter& painter, QSize page, const PrintHost::Band& band)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!band.chart.isNull())
        painter.drawImage(bandChartRect(page), band.chart);
    if (!band.strip.isNull())
        painter.drawImage(bandStripRect(page), band.strip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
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

static QString cycleCaption(Cycle cycle)
{
    return cycleCaption(static_cast<int>(cycle));
}

void drawLegend(QPainter& painter, QSize page)
{
    struct Entry {
        QColor colour;
        int x1, y1, x2, y2; // the bounding corners; the outline ends just inside x2, y2
        QPoint text;
        QString name;
    };
    const int h = page.height();
    const Entry entries[] = {
        {PageRed, 15, h - 120, 110, h - 45, {18, h - 97}, cycleCaption(Physical)},
        {PageGreen, 50, h - 90, 148, h - 18, {59, h - 59}, cycleCaption(Emotional).left(7)},
        {PageAzure, 80, h - 120, 175, h - 45, {83, h - 97}, cycleCaption(Intellectual).left(8)},
    };
    painter.setFont(pageFont(14));
    for (const Entry& entry : entries) {
        painter.setPen(Qt::black);
        painter.setBrush(entry.colour);
        // A stroked QRect spans its width plus one pixel.
        painter.drawEllipse(
            QRect(entry.x1, entry.y1, entry.x2 - entry.x1 - 1, entry.y2 - entry.y1 - 1));
        drawOpaqueText(painter, entry.text, entry.name, Qt::white, entry.colour);
    }
    painter.setBrush(Qt::NoBrush);
}

void drawCreditLine(QPainter& painter, QSize page)
{
    painter.setFont(pageFont(6));
    drawOpaqueText(painter, {50, page.height() - 20}, creditLine(), Qt::black, Qt::white);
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

} // namespace kv
