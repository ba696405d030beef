// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QLocale>
#include <QString>

#include <initializer_list>

namespace kv {

// The languages of the user interface. Russian is the source language of every
// text; the others come from translations/kvental_<code>.ts, built into the
// program.
enum class Language { Russian, English };

// "ru", "en": the code kept in the settings file and taken by --lang.
QString languageCode(Language language);
// The language of a code (case and blanks do not count); fallback for any other text.
Language languageFromCode(const QString& code, Language fallback = Language::Russian);

// The locale of dates, month and weekday names and numbers in that language.
// Russian: the system's (appLocale()). English: the system's when it is an
// English one, else British English (day before month, four-digit years).
QLocale displayLocale(Language language);

// Installs the translations of the language (ours and Qt's own) on the
// application object, replacing those of the language before, and makes its
// display locale the default. Widgets that exist receive a LanguageChange event.
// Needs a QCoreApplication. Qt's own texts only with withQtTexts: the command
// line has always left them in Qt's English.
void applyLanguage(Language language, bool withQtTexts = true);
// The language last applied; Russian before any.
Language currentLanguage();

// A translated pattern with %1 ... %9 filled in by their numbers, in one pass
// (a value that holds "%2" stays as it is). Unlike QString::arg, a translation
// may leave a value out or put the values in another order: "%2 %3".
QString fillIn(const QString& pattern, std::initializer_list<QString> values);

} // namespace kv
