#pragma once

#include "Engine/Core/Json.h"

namespace Brindle {

/// The game's own app data in a session snapshot, for the game's snapshot parser.
class IMiniGameSpecificUserAppDataSnapshotProvider {
public:
    virtual ~IMiniGameSpecificUserAppDataSnapshotProvider() = default;

    virtual Json Provide() const = 0;
};

class MiniGameSpecificUserAppDataSnapshotProvider final : public IMiniGameSpecificUserAppDataSnapshotProvider {
public:
    explicit MiniGameSpecificUserAppDataSnapshotProvider(Json appDataSnapshot)
        : _appDataSnapshot(std::move(appDataSnapshot)) {}

    Json Provide() const override { return _appDataSnapshot; }

private:
    Json _appDataSnapshot;
};

} // namespace Brindle
