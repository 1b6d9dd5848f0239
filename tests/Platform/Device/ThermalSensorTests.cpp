/*
 * Builds a small tree of thermal zone files in a temporary folder and checks the level that the
 * sensor derives from it. Each step adds or overwrites files and then makes a new sensor, so the
 * steps build on one another and their order matters.
 */
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Device/ThermalSensor.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Brindle {

namespace {

void WriteZoneFile(const std::filesystem::path& zone, const char* name, const char* text) {
    std::filesystem::create_directories(zone);
    std::ofstream(zone / name) << text << "\n";
}

} // namespace

TEST(ThermalSensor, TheFirstZoneWithACriticalPointGivesTheLevel) {
    TemporaryFolder zones;
    EXPECT_EQ(SystemThermalSensor(zones.Path()).TemperatureLevel(), std::nullopt) << "no zones";

    // The first zone names no critical point, so the second one counts.
    WriteZoneFile(zones.Path() / "thermal_zone0", "temp", "70000");
    WriteZoneFile(zones.Path() / "thermal_zone0", "trip_point_0_type", "passive");
    WriteZoneFile(zones.Path() / "thermal_zone0", "trip_point_0_temp", "75000");
    EXPECT_EQ(SystemThermalSensor(zones.Path()).TemperatureLevel(), std::nullopt);

    WriteZoneFile(zones.Path() / "thermal_zone1", "temp", "45000");
    WriteZoneFile(zones.Path() / "thermal_zone1", "trip_point_0_type", "hot");
    WriteZoneFile(zones.Path() / "thermal_zone1", "trip_point_0_temp", "80000");
    WriteZoneFile(zones.Path() / "thermal_zone1", "trip_point_1_type", "critical");
    WriteZoneFile(zones.Path() / "thermal_zone1", "trip_point_1_temp", "90000");
    // The level is the temperature over the critical point: 45000 / 90000 = 0.5. Dividing by the
    // hot point of 80000 would give 0.5625.
    EXPECT_EQ(SystemThermalSensor(zones.Path()).TemperatureLevel(), 0.5f);

    WriteZoneFile(zones.Path() / "thermal_zone1", "temp", "95000");
    EXPECT_EQ(SystemThermalSensor(zones.Path()).TemperatureLevel(), 1.0f) << "held at the critical point";
    // Text that is no number gives no level, not zero.
    WriteZoneFile(zones.Path() / "thermal_zone1", "temp", "warm");
    EXPECT_EQ(SystemThermalSensor(zones.Path()).TemperatureLevel(), std::nullopt);
}

} // namespace Brindle
