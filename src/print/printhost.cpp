// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/printhost.h"

namespace kv {

PrintHost::~PrintHost() = default;

} // namespace kv
