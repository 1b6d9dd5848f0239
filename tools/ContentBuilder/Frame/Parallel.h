#pragma once

#include <cstddef>
#include <functional>

namespace Brindle {

/// Calls `work` for each index below `count`, on all cores. Afterwards rethrows the failure of the lowest index.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace Brindle
