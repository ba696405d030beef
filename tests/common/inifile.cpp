// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "inifile.h"

namespace kvtest {

QByteArray settingsIni(const QList<IniPerson>& persons, const IniOptions& options)
{
    // Booleans are written as 1 or 0, and algoritm_easy always gets the inverse of algoritm_hard.
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    QString text = QStringLiteral("[alg]\r\nalgoritm_easy=%1\r\nalgoritm_hard=%2\r\n")
                       .arg(flag(!options.precise), flag(options.precise));
    // count is the number of persons, so an empty list gives count=0 and a bare [Fio] section.
    text += QStringLiteral("[Kol_Vo]\r\ncount=%1\r\nchecked=%2\r\nline=%3\r\n")
                .arg(persons.size())
                .arg(flag(options.showBirthDate))
                .arg(options.line);
    text += QStringLiteral("[Fio]\r\n");
    for (qsizetype i = 0; i < persons.size(); ++i) {
        const IniPerson& person = persons[i];
        const qsizetype n = i + 1;
        // The first arg fills every %1 with the one-based n, giving Birth1, FIO1 and Birth_year1
        // for the first person; the two-string arg fills %2 and %3.
        text += QStringLiteral("Birth%1=%2\r\nFIO%1=%3\r\nBirth_year%1=%4\r\n")
                    .arg(n)
                    .arg(person.birth.toString(QStringLiteral("dd.MM.yyyy")), person.name)
                    .arg(person.birth.year());
    }
    // The UTF-8 byte-order mark goes ahead of the text, whose lines all end in CRLF.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace kvtest
