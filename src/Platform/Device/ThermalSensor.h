#pragma once

#include <filesystem>
#include <optional>

namespace Brindle {

/// How warm the device is, for testers who look into a slow frame.
class IThermalSensor {
public:
    virtual ~IThermalSensor() = default;

    /// From 0, cold, to 1, where the system starts to throttle. Nothing when the system reports no temperature.
    virtual std::optional<float> TemperatureLevel() const = 0;
};

/// Reads the first thermal zone of the system that names a critical temperature.
class SystemThermalSensor final : public IThermalSensor {
public:
    explicit SystemThermalSensor(std::filesystem::path zones) : _zones(std::move(zones)) {}

    std::optional<float> TemperatureLevel() const override;

private:
    std::filesystem::path _zones;
};

/// The headless device, whose level is set by hand.
class FixedThermalSensor final : public IThermalSensor {
public:
    std::optional<float> Level;

    std::optional<float> TemperatureLevel() const override { return Level; }
};

} // namespace Brindle
