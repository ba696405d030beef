// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/personexport.h"

#include "exchange/csvwrite.h"

#include <QCoreApplication>

namespace kv {

QByteArray personsCsv(const std::vector<TFIO>& persons)
{
    // Titles for people, in the language installed; the reader knows them in
    // both, and the date keeps one format.
    QList<QStringList> rows{{QCoreApplication::translate("Exchange", "Имя"),
                             QCoreApplication::translate("Exchange", "Дата рождения")}};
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
