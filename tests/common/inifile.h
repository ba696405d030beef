// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "filetools.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// Settings files for tests: MY11.INI text written the way the program lays it
// out (the whole-file reads and writes come along from filetools.h).
namespace kvtest {

struct IniPerson {
    QString name;
    QDate birth;
};

struct IniOptions {
    bool precise = false;      // algoritm_hard=1, algoritm_easy=0
    bool showBirthDate = true; // checked
    int line = 0;              // the selected person
};

// [alg], [Kol_Vo] and [Fio] with every person, in UTF-8 behind a byte-order
// mark, so that any name is kept.
QByteArray settingsIni(const QList<IniPerson>& persons, const IniOptions& options = {});

} // namespace kvtest
