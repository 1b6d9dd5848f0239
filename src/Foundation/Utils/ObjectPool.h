#pragma once

#include <map>
#include <optional>
#include <ranges>
#include <vector>

namespace Brindle {

/// Keeps objects for reuse, in one last-in first-out stack for each key. It never makes objects itself.
template <class Key, class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    virtual std::optional<T> Get(const Key& key) {
        const auto found = _stacks.find(key);
        if (found == _stacks.end() || found->second.empty()) {
            return std::nullopt;
        }
        std::optional<T> object = std::move(found->second.back());
        found->second.pop_back();
        return object;
    }

    virtual void Put(const Key& key, T object) { _stacks[key].push_back(std::move(object)); }
    virtual void Clear() { _stacks.clear(); }

    auto GetAllStacks() const { return std::views::values(_stacks); }

private:
    std::map<Key, std::vector<T>> _stacks;
};

} // namespace Brindle
