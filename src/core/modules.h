// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QString>

namespace kv {

// The entry function of one of the program's modules (kvental-*.so), loaded
// on the first call and never unloaded; null, with the reason, when it is not
// there (a failed load is tried again on the next call). Searched beside the
// program (a build tree), then where the package installs them relative to the
// program; KVENTAL_MODULE_DIR first, for the tests.
using ModuleEntry = void (*)();
ModuleEntry moduleEntry(const QString& fileName, const char* entry, QString* why);

} // namespace kv
