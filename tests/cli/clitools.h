// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/appinfo.h"
#include "core/datevalue.h"
#include "core/language.h"
#include "languagescope.h"
#include "programrun.h"
#include "register/settings.h"

#include <QStringList>

namespace clitools {

// The register that the command-line tests read: the third person is named
// "2", so that a name wins over a number; the second is selected and the
// precise period set is stored.
inline kv::Settings fixtureSettings()
{
    kv::Settings s;
    s.algorithmEasy = false;
    s.algorithmHard = true;
    s.line = 1;
    s.persons = {
        {kv::dateValue(QDate(1976, 6, 15)), QStringLiteral("Зарен Ольвин")},
        {kv::dateValue(QDate(1990, 3, 8)), QStringLiteral("Анна Каренина")},
        {kv::dateValue(QDate(2000, 2, 29)), QStringLiteral("2")},
    };
    return s;
}

inline bool writeFixture(const QString& path)
{
    QString error;
    return kv::saveSettings(path, fixtureSettings(), kv::appLocale(), &error);
}

using Run = kvtest::ProgramRun;

// Runs the built program as cron would, with the configuration folder at
// configHome.
inline Run runProgram(const QStringList& arguments, const QString& configHome)
{
    return kvtest::runProgram(arguments,
                              kvtest::programEnvironment(kvtest::StartedAs::Cron, configHome));
}

// Whether text holds a Cyrillic letter once the given words (person names, what
// the command line itself quoted) are taken out.
inline bool hasCyrillic(QString text, const QStringList& besides = {})
{
    for (const QString& word : besides)
        if (!word.isEmpty())
            text.remove(word);
    return ::hasCyrillic(text);
}

// The names of the fixture's persons.
inline QStringList fixtureNames()
{
    QStringList names;
    for (const kv::TFIO& person : fixtureSettings().persons)
        names << person.Fio;
    return names;
}

// The texts of this process in another language for the life of the object;
// Qt's own texts stay as the command line leaves them.
struct InLanguage : LanguageScope {
    explicit InLanguage(kv::Language language) : LanguageScope(language, false) {}
};

} // namespace clitools
