#include "print/printhost.h"

namespace kv {

PrintHost::~PrintHost() = default;

} // namespace kv
