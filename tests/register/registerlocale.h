// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QLocale>

// The register tests read and write the settings under a Russian locale
// whatever the machine runs.
namespace registertest {

inline const QLocale Russian(QLocale::Russian, QLocale::Russia);

} // namespace registertest
