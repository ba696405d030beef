// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/appinfo.h"
#include "fakeprinthost.h"
#include "print/monthcomposer.h"
#include "print/monthgrid.h"
#include "print/printing.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

namespace {

QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPdfImages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The page goes into the PDF without lossy compression: a page of thin
    // lines and noise, which JPEG would blur, comes back from the file as
    // Flate-compressed pixels.
    void pageGoesInLosslessly()
    {
        const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
        if (pdfimages.isEmpty())
            QSKIP("pdfimages (poppler-utils) is not installed");
        QImage page(PageWidth, PageHeight, QImage::Format_RGB32);
        QRandomGenerator rng(16);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                page.setPixel(x, y,
                              (x + y) % 7 == 0 ? qRgb(0, 0, 0) : qRgb(rng.bounded(256), 255, 255));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        {
            QPdfWriter printer(path);
            preparePdfWriter(printer);
            QVERIFY(printMonthPage(printer, page));
        }
        QProcess list;
        list.start(pdfimages, {QStringLiteral("-list"), path});
        QVERIFY(list.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(list.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A header, a rule, then one line per image; the encoding is column 9.
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join(QLatin1Char('\n'))));
        for (const QString& line : lines.mid(2)) {
            const QStringList columns = line.simplified().split(QLatin1Char(' '));
            QVERIFY2(columns.size() > 8, qPrintable(line));
            QCOMPARE(columns.at(8), QStringLiteral("image"));
        }
    }

    // A composed page goes in at the printer's resolution: its text as text
    // (found again in the file), its pictures lossless at 300 pixels to the
    // inch and more, each face once however often the page shows it.
    void composedPageAtPrintResolution()
    {
        const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdfimages.isEmpty() || pdftotext.isEmpty())
            QSKIP("poppler-utils are not installed");
        kvtest::FakeHost host;
        MonthPageComposer composer(host);
        QImage page;
        QVERIFY(composer.compose(page, {2026, 6, QStringLiteral("Месяц Июнь")}, {}));
        composer.addCreditLine(page);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        {
            QPdfWriter printer(path);
            preparePdfWriter(printer);
            QVERIFY(printMonthPage(printer, composer.content()));
        }

        const QStringList lines = runTool(pdfimages, {QStringLiteral("-list"), path})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() >= 4, qPrintable(lines.join(QLatin1Char('\n'))));
        QSet<QString> objects;
        bool chart = false;
        for (const QString& line : lines.mid(2)) {
            // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
            const QStringList columns = line.simplified().split(QLatin1Char(' '));
            QVERIFY2(columns.size() > 13, qPrintable(line));
            QCOMPARE(columns.at(8), QStringLiteral("image"));
            QVERIFY2(columns.at(12).toInt() >= 300 && columns.at(13).toInt() >= 300,
                     qPrintable(line));
            if (columns.at(2) == QStringLiteral("image"))
                objects.insert(columns.at(10));
            chart = chart || columns.at(3).toInt() > 2000;
        }
        QVERIFY(chart);
        QVERIFY2(objects.size() <= 6, qPrintable(lines.join(QLatin1Char('\n'))));

        // Runs of blanks come out as one.
        const QString text = runTool(pdftotext, {path, QStringLiteral("-")}).simplified();
        QVERIFY2(text.contains(host.windowCaption().simplified()), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Месяц Июнь")));
        QVERIFY(text.contains(QStringLiteral("Физический")));
        QVERIFY(text.contains(CreditEmail));
        // The weekday header and the strip's names: every name at least 5 times.
        QVERIFY(text.count(QStringLiteral("ср")) >= 5);
    }
};

KV_TEST(TestPdfImages)
#include "tst_pdfimages.moc"
