/*
 * Describes the current device for the user's record, using its screen metrics to tell tablets
 * from phones.
 */
#include "Learning/Entities/UserDeviceData.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Screen.h"
#include "Platform/Device/DeviceInformation.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Brindle {

ScreenMetrics ScreenMetrics::Current() {
    return {Global<Screen>().Width(), Global<Screen>().Height()};
}

// The resolution puts height first: a width of 1080 and a height of 1920 give "1920x1080".
UserDeviceData UserDeviceData::GetUserDeviceData(const DeviceDescription& device, ScreenMetrics screen) {
    return {.DeviceID = device.Id,
            .DeviceType = GetDeviceType(screen),
            .DeviceOS = "ANDROID",
            .DeviceScreenResolution = fmt::format("{}x{}", screen.Height, screen.Width),
            .DeviceOSVersion = device.OperatingSystem,
            .DeviceModel = device.Model,
            .DeviceLanguage = device.Language};
}

std::string UserDeviceData::GetDeviceType(ScreenMetrics screen) {
    constexpr float LargestPhoneInches = 6.5f;
    const auto [shorter, longer] = std::minmax(screen.Width, screen.Height);
    // Tall screens count as phones at any size: 1080 by 2400 fails, since 2400 is not below 2160.
    // A screen of 1200 by 1920 passes, and at 96 dots per inch its diagonal is about 23.6 inches,
    // so it is a tablet.
    const bool isSquarish = longer < 2 * shorter;
    return isSquarish && DeviceDiagonalSizeInInches(screen) > LargestPhoneInches ? "Tablet" : "Phone";
}

float UserDeviceData::DeviceDiagonalSizeInInches(ScreenMetrics screen) {
    return std::hypot(screen.Width / screen.DotsPerInch, screen.Height / screen.DotsPerInch);
}

bool UserDeviceData::IsSameDevice(const DeviceDescription& device) const {
    return DeviceID == device.Id;
}

} // namespace Brindle
