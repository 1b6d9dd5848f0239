#pragma once

#include "Learning/Entities/UserAppData.h"
#include "Learning/Entities/UserDeviceData.h"
#include "Learning/Entities/Version.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindle {

/// One parameter of the link that the app was installed from.
struct MarketingParam {
    std::string ParamName;
    std::string Param;
};

struct UserGeoData {
    std::string Country;
    std::string City;
    std::string TimeZone;
    std::string FullCountryName;
};

struct UserReferralInfo {
    int ReferralRewardsEarned = 0;
    int ReferralRewardsApplied = 0;
    bool RefereeProcessed = false;
};

/// The part of a user that says nothing personal.
struct UserNonPersonalData {
    std::vector<UserDeviceData> UserDevicesData;
    std::optional<Brindle::UserGeoData> UserGeoData;
};

/// The signed-in user as the cloud keeps it.
struct UserEntity {
    std::string Id;
    DateTime CreatedAt;
    std::optional<Version> CreatedInAppVersion;
    int CreatedInAppBuildNumber = 0;
    std::vector<UserAppDataPtr> UserAppData;
    /// Absent until the user's first device has been recorded.
    std::optional<std::vector<UserDeviceData>> UserDevicesData;
    std::optional<Brindle::UserGeoData> UserGeoData;
    std::optional<UserReferralInfo> ReferralInfo;
    std::vector<MarketingParam> InstallLinkParams;

    /// The first record of that kind, or null.
    template <typename Record>
    std::shared_ptr<Record> GetUserAppData() const {
        for (const UserAppDataPtr& data : UserAppData) {
            if (auto record = std::dynamic_pointer_cast<Record>(data)) {
                return record;
            }
        }
        return nullptr;
    }
};

using UserPtr = std::shared_ptr<UserEntity>;

} // namespace Brindle
