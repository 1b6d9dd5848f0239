#pragma once

#include <cstddef>

namespace Brindle {

/// How often the calling thread has used `operator new`.
size_t AllocationCount();

} // namespace Brindle
