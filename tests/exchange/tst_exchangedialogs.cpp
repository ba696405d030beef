// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "exchangetools.h"
#include "inifile.h"
#include "languagescope.h"
#include "modaltools.h"

#include "exchange/exchangedialogs.h"
#include "exchange/personexport.h"
#include "register/personmodel.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace kv;
using namespace exchangetest;

class TestExchangeDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importTellsWhatHappened()
    {
        // Three cards follow: one with a full ISO birthday, one with month and day but no year,
        // and one with a basic date written without dashes. Only the yearless card should be
        // skipped.
        QTemporaryDir dir;
        const QString path = dir.filePath("contacts.vcf");
        QVERIFY(kvtest::writeFile(path,
                                  "BEGIN:VCARD\nVERSION:3.0\nFN:Анна\nBDAY:1985-03-04\nEND:VCARD\n"
                                  "BEGIN:VCARD\nVERSION:3.0\nFN:Борис\nBDAY:--0304\nEND:VCARD\n"
                                  "BEGIN:VCARD\nVERSION:3.0\nFN:Вера\nBDAY:19900101\nEND:VCARD\n"));
        PersonModel model;
        // One person is already in the register, so the count check below also shows that new
        // persons are appended after the existing one and replace nobody.
        model.append(QStringLiteral("Старый"), dateValue(QDate(1902, 2, 2)));
        QWidget parent;
        // choose and closeBox are handed seen. The checks below read its fields as the report
        // box's icon, title, main text and detail text.
        Box seen;
        choose(this, path, &seen);
        // The return value is the number of persons added: three cards minus one skipped gives 2.
        QCOMPARE(importPersonsWithDialog(&parent, model, Today), 2);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.title, QStringLiteral("Квенталь"));
        // The main text counts added and skipped persons. The detail text names each skip reason
        // with its own count.
        QCOMPARE(seen.text, QStringLiteral("Добавлено: 2. Пропущено: 1."));
        QCOMPARE(seen.more, QStringLiteral("без года рождения: 1"));
        QCOMPARE(model.count(), 3);
        // Index 0 holds the person who was there before, index 1 the first card and index 2 the
        // third card, so file order is kept.
        QCOMPARE(model.name(2), QStringLiteral("Вера"));
    }

    void refusedImportSaysWhyAndAddsNobody()
    {
        QTemporaryDir dir;
        // This file is never written, so the import has to refuse it.
        const QString path = dir.filePath("missing.csv");
        PersonModel model;
        QWidget parent;
        Box seen;
        closeBox(this, &seen);
        // Importing from a given path opens no file dialog. A refusal returns 0 and shows a
        // warning box rather than the information box of a successful import.
        QCOMPARE(importPersonsFromFile(&parent, model, path, Today), 0);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.text, QStringLiteral("Файл «%1» не найден.").arg(path));
        QCOMPARE(seen.more, QStringLiteral("Ничего не добавлено."));
        // A refused file leaves the register exactly as empty as it was.
        QCOMPARE(model.count(), 0);
    }

    // In English the dialogs, their filters, the suggested file and the report
    // speak English; the persons' names stay as they are.
    void dialogsInEnglish()
    {
        const LanguageScope in(Language::English);
        QTemporaryDir dir;
        const QString path = dir.filePath("contacts.vcf");
        QVERIFY(kvtest::writeFile(path,
                                  "BEGIN:VCARD\nVERSION:3.0\nFN:Анна\nBDAY:1985-03-04\nEND:VCARD\n"
                                  "BEGIN:VCARD\nVERSION:3.0\nFN:Борис\nBDAY:--0304\nEND:VCARD\n"));
        PersonModel model;
        QWidget parent;
        Box seen;
        QString title;
        QStringList filters;
        // The handler runs while the file dialog is open. It records the title and filters, arms
        // closeBox for the report box that comes after the accept, and then picks the file.
        whenModal<QFileDialog>(this, [&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            closeBox(this, &seen);
            dialog->selectFile(path);
            // QFileDialog declares accept() protected. Calling it through a QDialog pointer uses
            // the public QDialog declaration, and virtual dispatch still reaches the file dialog's
            // override.
            static_cast<QDialog*>(dialog)->accept();
        });
        // Of the two cards, the second has no year, so exactly one person is added.
        QCOMPARE(importPersonsWithDialog(&parent, model, Today), 1);
        QCOMPARE(title, QStringLiteral("Import people"));
        QCOMPARE(filters, (QStringList{QStringLiteral("Address books and tables (*.vcf *.vcard "
                                                      "*.csv *.txt)"),
                                       QStringLiteral("All files (*)")}));
        QCOMPARE(seen.title, QStringLiteral("Kvental"));
        QCOMPARE(seen.text, QStringLiteral("Added: 1. Skipped: 1."));
        QCOMPARE(seen.more, QStringLiteral("no year of birth: 1"));

        closeBox(this, &seen);
        // This is the same refusal as in the Russian test, but worded in English with typographic
        // quotes around the path.
        QCOMPARE(importPersonsFromFile(&parent, model, dir.filePath("missing.csv"), Today), 0);
        QCOMPARE(seen.text,
                 QStringLiteral("The file “%1” was not found.").arg(dir.filePath("missing.csv")));
        QCOMPARE(seen.more, QStringLiteral("Nothing was added."));

        QString suggested;
        whenModal<QFileDialog>(this, [&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            // The first selected file is the name the save dialog proposes before anyone types.
            suggested = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        // Rejecting the save dialog makes the export report failure.
        QVERIFY(!exportPersonsWithDialog(&parent, model));
        QCOMPARE(title, QStringLiteral("Export people"));
        QCOMPARE(filters, QStringList{QStringLiteral("CSV table (*.csv)")});
        // Only the end of the path is compared, since the folder part differs from machine to
        // machine.
        QVERIFY2(suggested.endsWith(QStringLiteral("/People.csv")), qPrintable(suggested));
    }

    void cancelledImportAddsNobody()
    {
        PersonModel model;
        QWidget parent;
        // Cancelling the file dialog has to return 0, and no report box is prepared for it.
        whenModal<QFileDialog>(this, [](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(importPersonsWithDialog(&parent, model, Today), 0);
        QCOMPARE(model.count(), 0);
    }

    void exportWritesTheChosenFile()
    {
        QTemporaryDir dir;
        PersonModel model;
        model.append(QStringLiteral("Зарен Ольвин"), dateValue(QDate(1976, 6, 15)));
        QWidget parent;
        // nullptr stands where the other tests pass a Box, so nothing about a report is checked
        // here.
        choose(this, dir.filePath("register"), nullptr);
        // The written file must then hold exactly the bytes that personsCsv produces for the same
        // persons.
        QVERIFY(exportPersonsWithDialog(&parent, model));
        // The dialog adds the suffix that the name leaves out.
        QCOMPARE(kvtest::readFile(dir.filePath("register.csv")), personsCsv(model.persons()));
    }
};

KV_TEST(TestExchangeDialogs)
#include "tst_exchangedialogs.moc"
