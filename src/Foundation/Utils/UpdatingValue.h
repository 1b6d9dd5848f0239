/*
 * Wraps a value or a vector so that each write goes through a method, which stores first and
 * raises OnValueChange afterwards. The event carries no arguments, so listeners read the new state
 * back from the object. In the list, an index is checked before the vector is touched, so a
 * rejected call changes nothing.
 */
#pragma once

#include "Engine/Core/Event.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace Brindle {

/// A value that tells its listeners of every write, also of one that changes nothing.
template <class T>
class UpdatingValue {
public:
    explicit UpdatingValue(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        OnValueChange.Invoke();
    }

    Event<> OnValueChange;

private:
    T _value;
};

/// A list that tells its listeners of every write. A bad index throws std::out_of_range, and tells nobody.
template <class T>
class UpdatingValueList {
public:
    const std::vector<T>& Value() const { return _value; }
    void SetValue(std::vector<T> items) {
        _value = std::move(items);
        OnValueChange.Invoke();
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    // An index equal to the count is allowed and appends: with 3 items, 0 to 3 are valid here but
    // only 0 to 2 in RemoveAt.
    void Insert(int index, T item) {
        _value.insert(Position(index, Count()), std::move(item));
        OnValueChange.Invoke();
    }
    void Set(int index, T item) {
        // A negative index converts to a huge size_t, so at() rejects it too.
        _value.at(index) = std::move(item);
        OnValueChange.Invoke();
    }
    // Takes out only the first equal item; listeners are told even when none was found.
    void Remove(const T& item) {
        if (const int index = IndexOf(item); index >= 0) {
            _value.erase(_value.begin() + index);
        }
        OnValueChange.Invoke();
    }
    void RemoveAt(int index) {
        // On an empty list the last index is -1, so whatever index is passed throws.
        _value.erase(Position(index, Count() - 1));
        OnValueChange.Invoke();
    }
    void Clear() { SetValue({}); }

    int Count() const { return static_cast<int>(_value.size()); }
    const T& operator[](int index) const { return _value.at(index); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when the item is not there.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(_value, item);
        return found == _value.end() ? -1 : static_cast<int>(found - _value.begin());
    }
    void CopyTo(std::span<T> target, size_t index) const {
        // The first test keeps the subtraction from wrapping below zero. A target of 5 with index
        // 3 has 2 places left, so a list of 3 throws before anything is copied.
        if (index > target.size() || target.size() - index < _value.size()) {
            throw std::out_of_range("The list does not fit into the target");
        }
        std::ranges::copy(_value, target.subspan(index).begin());
    }
    auto begin() const { return _value.begin(); }
    auto end() const { return _value.end(); }

    Event<> OnValueChange;

private:
    auto Position(int index, int last) {
        if (index < 0 || index > last) {
            throw std::out_of_range("The index is outside the list");
        }
        return _value.begin() + index;
    }

    std::vector<T> _value;
};

} // namespace Brindle
