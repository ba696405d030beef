// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QString>

namespace kv {

// The line break of the forecast and comparison reports: LF followed by CR, in
// that order.
inline const QString ReportBreak = QStringLiteral("\n\r");

// The report as a text control shows it: every ReportBreak a plain line feed.
inline QString withPlainBreaks(QString report)
{
    return report.replace(ReportBreak, QStringLiteral("\n"));
}

} // namespace kv
