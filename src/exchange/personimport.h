// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "exchange/importresult.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace kv {

class PersonModel;

// Files larger than this are refused before a byte of them is read: even an
// address book with a photo on every card stays well below it.
inline constexpr qint64 MaxImportFileSize = 64 * 1024 * 1024;

// The persons of a vCard or CSV file, told apart by their content. Text is
// UTF-8 (with or without a byte-order mark), UTF-16 behind its mark, or, for a
// table that is not UTF-8, Windows-1251. Empty, binary or unrecognised
// content, and text that cannot be decoded, refuse the file.
// today places the two-digit years of tables (see readCsv).
ImportResult readPersons(const QByteArray& bytes, QDate today = QDate());
// The same for a file; a missing, unreadable or oversized file is refused.
ImportResult readPersonsFile(const QString& path, QDate today = QDate());

// Leaves out the persons whose name and birth date (the day, whatever the time
// of day) are already in the register or earlier in the file, counting each
// as a duplicate.
ImportResult withoutDuplicates(ImportResult read, const std::vector<TFIO>& registered);

// Appends the persons read that are new to the model at its end, all of them
// or, when the file was refused, none; views keep their selection. The result
// holds the persons added.
ImportResult addPersons(PersonModel& model, ImportResult read);
// addPersons of the file at path.
ImportResult importPersons(PersonModel& model, const QString& path, QDate today = QDate());

// The texts below are in the language installed.
// "Ничего не добавлено.", said after a refused file.
QString nothingAddedText();
// "Добавлено: N. Пропущено: M"
QString importSummary(const ImportResult& result);
// One line per reason that skipped anything, with its count and the lines
// it names; a last line when the order of day and month was guessed.
QStringList importSkipLines(const ImportResult& result);
// The summary and the reasons, or the error and that nothing changed.
QString importReport(const ImportResult& result);

} // namespace kv
