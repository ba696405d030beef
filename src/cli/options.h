// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "reminders/reminders.h"
#include "specialdays/specialdays.h"

#include "core/language.h"
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kv::cli {

// One option of the command line, as the parser, --help and the manual page
// list it.
struct OptionSpec {
    QStringList names;             // short name first where there is one
    const char* valueWord;         // Russian source; empty for a switch
    const char* descriptionSource; // Russian source, one sentence without a final full stop

    // In the language of the run.
    QString valueName() const;
    QString description() const;
};

// The texts of the command line, translated in the context "CommandLine".
class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Every option, in the order --help lists them.
const std::vector<OptionSpec>& optionSpecs();

enum class Command {
    None, // the window
    Help,
    Version,
    Forecast,
    Compare,
    SpecialDays,
    Overview,
    MonthPdf,
    Import,
    Export,
    Notify,
    Publish,
};

enum class Format { Text, Csv, Ics };

// What the command line asks for; values are checked for form, not against
// the register or the file system.
struct Request {
    Command command = Command::None;
    QString commandOption;                    // the option that gave the command, e.g. "--forecast"
    QStringList modifiers;                    // the other options given, as "--name"
    QString settingsPath;                     // empty: the default file
    QString person;                           // empty: the stored selection
    QString other;                            // --compare
    std::optional<QDate> date;                // --date
    std::optional<PeriodSet> periodSet;       // --standard, --precise
    std::optional<QDate> from, to;            // --from, --to
    std::optional<SpecialKinds> only;         // --only
    std::optional<ReminderKinds> notifyKinds; // --only with --notify or --publish
    std::optional<Format> format;             // --format
    QString file;                             // --month-pdf, --import, --export
    QString output;                           // -o
    std::optional<Language> language;         // --lang
    QString calendar;                         // --calendar
    QString user;                             // --user
    bool passwordStdin = false;               // --password-stdin
    bool alsoNotify = false;                  // --publish with --notify, as log-in runs both
};

struct ParseResult {
    Request request;
    QString error; // a usage error in the language of the run; empty when the line is good
    bool ok() const { return error.isEmpty(); }
};

// Parses the arguments (the first is the program). Qt's own options must have
// been taken out already, as the application objects do.
ParseResult parseArguments(const QStringList& arguments);

// Dates on the command line: YYYY-MM-DD, or DD.MM.YYYY as dates are written
// here; an invalid date for a day that does not exist or a year out of range.
QDate parseDate(const QString& text);

// How the program must start for these raw arguments, before any application
// object exists: the window, a console program, or a console program that
// paints (offscreen).
enum class Startup { Window, Console, Painting };
Startup startupFor(const QStringList& arguments);

// The texts of --help and --version in the language of the run, each ending
// with a line feed.
QString helpText();
QString versionText();

} // namespace kv::cli
