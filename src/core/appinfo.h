// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace kv {

inline const QString AppTitle = QStringLiteral("Квенталь");
// The title in the language installed.
inline QString appTitle()
{
    return QCoreApplication::translate("Kvental", "Квенталь");
}

// The locale of dates, month and weekday names and numbers: the system's, or
// Russian where the system has only the bare C locale.
inline QLocale appLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Russian, QLocale::Russia);
    return system;
}

// The program's own credit values, shown by the About window and printed on
// the month page. The addresses are a packager's to set (CMake's
// KVENTAL_CREDIT_PROVIDER, KVENTAL_CREDIT_EMAIL, KVENTAL_CREDIT_WEB_PAGE); left
// alone they lie under a reserved example domain.
inline const QString CreditYear = QStringLiteral("2026");
inline const QString CreditProvider = QStringLiteral(KVENTAL_CREDIT_PROVIDER);
inline const QString CreditEmail = QStringLiteral(KVENTAL_CREDIT_EMAIL);
inline const QString CreditWebPage = QStringLiteral(KVENTAL_CREDIT_WEB_PAGE);
inline const QString CreditVersion = QStringLiteral(KVENTAL_VERSION);

// The credits that are words, in the language installed.
inline QString creditCity()
{
    return QCoreApplication::translate("Credits", "г. Энск");
}
inline QString creditProgrammer()
{
    return QCoreApplication::translate("Credits", "команда Квенталь");
}

// The About window's three lines: place and year, programmer, name and version.
// Leading blanks centre the lines under one another.
inline QString aboutText()
{
    return QCoreApplication::translate("Credits", "                  %1, %2\n"
                                                  " Программист: %3\n"
                                                  "              КВЕНТАЛЬ  %4")
        .arg(creditCity(), CreditYear, creditProgrammer(), CreditVersion);
}

// The one line that printing adds at the foot of the month page.
inline QString creditLine()
{
    return QCoreApplication::translate(
               "Credits", "КВЕНТАЛЬ %1 · программист: %2, %3 · провайдер: %4 · e-mail: %5")
        .arg(CreditVersion, creditProgrammer(), creditCity(), CreditProvider, CreditEmail);
}

} // namespace kv
