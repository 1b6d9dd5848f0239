#pragma once

#include <cstddef>

namespace Brindle {

/// The largest block that any thread allocates while one lives. The sanitizers' allocator reports each block; in a
/// build without them nothing is seen, and `IsWatching` says so.
class LargestAllocation {
public:
    LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;
    ~LargestAllocation();

    static bool IsWatching();
    std::size_t Bytes() const;
};

} // namespace Brindle
