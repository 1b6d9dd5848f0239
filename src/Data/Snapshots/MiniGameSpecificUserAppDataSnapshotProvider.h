#pragma once

#include "Engine/Core/Json.h"

namespace Brindle {

/// Hands one game's part of a session snapshot to that game's own reader.
class IMiniGameSpecificUserAppDataSnapshotProvider {
public:
    virtual ~IMiniGameSpecificUserAppDataSnapshotProvider() = default;
    virtual Json Provide() const = 0;
};

/// The part as it was read from the snapshot.
class MiniGameSpecificUserAppDataSnapshotProvider final : public IMiniGameSpecificUserAppDataSnapshotProvider {
public:
    explicit MiniGameSpecificUserAppDataSnapshotProvider(Json appDataSnapshot)
        : _appDataSnapshot(std::move(appDataSnapshot)) {}

    Json Provide() const override { return _appDataSnapshot; }

private:
    Json _appDataSnapshot;
};

} // namespace Brindle
