// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kv {

// The register as a table: «Имя;Дата рождения», one person a line in register
// order, the date as dd.mm.yyyy. It reads back as the same persons.
QByteArray personsCsv(const std::vector<TFIO>& persons);

// Writes personsCsv into the file at path atomically; on failure the old file
// stays whole and error says why.
bool exportPersons(const QString& path, const std::vector<TFIO>& persons, QString* error);

} // namespace kv
