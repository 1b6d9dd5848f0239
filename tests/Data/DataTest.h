#pragma once

#include "Support/PlatformTest.h"

namespace Brindle {

/// The layers up to the data layer, composed as in the app, with the backend started and one signed-in child.
class DataTest : public PlatformTest {
protected:
    /// Starts the app anew on the same data folder; the child stays signed in.
    void StartData();

    std::string UserId;
};

} // namespace Brindle
