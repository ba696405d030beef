// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "exchange/importresult.h"

#include <QByteArray>

namespace kv {

// True when the first line that is not blank opens a vCard.
bool looksLikeVCard(const QByteArray& bytes);

// The persons of one or many vCards (versions 2.1, 3.0 and 4.0): the name from
// FN, else from N as given and family name; the birth date from BDAY. Values
// may be quoted-printable or base64, in the charset that CHARSET names (UTF-8
// without one; old version 2.1 cards in 8-bit text that is not UTF-8 are read
// as Windows-1251). A card whose name or birthday cannot be decoded is skipped
// as unreadable. A full name longer than the register holds gives way to the
// given and family names of N; a name still too long is cut and counted.
ImportResult readVCard(const QByteArray& bytes);

} // namespace kv
