// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/printsystem.h"

#include "print/printermodule.h"
#include "print/printing.h"

#include <QCoreApplication>
#include <QImage>
#include <QLibrary>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <memory>

namespace kv {

namespace {

// libcups, opened on the first print job: linked, it would bring GnuTLS,
// Kerberos and Avahi into every start of the program, about 4 MB of memory
// for a window that mostly never prints.
struct Cups {
    // Each pointer has the type of the libcups declaration it is resolved from, and stays null
    // until that symbol is found.
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsPrintFile2) printFile2 = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;

    bool loaded() const
    {
        // All five are used, so a library lacking any one of them counts as not loaded at all.
        return getNamedDest && freeDests && getOption && printFile2 && lastErrorString;
    }
};

const Cups& cups()
{
    // A function-local static: the load is tried once, and a failure stays remembered as the empty
    // set of pointers without being tried again.
    static const Cups library = [] {
        Cups c;
        // The name "cups" with major version 2 is looked up as libcups.so.2; the QLibrary object
        // does not unload the library when it goes out of scope, so the resolved pointers stay
        // valid.
        QLibrary lib(QStringLiteral("cups"), 2);
        if (!lib.load())
            return c;
        c.getNamedDest =
            reinterpret_cast<decltype(c.getNamedDest)>(lib.resolve("cupsGetNamedDest"));
        c.freeDests = reinterpret_cast<decltype(c.freeDests)>(lib.resolve("cupsFreeDests"));
        c.getOption = reinterpret_cast<decltype(c.getOption)>(lib.resolve("cupsGetOption"));
        c.printFile2 = reinterpret_cast<decltype(c.printFile2)>(lib.resolve("cupsPrintFile2"));
        c.lastErrorString =
            reinterpret_cast<decltype(c.lastErrorString)>(lib.resolve("cupsLastErrorString"));
        return c;
    }();
    return library;
}

// A destination of the CUPS server as libcups describes it, freed with it.
class CupsDestination {
public:
    // Null when libcups is missing or the server knows no destination of that name;
    // CUPS_HTTP_DEFAULT uses the default server connection.
    explicit CupsDestination(const QString& name)
        : m_dest(cups().loaded()
                     ? cups().getNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr)
                     : nullptr)
    {
    }
    ~CupsDestination()
    {
        if (m_dest)
            cups().freeDests(1, m_dest);
    }
    // A copy would free the same destination twice.
    CupsDestination(const CupsDestination&) = delete;
    CupsDestination& operator=(const CupsDestination&) = delete;

    bool exists() const { return m_dest != nullptr; }
    QString option(const char* name) const
    {
        if (!m_dest)
            return QString();
        // An option the destination lacks comes back from cupsGetOption as null and reads here as
        // an empty string.
        return QString::fromUtf8(cups().getOption(name, m_dest->num_options, m_dest->options));
    }
    bool acceptsJobs() const
    {
        // A missing option reads as empty, which counts as accepting; only an explicit "false"
        // refuses.
        return option("printer-is-accepting-jobs") != QLatin1String("false");
    }
    // IPP's printer-state 5: jobs wait in the queue until the printer is enabled.
    bool stopped() const { return option("printer-state") == QLatin1String("5"); }
    // Empty when the server gives no message, and withReason then adds nothing.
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
    // With a reason the text becomes "text\n(reason)".
    return reason.isEmpty() ? text : text + QStringLiteral("\n(%1)").arg(reason);
}

} // namespace

QString chosenPrinterName(const QStringList& printers, const QString& defaultPrinter, int index)
{
    // With printers {A, B} and default B: index 1 gives B, -1 gives B, 2 (the PDF entry) gives
    // empty; without a default, -1 gives A; with no printers, -1 gives empty.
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
    // The macro only marks the source text for translation; words() translates it at run time.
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
    PrinterModule* module = printerModule();
    // No module means no printers, which leaves the PDF entry alone in the window's list.
    return module ? module->printers() : QStringList();
}

QString CupsPrintSystem::defaultPrinter() const
{
    PrinterModule* module = printerModule();
    return module ? module->defaultPrinter() : QString();
}

QSize CupsPrintSystem::pageMillimetres(const QString& printer) const
{
    return kv::pageMillimetres(printer);
}

PrintOutcome CupsPrintSystem::print(const QString& printer, const PageContent& page)
{
    PrinterModule* module = printerModule();
    // Both Qt and the CUPS server must know the printer; the temporary destination is freed at
    // once. Since exists() needs every libcups pointer loaded, printFile2 below is never called
    // null.
    const std::optional<QPageLayout> native = module ? module->pageLayout(printer) : std::nullopt;
    if (!native || !CupsDestination(printer).exists())
        return {false, printerNotFoundText(printer)};

    // The sheet as the printer takes it, written as a PDF that the server
    // converts for the printer like any other document.
    QTemporaryDir folder;
    // The temporary folder, and the PDF in it, are removed when folder goes out of scope at any
    // return.
    if (!folder.isValid())
        return {false, submitFailedText(printer, folder.errorString())};
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    {
        // The inner scope ends the writer's life, closing the file, before the file is handed to
        // the server.
        QPdfWriter sheet(path);
        preparePdfWriter(sheet, *native);
        if (!printMonthPage(sheet, page))
            return {false, submitFailedText(printer, QString())};
    }

    // No title and no options are sent; a job id of zero or less means the server refused the
    // file.
    const int job = cups().printFile2(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(),
                                      path.toLocal8Bit().constData(), nullptr, 0, nullptr);
    // The queue as it stands after the answer.
    const CupsDestination queue(printer);
    if (job <= 0) {
        // A queue that refuses jobs is reported with its state message; any other refusal with
        // libcups' last error.
        if (queue.exists() && !queue.acceptsJobs())
            return {false, notAcceptingJobsText(printer, queue.reason())};
        return {false, submitFailedText(printer, QString::fromUtf8(cups().lastErrorString()))};
    }
    // An accepted job on a stopped printer counts as not printed, even though it waits in the
    // queue.
    if (queue.stopped())
        return {false, printerStoppedText(printer, queue.reason())};
    return {true, sentToPrinterText(printer)};
}

} // namespace kv
