// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "cli/options.h"
#include "core/clock.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kv::cli {

// Exit codes.
inline constexpr int ExitDone = 0;
inline constexpr int ExitUnmet = 1; // the request cannot be met
inline constexpr int ExitUsage = 2; // the command line is wrong

// Where a command runs: the settings file when none is named, and today.
struct Environment {
    QString defaultSettingsPath;
    const Clock* clock = nullptr;
};

struct Outcome {
    int exitCode = ExitDone;
    QByteArray output; // UTF-8 with \n line ends, for standard output or -o
    QString error;     // a message for standard error
};

// Keeps standard error for the program's own messages: Qt's notes about the
// session (no runtime folder under cron) are dropped, its other messages kept.
void quietSessionNotes();

// Runs a parsed command. Writes only the files that the command names (the
// PDF, -o is left to the caller); never writes the settings file unless the
// command is --import, or --publish, which keeps the persons it published.
Outcome runCommand(const Request& request, const Environment& env);

// The command line as a whole: parses, runs, writes the output to standard
// output or atomically to -o, messages to standard error. Returns the exit code.
int runCommandLine(const QStringList& arguments, const Environment& env);

// For the window: whether the line can start it; needs no application object.
bool windowLineIsGood(const QStringList& arguments);
// -1 when the line can start the window, else ExitUsage after a message on
// standard error, in the language of the run when an application object exists
// (else in Russian).
int checkWindowLine(const QStringList& arguments, const QString& defaultSettingsPath);

// What the window's command line asks of it: a settings file, and a person
// and a date to show first (the notice of the special days opens it so).
struct WindowStart {
    QString settingsPath; // the named file, or the default
    QString person;       // empty: the stored selection
    std::optional<QDate> date;
};

// For the window: what its command line names. Returns -1 when the window may
// start, else the exit code: after a message on standard error for a wrong
// line or options that need a command, or after running a command that the
// scan before start-up took for a value.
int windowStart(const QStringList& arguments, const Environment& env, WindowStart* start);

// The register index of a person named as --person names one (the name as
// stored, else the number from 1), or -1.
int personIndex(const QStringList& names, const QString& who);
// The language of a run: --lang, else the one kept in the settings file.
Language languageOfRun(const Request& request, const QString& defaultSettingsPath);
// The same for the window, whose settings path windowStart() gave.
Language windowLanguage(const QStringList& arguments, const QString& settingsPath);

} // namespace kv::cli
