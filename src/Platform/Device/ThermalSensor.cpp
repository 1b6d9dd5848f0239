/*
 * Turns a directory of thermal zones into one level: a zone's present temperature divided by its
 * critical one. Every query lists the zones afresh and takes the first in sorted order whose two
 * values can be used.
 */
#include "Platform/Device/ThermalSensor.h"

#include "Engine/Core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace Brindle {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadLine(const fs::path& file) {
    std::ifstream stream(file);
    std::string line;
    if (!stream || !std::getline(stream, line)) {
        return std::nullopt;
    }
    return std::string(Trim(line));
}

/// In millidegrees, as the system reports them.
std::optional<double> ReadMillidegrees(const fs::path& file) {
    const std::optional<std::string> line = ReadLine(file);
    return line ? ParseNumber<double>(*line) : std::nullopt;
}

std::optional<double> CriticalMillidegrees(const fs::path& zone) {
    // Trip points are tried from 0 upwards, and the first number without a type file ends the
    // search.
    for (int trip = 0;; ++trip) {
        const std::optional<std::string> type = ReadLine(zone / fmt::format("trip_point_{}_type", trip));
        if (!type) {
            return std::nullopt;
        }
        if (*type == "critical") {
            return ReadMillidegrees(zone / fmt::format("trip_point_{}_temp", trip));
        }
    }
}

} // namespace

std::optional<float> SystemThermalSensor::TemperatureLevel() const {
    std::error_code error;
    std::vector<fs::path> zones;
    for (fs::directory_iterator entry(_zones, error); entry != fs::directory_iterator(); entry.increment(error)) {
        if (entry->path().filename().string().starts_with("thermal_zone")) {
            zones.push_back(entry->path());
        }
    }
    // Directory order is unspecified, so sorting keeps the choice repeatable. It compares text:
    // thermal_zone10 comes before thermal_zone2.
    std::ranges::sort(zones);
    for (const fs::path& zone : zones) {
        const std::optional<double> critical = CriticalMillidegrees(zone);
        const std::optional<double> now = ReadMillidegrees(zone / "temp");
        // Zones lacking either value are passed over. 45000 now against 90000 critical gives 0.5.
        if (critical && now && *critical > 0) {
            return static_cast<float>(std::clamp(*now / *critical, 0.0, 1.0));
        }
    }
    return std::nullopt;
}

} // namespace Brindle
