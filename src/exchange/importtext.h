// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// Pieces shared by the readers of vCard and CSV files.
namespace kv::importtext {

// A birthday as address books and spreadsheets write it.
struct Birthday {
    enum State { Valid, NoYear, Unreadable } state = Unreadable;
    QDate date; // set when Valid
};

// Reads 1985-03-04, 19850304 and 04.03.1985 (one-digit day and month too),
// each optionally followed by a time part after 'T' or a blank; --0304,
// --03-04, ---04 and 04.03 are birthdays without a year. Years outside
// 100…9999, which the program's date controls cannot show, count as
// unreadable, and so does any two-digit year.
Birthday parseBirthday(QStringView text);

// Control bytes that no text file of persons holds (NUL and the other C0
// codes but tab, line breaks and form feed; a DOS end-of-file mark at the very
// end is allowed).
bool looksBinary(QByteArrayView bytes);

// Strict decoding: nothing when a byte sequence is not valid in the charset
// or the charset is unknown.
std::optional<QString> decodeUtf8(QByteArrayView bytes);
std::optional<QString> decodeCharset(QByteArrayView bytes, const QByteArray& charset);
QString decodeWindows1251(QByteArrayView bytes);

// The name as the register keeps it: control characters as blanks, at most
// twenty characters. Empty when nothing but blanks is left. *shortened (when
// given) tells whether characters were cut off.
QString registerName(const QString& name, bool* shortened = nullptr);
// Whether the name fits the register as it is.
bool fitsRegister(const QString& name);

} // namespace kv::importtext
