/*
 * Answers questions about the app's version from an AppBuild record, through tasks that are
 * complete when they are returned, and leaves the range check to Version.
 */
#pragma once

#include "Learning/Core/IAppVersionService.h"
#include "Learning/Entities/Version.h"
#include "Platform/Device/AppBuild.h"

namespace Brindle {

/// The version and number that this build declares.
class AppVersionFromBuildImpl final : public IAppVersionService {
public:
    explicit AppVersionFromBuildImpl(const AppBuild& build) : _build(build) {}

    Task<std::string> GetAppVersion() override { return TaskFromResult(_build.Version); }
    Task<int> GetBuildNumber() override { return TaskFromResult(_build.BuildNumber); }
    bool IsVersionInRange(const std::string& version, const std::optional<std::string>& min,
                          const std::optional<std::string>& max) const override {
        return Version::Parse(version).IsInRange(min, max);
    }

private:
    // Kept by reference, so the record has to outlive this service.
    const AppBuild& _build;
};

} // namespace Brindle
