// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QString>

namespace kv {

// Writes the whole file or nothing: the old file stays whole on any failure.
// On failure, *reason (when given) holds the system's reason.
bool saveAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace kv
