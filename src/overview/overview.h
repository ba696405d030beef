// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "core/daystate.h"
#include "core/potential.h"
#include "exchange/csvwrite.h"
#include "register/tfio.h"
#include "specialdays/specialdays.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace kv {

// One person of the register on one date, as the main window shows them once
// picked in its list: the days lived of «Прошло», the day in each cycle, the
// forecast's four values, the potential faces and the special-day words.
struct OverviewRow {
    QString name;
    DateValue birthDate = 0.0; // the register record's
    QDate date;
    std::int64_t lived = 0;
    std::array<int, CycleCount> dayInCycle{};
    CycleValues values{};
    // NoFace where the day matches no rule of the indicators (before the birth
    // date, day 24 of the precise physical cycle): the main window then keeps
    // the face it showed before, which depends on who was shown earlier.
    std::array<Face, CycleCount> faces{};
    SpecialDay special; // kinds empty on an ordinary day
    QString event;      // the special-day words, empty on an ordinary day

    QDate birth() const { return dateOf(birthDate); }
};

OverviewRow overviewRow(const QString& name, DateValue recordBirthDate, QDate date,
                        const Periods& periods);
// Every person in register order.
std::vector<OverviewRow> overviewRows(const std::vector<TFIO>& persons, QDate date,
                                      const Periods& periods);

// The column titles of the CSV and the table's hints, in column order, in the
// language installed: the CSV is for people and their spreadsheets.
std::array<QString, 8> overviewColumnTitles();
// The short titles of the table and the terminal's text.
std::array<QString, 8> overviewShortTitles();

// «Имя;Дата рождения;Прожито дней;Физический;Эмоциональный;Интеллектуальный;
// Интуитивный;Событие», one line a person, the birth date as yyyy-MM-dd. A
// file starts with a byte-order mark and ends its lines with CR LF; a stream
// has no mark and ends them with LF, as the special days' CSV.
QByteArray overviewCsv(const std::vector<OverviewRow>& rows, CsvTarget target);

// A heading with the date, a line of column titles and one aligned line a
// person, for a terminal, in the language installed.
QString overviewText(const std::vector<OverviewRow>& rows, QDate date);

} // namespace kv
