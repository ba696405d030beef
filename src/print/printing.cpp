#include "print/printing.h"

#include "core/datevalue.h"
#include "print/monthpage.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace kv {

QStringList installedPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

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

QSize printableMillimetres(const QPrinter& printer)
{
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    return QSize(static_cast<int>(roundHalfEven(area.width())),
                 static_cast<int>(roundHalfEven(area.height())));
}

QSize pdfSheetMillimetres()
{
    const QSizeF sheet = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return QSize(static_cast<int>(roundHalfEven(sheet.width())),
                 static_cast<int>(roundHalfEven(sheet.height())));
}

bool printMonthPage(QPrinter& printer, const QImage& page)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    drawPageOnto(painter, printTarget(QSize(printer.width(), printer.height())), page);
    return painter.end();
}

} // namespace kv
