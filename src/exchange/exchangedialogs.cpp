// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/exchangedialogs.h"

#include "core/appinfo.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "exchange/registerexchange.h"
#include "register/personmodel.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace kv {

namespace {

// Both file dialogs start in the user's documents folder; the export dialog also adds the
// suggested file name to this path.
QString startFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The "Exchange" context matches the QT_TRANSLATE_NOOP markers below, so the strings those markers
// collect are found again at run time.
QString words(const char* source)
{
    return QCoreApplication::translate("Exchange", source);
}

// Runs a modal message box over parent.
void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& more)
{
    // The box has only an Ok button and the application title as its caption, and exec() blocks
    // until it is closed. Every report in this file uses the same object name.
    QMessageBox box(icon, appTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ExchangeReport"));
    box.setInformativeText(more);
    box.exec();
}

} // namespace

// Cancelling returns 0 and shows no message. A chosen file goes through importPersonsFromFile, so
// both entry points report in the same way.
int importPersonsWithDialog(QWidget* parent, PersonModel& model, QDate today,
                            const ImportFits& fits)
{
    QFileDialog dialog(parent, words(QT_TRANSLATE_NOOP("Exchange", "Импорт личностей")),
                       startFolder());
    dialog.setObjectName(QStringLiteral("ImportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The first filter is the default. "All files" still works because the reader decides between
    // vCard and CSV by the file's content, not its extension.
    dialog.setNameFilters({words(QT_TRANSLATE_NOOP(
                               "Exchange", "Адресные книги и таблицы (*.vcf *.vcard *.csv *.txt)")),
                           words(QT_TRANSLATE_NOOP("Exchange", "Все файлы (*)"))});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 0;
    return importPersonsFromFile(parent, model, dialog.selectedFiles().constFirst(), today, fits);
}

int importPersonsFromFile(QWidget* parent, PersonModel& model, const QString& path, QDate today,
                          const ImportFits& fits)
{
    // Duplicates are removed before fits is asked, so the size check sees only the persons that
    // would really be added.
    ImportResult read = withoutDuplicates(readPersonsFile(path, today), model.persons());
    // fits is consulted only when it is set and the read succeeded. A refusal replaces the whole
    // result with a failure, so nobody is added.
    if (read.ok() && fits && !fits(read.persons))
        read = ImportResult::failure(tooLargeText());
    // addPersons leaves a failed result unchanged and touches the model only on success.
    const ImportResult result = addPersons(model, std::move(read));
    if (!result.ok()) {
        tell(parent, QMessageBox::Warning, result.error, nothingAddedText());
        return 0;
    }
    // This report is shown even when nothing was added. For example, a file holding only known
    // persons reports "Added: 0" and lists the duplicate count.
    tell(parent, QMessageBox::Information, importSummary(result),
         importSkipLines(result).join(QLatin1Char('\n')));
    return static_cast<int>(result.persons.size());
}

bool exportPersonsWithDialog(QWidget* parent, const PersonModel& model)
{
    QFileDialog dialog(parent, words(QT_TRANSLATE_NOOP("Exchange", "Экспорт личностей")),
                       startFolder() + u'/' + words(QT_TRANSLATE_NOOP("Exchange", "Личности.csv")));
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".csv" added.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setNameFilter(words(QT_TRANSLATE_NOOP("Exchange", "Таблица CSV (*.csv)")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString error;
    if (exportPersons(dialog.selectedFiles().constFirst(), model.persons(), &error))
        return true;
    // A write failure shows only the error text. A cancelled dialog also returns false, but
    // without any message.
    tell(parent, QMessageBox::Critical, error, QString());
    return false;
}

} // namespace kv
