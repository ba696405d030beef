// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/printing.h"

#include "core/datevalue.h"
#include "print/monthpage.h"
#include "print/printermodule.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <algorithm>

namespace kv {

QString monthListName(int month, const QLocale& locale)
{
    // The standalone form gives the nominative name; an empty name (an invalid month) is returned
    // as it is.
    QString name = locale.standaloneMonthName(month, QLocale::LongFormat);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString suggestedPdfPath(int year, int month, const QLocale& locale)
{
    // The name is "<month>-<year>.pdf", placed in the documents folder when one is known and
    // present, else in the home folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(
        QStringLiteral("%1-%2.pdf").arg(monthListName(month, locale)).arg(year));
}

// The resolution of a printer's high-resolution mode, which the page's
// drawing and its pictures' density follow.
constexpr int PdfDpi = 1200;

void preparePdfWriter(QPdfWriter& writer, const QPageLayout& printerPage)
{
    // At 1200 dots per inch the writer's width and height, which printMonthPage fits the page
    // into, are counted in those dots.
    writer.setResolution(PdfDpi);
    writer.setPageLayout(printerPage);
}

void preparePdfWriter(QPdfWriter& writer)
{
    // A4 portrait with zero margins, so the paint rectangle is the whole sheet.
    preparePdfWriter(writer, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

static QSize wholeMillimetres(QSizeF size)
{
    // Each side is rounded on its own by roundHalfEven and then truncated to int.
    return QSize(static_cast<int>(roundHalfEven(size.width())),
                 static_cast<int>(roundHalfEven(size.height())));
}

QSize printableMillimetres(const QPageLayout& page)
{
    // The paint rectangle is the page less its margins, here taken in millimetres.
    return wholeMillimetres(page.paintRect(QPageLayout::Millimeter).size());
}

QSize pdfSheetMillimetres()
{
    return wholeMillimetres(QPageSize(QPageSize::A4).size(QPageSize::Millimeter));
}

QSize pageMillimetres(const QString& printerName)
{
    // An empty name does not load the module at all; no module, or a printer it does not know,
    // falls back to the A4 sheet.
    PrinterModule* printers = printerName.isEmpty() ? nullptr : printerModule();
    const std::optional<QPageLayout> page =
        printers ? printers->pageLayout(printerName) : std::nullopt;
    return page ? printableMillimetres(*page) : pdfSheetMillimetres();
}

bool printMonthPage(QPdfWriter& printer, const PageContent& page)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Into a PDF the pictures go without JPEG's smudges around their thin lines.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QRect target = printTarget(QSize(printer.width(), printer.height()));
    // Nothing composed and no picture: the painter still opens a page, and end() writes it blank.
    if (!page.cleared && page.picture.isNull()) {
        // Nothing composed yet: a white sheet.
    } else if (!page.cleared && !page.creditLine) {
        drawPageOnto(painter, target, page.picture);
    } else {
        // From here the painter takes page coordinates, 553 x 757, and maps them onto target.
        painter.translate(target.topLeft());
        painter.scale(static_cast<qreal>(target.width()) / PageWidth,
                      static_cast<qreal>(target.height()) / PageHeight);
        // A writer reporting no resolution is treated as printing at PrintImageDpi.
        const qreal perInch = printer.resolution() > 0 ? printer.resolution() : PrintImageDpi;
        const qreal scale = static_cast<qreal>(target.width()) / PageWidth;
        // The image cap in device pixels per page pixel: a target 4000 dots wide at 1200 dpi gives
        // 4000 / 553 ≈ 7.23, times min(1, 600 / 1200) = 0.5, ≈ 3.62, that is pictures at 600 dpi.
        drawPage(painter, page, scale * std::min<qreal>(1.0, PrintImageDpi / perInch));
    }
    // The result of end() is returned, so a file that cannot be finished also reports false.
    return painter.end();
}

} // namespace kv
