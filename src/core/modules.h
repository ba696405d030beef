// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QString>

namespace kv {

// The entry function of one of the program's modules (kvental-*.so); null,
// with the reason, when it is not there. Searched in KVENTAL_MODULE_DIR (the
// tests'), beside the program (a build tree), then where the package installs
// them relative to the program. A loaded module stays to the end.
using ModuleEntry = void (*)();
ModuleEntry moduleEntry(const QString& fileName, const char* entry, QString* why);

// A module's one object, from its entry function taking the interface's
// version; loaded on the first call, a failed load tried again on the next.
template <typename Module>
Module* moduleObject(const QString& fileName, const char* entry, int version, QString* why)
{
    static Module* module = nullptr;
    if (module)
        return module;
    const auto make = reinterpret_cast<Module* (*)(int)>(moduleEntry(fileName, entry, why));
    module = make ? make(version) : nullptr;
    if (make && !module && why)
        *why = fileName + QStringLiteral(": another version");
    return module;
}

} // namespace kv
