// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "exchange/importresult.h"

#include <QString>

namespace kv {

// The persons of a table: fields separated by ';', ',' or tab (the most
// frequent of them in the first line, or what an Excel "sep=" line names),
// quoted as spreadsheets quote them. The first line that is not empty names
// the columns: «Имя»/«Name» (or «ФИО»), «Дата рождения»/«Birthday»; tables
// with given and family names in columns of their own are read too. A table
// without such a line is read as name and date when its second column holds a
// date. Dates are dd.mm.yyyy or YYYY-MM-DD.
ImportResult readCsv(const QString& text);

} // namespace kv
