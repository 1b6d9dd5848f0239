#pragma once

#include "Data/Snapshots/GameProgressSnapshot.h"

namespace Brindle::Cooking {

/// The drink bar's app data as a session snapshot holds it.
using SnapshottedCookingUserAppData = SnapshottedGameProgress;

/// Reads the drink bar's part of a snapshot key by key. An absent key keeps its default; one of the wrong kind, or a
/// part that is no object, throws `std::runtime_error`.
class CookingUserAppDataSnapshotParser final {
public:
    static SnapshottedCookingUserAppData Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider);
};

} // namespace Brindle::Cooking
