// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

// The program's CSV as spreadsheets open it: fields separated by ';', UTF-8.
// A file starts with a byte-order mark, so that spreadsheets take the text as
// UTF-8 rather than the system's code page; a stream (standard output) has none.
enum class CsvTarget { File, Stream };

inline constexpr QChar CsvSeparator = QLatin1Char(';');

// A field as it is written: enclosed in double quotes, inner quotes doubled,
// when it holds the separator, a comma (which spreadsheets may split at too),
// a quote, a line break or blanks at either end (readers drop those from
// fields that are not quoted).
//
// Text that a spreadsheet would take for a formula (=, +, -, @, tab or CR at
// its start, after any apostrophes) gets one more apostrophe in front, inside
// quotes, and is shown as text; plain numbers, negative ones too, stay
// numbers. csvUnguarded() takes that apostrophe off again.
QString csvField(const QString& value);
bool csvNeedsGuard(QStringView value);
QString csvUnguarded(const QString& field);
// One line of fields, without a line break.
QString csvLine(const QStringList& fields);
// Lines ending in CR LF in a file, LF on a stream.
QByteArray csvDocument(const QList<QStringList>& rows, CsvTarget target);

// Replaces the file at path atomically; on failure the old file stays whole
// and error holds "Не удалось записать файл: " + path and, on the next line,
// why (a planted link in a shared folder is refused, see saveAtomically()).
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

} // namespace kv
