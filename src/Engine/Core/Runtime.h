#pragma once

#include "Engine/Async/Threads.h"

#include <cstdint>

namespace Brindle {

struct RuntimeOptions {
    uint64_t Seed = 1;
    BackgroundPacing Pacing = BackgroundPacing::Lockstep;
};

/// One run of the engine, on the thread that makes it. Its end resets all process-wide state, so another may follow.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs one frame, `realSeconds` after the last. FramePhase gives the order.
    void RunFrame(double realSeconds);

    /// Raises the quit event, then ends the scenes and services. The destructor does so if nobody has.
    void Quit();

private:
    bool _hasQuit = false;
};

} // namespace Brindle
