// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/csvwrite.h"

#include "core/savefile.h"

#include <QCoreApplication>

namespace kv {

QString csvField(const QString& value)
{
    const bool blankEnd = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    const bool special = value.contains(CsvSeparator) || value.contains(QLatin1Char('"')) ||
                         value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!blankEnd && !special)
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields)
        written << csvField(field);
    return written.join(CsvSeparator);
}

QByteArray csvDocument(const QList<QStringList>& rows, CsvTarget target)
{
    const QLatin1String end =
        target == CsvTarget::File ? QLatin1String("\r\n") : QLatin1String("\n");
    QString text;
    for (const QStringList& row : rows)
        text += csvLine(row) + end;
    QByteArray bytes = target == CsvTarget::File ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason;
    if (saveAtomically(path, bytes, &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("Exchange", "Не удалось записать файл: %1\n%2")
                     .arg(path, reason);
    return false;
}

} // namespace kv
