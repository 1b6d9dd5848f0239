#pragma once

#include "Data/Snapshots/GameProgressSnapshot.h"

namespace Brindle::Photo {

/// The photo game's app data as a session snapshot holds it.
using SnapshottedARUserAppData = SnapshottedGameProgress;

/// Reads the photo game's part of a snapshot by its field names. An absent or null field keeps its default; one of
/// the wrong kind, or a part that is no object, throws `std::runtime_error`.
class ARUserAppDataSnapshotParser final {
public:
    static SnapshottedARUserAppData Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider);
};

} // namespace Brindle::Photo
