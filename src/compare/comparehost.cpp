// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/comparehost.h"

namespace kv {

CompareHost::~CompareHost() = default;

} // namespace kv
