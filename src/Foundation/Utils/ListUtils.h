#pragma once

#include "Engine/Core/Random.h"

#include <numeric>
#include <utility>
#include <vector>

namespace Brindle::ListUtils {

/// Throws std::out_of_range for an empty list.
template <class List>
typename List::value_type GetRandomItem(const List& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

template <class T, class... Rest>
std::vector<T> ListOfObjects(T first, Rest... rest) {
    return {std::move(first), std::move(rest)...};
}

/// A copy in a new order. Every order is equally likely.
template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[Random::Range(0, count)]);
    }
    return list;
}

/// Swaps each item in turn with one at any position.
template <class List>
void ShuffleNonAlloc(List& list) {
    for (auto& item : list) {
        std::swap(item, list[Random::Range(0, static_cast<int>(list.size()))]);
    }
}

} // namespace Brindle::ListUtils

namespace Brindle::ArrayUtils {

template <class T>
std::vector<T> ConcatArrays(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace Brindle::ArrayUtils
