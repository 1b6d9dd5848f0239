#pragma once

namespace Brindle {
class IMiniGameSpecificUserAppDataSnapshotProvider;
}

namespace Brindle::Runner {

/// The runner's app data as a session snapshot holds it.
struct SnapshottedRunnerUserAppData final {
    bool TutorialFinished = false;
    int NumberOfRun = 0;
};

/// Reads the runner's part of a snapshot key by key. A key that is absent keeps its default; one of the wrong kind, or
/// a part that is no object, throws `std::runtime_error`.
class RunnerUserAppDataSnapshotParser final {
public:
    static SnapshottedRunnerUserAppData Parse(const IMiniGameSpecificUserAppDataSnapshotProvider& provider);
};

} // namespace Brindle::Runner
