// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "print/monthgrid.h"
#include "print/printhost.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <limits>
#include <optional>
#include <vector>

class QPainter;

namespace kv {

// Drawing of the month page's parts, one function per picture element. The
// page keeps the classic canvas rules: pixel coordinates, text placed by its
// top left corner and drawn opaque on the brush colour, rectangles and
// ellipses that end just inside their right and bottom coordinates.
//
// Coordinates are the page's 553 x 757 pixels whatever the painter draws on.
// Where the painter maps them one to one onto device pixels the classic pixel
// rules hold exactly; on a finer device (a HiDPI screen, a printer, a PDF
// file) the same geometry is drawn at the device's resolution: lines and
// text as such, the chart band rendered again and the faces taken from their
// sharper pictures, each no finer than maxImageScale device pixels a pixel.

inline constexpr qreal AnyImageScale = std::numeric_limits<qreal>::infinity();

inline const QColor PageRed{255, 0, 0};
inline const QColor PageGreen{0, 128, 0};
inline const QColor PageBlue{0, 0, 255};
inline const QColor PageAzure{0, 128, 255};

// "MS Sans Serif" at a point size, as 96 pixels per inch give it.
QFont pageFont(int points);

// Text with its top left corner at topLeft, its box filled with back first.
void drawOpaqueText(QPainter& painter, QPoint topLeft, const QString& text, const QColor& colour,
                    const QColor& back);

// White page with a one-pixel black frame along its edges.
void clearPage(QPainter& painter, QSize page);

// The day number, 12 pt, red on Saturdays and Sundays.
void drawDayNumber(QPainter& painter, const GridCell& cell);
// The physical, emotional and intellectual faces of a day, each 32 x 32.
void drawCellFaces(QPainter& painter, QPoint anchor, const PrintHost::Faces& faces,
                   qreal maxImageScale = AnyImageScale);
// One name of the weekday header, 14 pt, red for Saturday and Sunday. The
// header is drawn again at every Monday, one pixel to the right of the first;
// `earlierX` is where this name was drawn before, if it was.
void drawWeekdayName(QPainter& painter, int x, QDate date, const QLocale& locale,
                     std::optional<int> earlierX = std::nullopt);

// The band of one render: its chart stretched into the chart's rectangle and,
// below it, the weekday strip's frame with the day names drawn at the page's
// own scale, so that they stay legible where the strip is shrunk.
QRect bandChartRect(QSize page);
QRect bandStripRect(QSize page);
void drawBand(QPainter& painter, QSize page, const PrintHost::Band& band,
              qreal maxImageScale = AnyImageScale);
// The font of the strip's day names on the page.
QFont stripNameFont();

// Left edge of a text centred on the page: both halves rounded to even.
int centredLeft(int pageWidth, int textWidth);
// The title (blue) and the month line (red), 14 pt, centred.
void drawTitles(QPainter& painter, QSize page, const QString& title, const QString& monthLine);
// The month line: the caption «Месяц» and the month's name; a translation may
// give the month's name and the year instead ("December 2026").
QString monthLine(const QString& caption, const QString& monthName, int year);
// The names on the legend: physical, emotional, intellectual.
std::array<QString, 3> legendNames();
// The bounding corners of legend oval i (0 physical, 1 emotional, 2 intellectual).
QRect legendOval(int i, QSize page);
// The font of name i: 14 pt, or as large as keeps the name inside its oval.
QFont legendFont(int i, QSize page);
// Where the letters of name i lie (their line's full height), hinted or not.
QRectF legendNameBox(int i, QSize page);
// Whether a box lies inside the ellipse of an oval's bounding corners.
bool fitsOval(const QRectF& box, const QRect& oval);
// The three overlapping cycle ellipses, then their names over them.
void drawLegend(QPainter& painter, QSize page);
// The credit line that printing adds: 6 pt black on white near the foot.
void drawCreditLine(QPainter& painter, QSize page);

// What the page shows, kept apart from any picture of it so that it can be
// drawn again at another resolution. A page known only as a picture (a
// stand-in, or before its first composition) is that picture stretched.
struct PageContent {
    struct Cell {
        GridCell cell;
        PrintHost::Faces faces;
    };
    struct Header {
        int day = 0; // drawn after this day's cell
        int x = 0;
        QDate monday;
    };

    PageContent() = default;
    // Implicit: a page given only as a picture prints as that picture.
    PageContent(const QImage& picture) : picture(picture) {}

    QImage picture;
    bool cleared = false; // the white page with its frame
    std::vector<Cell> cells;
    std::vector<Header> headers;
    QLocale locale;
    std::optional<PrintHost::Band> band;
    bool titles = false;
    QString title;
    QString monthLine;
    bool legend = false;
    bool creditLine = false; // printing has added it (once or more: the same)
};

// The whole page in page coordinates, in the order the composition draws it.
void drawPage(QPainter& painter, const PageContent& content, qreal maxImageScale = AnyImageScale);
// The page as a picture of 553 x 757 pixels at a device pixel ratio.
QImage pageImage(qreal ratio);
QImage renderPage(const PageContent& content, qreal ratio);

// Printing and the paper-size view.

// The part of a printer page that the month page fills: margins of an eighth
// of the width left and right, an eighth of the height at the top and a sixth
// at the bottom, halves rounded to even.
QRect printTarget(QSize printerPage);
// The paper-size view of a printer page of the given millimetres on a screen
// of the given pixels per inch, halved with divisor 2.
QSize paperViewSize(QSize millimetres, double screenDpi, int divisor);
// The whole page stretched into target: shared by the paper-size view and the printer.
void drawPageOnto(QPainter& painter, const QRect& target, const QImage& page);
// The paper-size view of a given logical size at a device pixel ratio: above
// ratio 1 a composed page is drawn again at the device's pixels, else the
// picture is stretched as before.
QImage paperView(const QImage& page, const PageContent& content, QSize size, qreal ratio);

} // namespace kv
