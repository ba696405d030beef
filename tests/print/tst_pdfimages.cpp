// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "print/monthgrid.h"
#include "print/printing.h"

#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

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
            QPrinter printer(QPrinter::HighResolution);
            preparePdfPrinter(printer, path);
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
};

KV_TEST(TestPdfImages)
#include "tst_pdfimages.moc"
