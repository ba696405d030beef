// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace kv {

// Warnings about a settings file that could not be read as it stands: one
// line per default or other way out taken.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

inline constexpr int DefaultDaysShown = 7;
inline constexpr int MinDaysShown = 2;
inline constexpr int MaxDaysShown = 30;

// The options and the person register as the settings file holds them.
struct Settings {
    bool algorithmEasy = true;  // "Стандартный алгоритм" checked
    bool algorithmHard = false; // "Более точный алгоритм" checked
    bool showBirthDate = true;
    int line = 0; // selected person; -1 for none
    std::vector<TFIO> persons;
    // How many of the first persons the file holds with all three keys, as
    // read; writing leaves those of them that did not change as they are.
    int wholePersons = 0;

    // Beyond the described options, in a section of their own ("Kvental") that
    // the Windows program passes over: the main window and its view as the user
    // left them.
    struct WindowPlace {
        // The frame's top-left corner; none where the platform never told it.
        std::optional<QPoint> position;
        QSize size; // the client area
        bool operator==(const WindowPlace&) const = default;
    };
    std::optional<WindowPlace> window; // none: centred at the designed size
    int daysShown = DefaultDaysShown;
    bool intuitive = false;

    // The standard period set is active exactly when easy is set and hard is not.
    bool standardSet() const { return algorithmEasy && !algorithmHard; }
};

// The section of the settings file that holds every option beyond the
// described ones; the Windows program passes over it.
inline const QString OwnSection = QStringLiteral("Kvental");

// The person that a missing or unreadable entry stands for.
inline const QString DefaultFio = QStringLiteral("Зарен Ольвин");
inline constexpr DateValue DefaultBirthDate = 27926.0; // 15 June 1976
inline constexpr int DefaultBirthYear = 1976;

// A stored count is honoured up to PersonsAlwaysRead; beyond that only as far
// as the file holds persons (the highest person number among its keys, at most
// the number of those keys), so a damaged count can neither make loading run
// for ever nor fill the memory.
inline constexpr int PersonsAlwaysRead = 255;

// Reads the file at path (the defaults for a missing file or key). Exactly one
// of the two algorithm flags is set afterwards; line is a valid index, or -1
// when the register is empty.
Settings loadSettings(const QString& path, const QLocale& locale);

class ProfileFile;

// The options and register of a file already read into ini. exists tells
// whether it came from a file, so that missing keys are worth a warning.
Settings settingsFrom(const ProfileFile& ini, const QString& path, bool exists,
                      const QLocale& locale);
// Writes the options and the register into ini as saveSettings writes them
// into the file: described keys in their order, then the own section. With
// written (what ini already holds, as read from it), the keys of a person who
// is the same at the same place are left as they are.
void writeSettingsInto(ProfileFile& ini, const Settings& settings, const QLocale& locale,
                       const Settings* written = nullptr);

// Writes the options and the register into the file at path, keeping every
// other line of it; creates the folder when needed. On failure the old file is
// untouched and error holds "Unable to write to " + path.
bool saveSettings(const QString& path, const Settings& settings, const QLocale& locale,
                  QString* error);

// Date text of the settings file: dd.MM.yyyy whatever the locale, as the
// Russian Windows program writes it, so that a file reads the same under
// every regional setting.
QString birthDateText(DateValue birthDate);
// Reads one date as a file holding only it: d.M.y, M/d/y, d/M/y, y/M/d with
// any separator, yyyy-MM-dd, two-digit years, the locale's own format; where
// day and month could be either way round, in the locale's order. Invalid
// when nothing fits. loadSettings decides the order from all dates of a file.
QDate parseBirthDateText(const QString& text, const QLocale& locale);
// The day and month of date in the given year; a day that the month does not
// have in that year becomes its last day (29 February → 28 February).
QDate withYear(QDate date, int year);

} // namespace kv
