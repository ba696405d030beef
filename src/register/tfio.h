// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/datevalue.h"

#include <QString>

namespace kv {

// A person of the register: a birth date and a name of at most FioMaxLength
// characters.
struct TFIO {
    DateValue BirthDate = 0.0;
    QString Fio;
};

inline constexpr int FioMaxLength = 20;

// The first FioMaxLength characters of a name. Characters are code points, so
// a character outside the basic plane is kept or dropped whole.
QString cutFio(const QString& name);

// A name with control characters and line or paragraph separators as blanks,
// so that it stays on one line wherever it is written.
QString blankControls(const QString& name);

} // namespace kv
