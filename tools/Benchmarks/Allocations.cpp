#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocationCount = 0;

} // namespace

size_t Brindle::AllocationCount() {
    return allocationCount;
}

// The sanitizer has allocation functions of its own, and figures measured under it would mean nothing anyway.
#if !__has_feature(address_sanitizer)

void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
