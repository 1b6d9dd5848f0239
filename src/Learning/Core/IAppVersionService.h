#pragma once

#include "Engine/Async/Task.h"

#include <optional>
#include <string>

namespace Brindle {

/// The version of the running app, by which learning content is filtered.
class IAppVersionService {
public:
    virtual ~IAppVersionService() = default;

    virtual Task<std::string> GetAppVersion() = 0;
    virtual Task<int> GetBuildNumber() = 0;
    /// Inclusive at both ends; an absent bound does not limit. Throws for a text that is no `Version`.
    virtual bool IsVersionInRange(const std::string& version, const std::optional<std::string>& min,
                                  const std::optional<std::string>& max) const = 0;
};

} // namespace Brindle
