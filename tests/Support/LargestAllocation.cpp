/*
 * Records the largest block size through a hook in the sanitizers' allocator. The flag and the
 * size belong to the whole process, so objects must not overlap: a second would zero the size, and
 * the first to go would end the watching.
 */
#include "Support/LargestAllocation.h"

#include <atomic>

// Weak, so it is null when no sanitizer runtime provides it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*)) __attribute__((weak));

namespace Brindle {
namespace {

std::atomic<bool> IsOn = false;
std::atomic<std::size_t> Largest = 0;

void Allocated(const volatile void*, std::size_t size) {
    if (IsOn.load(std::memory_order_relaxed)) {
        // A failed exchange reloads `seen`. If 100 is competing with a stored 64 and another
        // thread stores 200 first, the loop ends and 200 stays.
        for (std::size_t seen = Largest.load(); size > seen && !Largest.compare_exchange_weak(seen, size);) {
        }
    }
}

void Freed(const volatile void*) {}

// The allocator keeps a few hooks and cannot drop one, so it is installed once.
bool Install() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                  __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
    return installed;
}

} // namespace

LargestAllocation::LargestAllocation() {
    Install();
    Largest = 0;
    IsOn = true;
}

LargestAllocation::~LargestAllocation() {
    IsOn = false;
}

bool LargestAllocation::IsWatching() {
    return Install();
}

std::size_t LargestAllocation::Bytes() const {
    return Largest;
}

} // namespace Brindle
