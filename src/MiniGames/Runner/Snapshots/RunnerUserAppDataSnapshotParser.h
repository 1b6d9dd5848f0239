#pragma once

#include "Data/Snapshots/GameProgressSnapshot.h"

namespace Brindle::Runner {

/// The runner's app data as a session snapshot holds it.
using SnapshottedRunnerUserAppData = SnapshottedGameProgress;

/// Reads the runner's part of a snapshot key by key. A key that is absent keeps its default; one of the wrong kind, or
/// a part that is no object, throws `std::runtime_error`.
class RunnerUserAppDataSnapshotParser final {
public:
    static SnapshottedRunnerUserAppData Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider);
};

} // namespace Brindle::Runner
