#pragma once

#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Brindle {

/// Reads one game's part of a snapshot key by key. A missing or null key keeps the field's default; a key of the wrong
/// type, or a part that is no object, throws with the game's name, so a damaged snapshot is never half applied.
class SnapshotPartReader {
public:
    SnapshotPartReader(const IMiniGameSpecificUserAppDataSnapshotProvider& provider, std::string_view gameName)
        : _part(provider.Provide()), _gameName(gameName) {
        if (!_part.is_object()) {
            throw std::runtime_error(fmt::format("The {} snapshot holds no object", _gameName));
        }
    }

    template <typename T>
    void Read(const char* key, T& value) const {
        const auto found = _part.find(key);
        if (found == _part.end() || found->is_null()) {
            return;
        }
        try {
            value = found->get<T>();
        } catch (const Json::exception& error) {
            throw std::runtime_error(fmt::format("The {} snapshot has a bad \"{}\": {}", _gameName, key, error.what()));
        }
    }

private:
    Json _part;
    std::string _gameName;
};

} // namespace Brindle
