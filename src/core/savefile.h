// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QString>

namespace kv {

// Why writing to path would follow a symbolic link that another user may have
// planted, empty when it would not: a link, anywhere on the path, that sits in
// a sticky folder everyone may write (/tmp, a shared folder) and is owned
// neither by this user nor by the folder's owner, the links the kernel's
// protected_symlinks refuses to follow.
QString plantedLinkReason(const QString& path);

// Writes the whole file or nothing: the old file stays whole on any failure.
// A destination behind a planted link (above) is refused. In a shared sticky
// folder the new file is renamed over the destination, which replaces a link
// there instead of writing through it. On failure, *reason (when given)
// holds why.
bool saveAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace kv
