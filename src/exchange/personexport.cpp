// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/personexport.h"

#include "exchange/csvwrite.h"

namespace kv {

QByteArray personsCsv(const std::vector<TFIO>& persons)
{
    QList<QStringList> rows{{QStringLiteral("Имя"), QStringLiteral("Дата рождения")}};
    for (const TFIO& person : persons)
        rows << QStringList{person.Fio,
                            dateOf(person.BirthDate).toString(QStringLiteral("dd.MM.yyyy"))};
    return csvDocument(rows, CsvTarget::File);
}

bool exportPersons(const QString& path, const std::vector<TFIO>& persons, QString* error)
{
    return writeFileAtomically(path, personsCsv(persons), error);
}

} // namespace kv
