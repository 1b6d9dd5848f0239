#pragma once

#include <string>

namespace Brindle {

struct DeviceDescription;

/// A screen's size in pixels, and its density.
struct ScreenMetrics {
    static constexpr float UsualDotsPerInch = 96;

    int Width = 0;
    int Height = 0;
    float DotsPerInch = UsualDotsPerInch;

    /// The window that the app runs in.
    static ScreenMetrics Current();
};

/// A device that the user has played on.
struct UserDeviceData {
    std::string DeviceID;
    std::string DeviceType;
    std::string DeviceOS;
    std::string DeviceScreenResolution;
    std::string DeviceOSVersion;
    std::string DeviceModel;
    std::string DeviceLanguage;

    static UserDeviceData GetUserDeviceData(const DeviceDescription& device,
                                            ScreenMetrics screen = ScreenMetrics::Current());
    /// "Tablet" or "Phone".
    static std::string GetDeviceType(ScreenMetrics screen);
    static float DeviceDiagonalSizeInInches(ScreenMetrics screen);

    bool IsSameDevice(const DeviceDescription& device) const;
};

} // namespace Brindle
