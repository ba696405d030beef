// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/printsystem.h"

#include "print/printing.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <memory>

namespace kv {

namespace {

// A destination of the CUPS server as libcups describes it, freed with it.
class CupsDestination {
public:
    explicit CupsDestination(const QString& name)
        : m_dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr))
    {
    }
    ~CupsDestination()
    {
        if (m_dest)
            cupsFreeDests(1, m_dest);
    }
    CupsDestination(const CupsDestination&) = delete;
    CupsDestination& operator=(const CupsDestination&) = delete;

    bool exists() const { return m_dest != nullptr; }
    QString option(const char* name) const
    {
        if (!m_dest)
            return QString();
        return QString::fromUtf8(cupsGetOption(name, m_dest->num_options, m_dest->options));
    }
    bool acceptsJobs() const
    {
        return option("printer-is-accepting-jobs") != QLatin1String("false");
    }
    // IPP's printer-state 5: jobs wait in the queue until the printer is enabled.
    bool stopped() const { return option("printer-state") == QLatin1String("5"); }
    QString reason() const { return option("printer-state-message").trimmed(); }

private:
    cups_dest_t* m_dest;
};

// The words of the print server's answers in the language installed.
QString words(const char* source)
{
    return QCoreApplication::translate("PrintSystem", source);
}

QString withReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral("\n(%1)").arg(reason);
}

} // namespace

QString chosenPrinterName(const QStringList& printers, const QString& defaultPrinter, int index)
{
    if (index >= 0 && index < printers.size())
        return printers.at(index);
    if (index != -1)
        return QString();
    if (!defaultPrinter.isEmpty())
        return defaultPrinter;
    return printers.isEmpty() ? QString() : printers.constFirst();
}

QString sentToPrinterText(const QString& printer)
{
    return words(QT_TRANSLATE_NOOP("PrintSystem", "Страница отправлена на принтер «%1»."))
        .arg(printer);
}

QString printerNotFoundText(const QString& printer)
{
    return words(
               QT_TRANSLATE_NOOP("PrintSystem", "Принтер «%1» не найден. Страница не напечатана."))
        .arg(printer);
}

QString notAcceptingJobsText(const QString& printer, const QString& reason)
{
    return withReason(
        words(QT_TRANSLATE_NOOP("PrintSystem",
                                "Принтер «%1» не принимает задания. Страница не напечатана."))
            .arg(printer),
        reason);
}

QString submitFailedText(const QString& printer, const QString& reason)
{
    return withReason(
        words(
            QT_TRANSLATE_NOOP("PrintSystem", "Сервер печати не принял страницу для принтера «%1»."))
            .arg(printer),
        reason);
}

QString printerStoppedText(const QString& printer, const QString& reason)
{
    return withReason(
        words(QT_TRANSLATE_NOOP(
                  "PrintSystem",
                  "Принтер «%1» остановлен. Страница ждёт в очереди и будет напечатана, "
                  "когда принтер снова включат."))
            .arg(printer),
        reason);
}

QStringList CupsPrintSystem::printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString CupsPrintSystem::defaultPrinter() const
{
    return QPrinterInfo::defaultPrinterName();
}

QSize CupsPrintSystem::pageMillimetres(const QString& printer) const
{
    return kv::pageMillimetres(printer);
}

PrintOutcome CupsPrintSystem::print(const QString& printer, const PageContent& page)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull() || !CupsDestination(printer).exists())
        return {false, printerNotFoundText(printer)};

    // The sheet as the printer takes it, written as a PDF that the server
    // converts for the printer like any other document.
    const QPrinter native(info, QPrinter::HighResolution);
    QTemporaryDir folder;
    if (!folder.isValid())
        return {false, submitFailedText(printer, folder.errorString())};
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    QPrinter sheet(QPrinter::HighResolution);
    sheet.setOutputFormat(QPrinter::PdfFormat);
    sheet.setOutputFileName(path);
    sheet.setPageLayout(native.pageLayout());
    if (!printMonthPage(sheet, page))
        return {false, submitFailedText(printer, QString())};

    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(),
                                   path.toLocal8Bit().constData(), nullptr, 0, nullptr);
    // The queue as it stands after the answer.
    const CupsDestination queue(printer);
    if (job <= 0) {
        if (queue.exists() && !queue.acceptsJobs())
            return {false, notAcceptingJobsText(printer, queue.reason())};
        return {false, submitFailedText(printer, QString::fromUtf8(cupsLastErrorString()))};
    }
    if (queue.stopped())
        return {false, printerStoppedText(printer, queue.reason())};
    return {true, sentToPrinterText(printer)};
}

} // namespace kv
