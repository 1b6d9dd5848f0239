#pragma once

#include <string>

namespace Brindle {

/// Which build of the app this is.
struct AppBuild {
    std::string Version = "1.0.0";
    int BuildNumber = 1;
};

} // namespace Brindle
