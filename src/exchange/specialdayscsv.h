// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/csvwrite.h"
#include "specialdays/specialdays.h"

#include <QByteArray>
#include <vector>

namespace kv {

// Special days as a table: «Дата;Физический;Эмоциональный;Интеллектуальный;
// Интуитивный;Событие», the date as yyyy-MM-dd, the values as the forecast's
// integers, the event in the list's words. A file starts with a byte-order
// mark and ends its lines with CR LF; a stream has no mark and ends them with LF.
QByteArray specialDaysCsv(const std::vector<SpecialDay>& days, CsvTarget target);

} // namespace kv
