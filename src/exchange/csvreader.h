// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/appinfo.h"
#include "exchange/importresult.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace kv {

// The persons of a table: fields separated by ';', ',' or tab (the most
// frequent of them in the first line, or what an Excel "sep=" line names),
// quoted as spreadsheets quote them. The first line that is not empty names
// the columns: «Имя»/«Name» (or «ФИО»), «Дата рождения»/«Birthday»; tables
// with given, middle and family names in columns of their own (Outlook) and
// with the birthday as Birth Year, Birth Month and Birth Day (Thunderbird) are
// read too. A table without such a line is read as name and date when its
// second column holds a date.
//
// Dates are numeric, day, month and year in the order of the whole file
// (31.12.1985 and 12/31/1985 alike, see chooseDateOrder), the locale deciding
// when no date tells; a two-digit year is the latest such year not after
// today (without a valid today, of the 1900s). 0.0.00 means no birthday.
ImportResult readCsv(const QString& text, QDate today = QDate(),
                     const QLocale& locale = appLocale());

} // namespace kv
