// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace kv {

class PersonModel;

// Whether the register can take these persons too (the settings file must
// stay one that the reader takes); none: always.
using ImportFits = std::function<bool(const std::vector<TFIO>&)>;

// Asks for a vCard or CSV file, adds its persons to the model and tells the
// user what happened. Returns how many persons were added. today places the
// two-digit years of tables.
int importPersonsWithDialog(QWidget* parent, PersonModel& model, QDate today,
                            const ImportFits& fits = {});
// The same for a file already chosen.
int importPersonsFromFile(QWidget* parent, PersonModel& model, const QString& path, QDate today,
                          const ImportFits& fits = {});

// Asks where to write the register as CSV and writes it; a failure is shown.
// True when a file was written.
bool exportPersonsWithDialog(QWidget* parent, const PersonModel& model);

} // namespace kv
