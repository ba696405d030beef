// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/printing.h"

#include "core/datevalue.h"
#include "print/monthpage.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>

namespace kv {

QString monthListName(int month, const QLocale& locale)
{
    QString name = locale.standaloneMonthName(month, QLocale::LongFormat);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString suggestedPdfPath(int year, int month, const QLocale& locale)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(
        QStringLiteral("%1-%2.pdf").arg(monthListName(month, locale)).arg(year));
}

void preparePdfPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setFullPage(false);
}

static QSize wholeMillimetres(QSizeF size)
{
    return QSize(static_cast<int>(roundHalfEven(size.width())),
                 static_cast<int>(roundHalfEven(size.height())));
}

QSize printableMillimetres(const QPrinter& printer)
{
    return wholeMillimetres(printer.pageLayout().paintRect(QPageLayout::Millimeter).size());
}

QSize pdfSheetMillimetres()
{
    return wholeMillimetres(QPageSize(QPageSize::A4).size(QPageSize::Millimeter));
}

QSize pageMillimetres(const QString& printerName)
{
    if (printerName.isEmpty())
        return pdfSheetMillimetres();
    const QPrinter printer(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    return printer.isValid() ? printableMillimetres(printer) : pdfSheetMillimetres();
}

bool printMonthPage(QPrinter& printer, const PageContent& page)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Into a PDF the pictures go without JPEG's smudges around their thin lines.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QRect target = printTarget(QSize(printer.width(), printer.height()));
    if (!page.cleared && page.picture.isNull()) {
        // Nothing composed yet: a white sheet.
    } else if (!page.cleared && !page.creditLine) {
        drawPageOnto(painter, target, page.picture);
    } else {
        painter.translate(target.topLeft());
        painter.scale(static_cast<qreal>(target.width()) / PageWidth,
                      static_cast<qreal>(target.height()) / PageHeight);
        const qreal perInch = printer.resolution() > 0 ? printer.resolution() : PrintImageDpi;
        const qreal scale = static_cast<qreal>(target.width()) / PageWidth;
        drawPage(painter, page, scale * std::min<qreal>(1.0, PrintImageDpi / perInch));
    }
    return painter.end();
}

} // namespace kv
