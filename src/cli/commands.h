// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "cli/options.h"
#include "core/clock.h"

#include <QByteArray>
#include <QString>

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
// command is --import.
Outcome runCommand(const Request& request, const Environment& env);

// The command line as a whole: parses, runs, writes the output to standard
// output or atomically to -o, messages to standard error. Returns the exit code.
int runCommandLine(const QStringList& arguments, const Environment& env);

// For the window, before its application object exists: -1 when the line can
// start the window, else ExitUsage after a message on standard error.
int checkWindowLine(const QStringList& arguments);

// For the window: the settings path that its command line names, or the
// default. Returns -1 when the window may start, else the exit code: after a
// message on standard error for a wrong line or options that need a command,
// or after running a command that the scan before start-up took for a value.
int windowSettings(const QStringList& arguments, const Environment& env, QString* path);
// The language of a run: --lang, else the one kept in the settings file.
Language languageOfRun(const Request& request, const QString& defaultSettingsPath);
// The same for the window, whose settings path windowSettings() gave.
Language windowLanguage(const QStringList& arguments, const QString& settingsPath);

} // namespace kv::cli
