// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "print/printermodule.h"
#include "print/printing.h"
#include "print/printsystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

// Without its printer module the program still prints into PDF files: no
// printers are listed and the paper is the PDF file's sheet. The module is
// found once it is there.
class TestPrinterModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingModuleLeavesThePdfFile()
    {
        const QByteArray builtHere = qgetenv("KVENTAL_MODULE_DIR");
        QVERIFY2(!builtHere.isEmpty(), "the tests' environment names the build folder");
        QTemporaryDir empty;
        qputenv("KVENTAL_MODULE_DIR", QFile::encodeName(empty.path()));
        QString why;
        QCOMPARE(printerModule(&why), nullptr);
        QVERIFY2(why.contains(QLatin1String("kvental-printer.so")), qPrintable(why));
        CupsPrintSystem system;
        QVERIFY(system.printers().isEmpty());
        QVERIFY(system.defaultPrinter().isEmpty());
        QCOMPARE(system.pageMillimetres(QStringLiteral("Kabinet")), pdfSheetMillimetres());
        QVERIFY(!system.print(QStringLiteral("Kabinet"), {}).printed);

        qputenv("KVENTAL_MODULE_DIR", builtHere);
        PrinterModule* module = printerModule(&why);
        QVERIFY2(module, qPrintable(why));
        QCOMPARE(module->pageLayout(
                     QStringLiteral("no such printer %1").arg(QCoreApplication::applicationPid())),
                 std::nullopt);
    }
};

KV_TEST(TestPrinterModule)
#include "tst_printermodule.moc"
