#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Brindle {

/// A stable sort that stays in bounds whatever `goesBefore` answers. Knowledge levels are only partly ordered, and the
/// standard sorts are undefined on such an order.
template <typename Item, typename Order>
void MergeSort(std::vector<Item>& items, Order goesBefore) {
    // Short runs are sorted in place first, which saves the passes that would copy everything for them.
    constexpr std::size_t RunLength = 16;
    const std::size_t count = items.size();
    for (std::size_t begin = 0; begin < count; begin += RunLength) {
        const std::size_t end = std::min(begin + RunLength, count);
        for (std::size_t next = begin + 1; next < end; ++next) {
            for (std::size_t place = next; place > begin && goesBefore(items[place], items[place - 1]); --place) {
                std::swap(items[place], items[place - 1]);
            }
        }
    }
    std::vector<Item> merged(count);
    for (std::size_t width = RunLength; width < count; width *= 2) {
        for (std::size_t begin = 0; begin < count; begin += 2 * width) {
            const std::size_t middle = std::min(begin + width, count);
            const std::size_t end = std::min(middle + width, count);
            std::size_t left = begin;
            std::size_t right = middle;
            for (std::size_t next = begin; next < end; ++next) {
                const bool takesRight = left == middle || (right < end && goesBefore(items[right], items[left]));
                merged[next] = std::move(items[takesRight ? right++ : left++]);
            }
        }
        items.swap(merged);
    }
}

} // namespace Brindle
