#pragma once

#include <cstdint>
#include <string>

namespace Brindle {

class DataFolder;
class FileStore;
class IIdGenerator;

/// What does not change while the app runs. The defaults are the headless device.
struct DeviceDescription {
    /// Random, and kept in the data folder.
    std::string Id;
    std::string Model = "Headless";
    std::string OperatingSystem = "Linux";
    /// The English name of the system's language.
    std::string Language = "English";
    /// The locale's two-letter code and its English name; empty when the locale names no country.
    std::string CountryCode = "US";
    std::string CountryName = "United States";
    std::string TimeZone = "America/New_York";
    std::int64_t MemoryMegabytes = 4096;
};

class IDeviceInformation {
public:
    virtual ~IDeviceInformation() = default;

    virtual const DeviceDescription& Description() const = 0;
    /// Where the data folder lies. Throws when the system cannot tell.
    virtual std::int64_t FreeDiskMegabytes() const = 0;
};

/// Describes the machine that the app runs on.
class SystemDeviceInformation final : public IDeviceInformation {
public:
    SystemDeviceInformation(DataFolder& folder, FileStore& files, IIdGenerator& ids);

    const DeviceDescription& Description() const override { return _description; }
    std::int64_t FreeDiskMegabytes() const override;

private:
    DataFolder& _folder;
    DeviceDescription _description;
};

/// Describes the same device on every machine, so that headless runs can be compared.
class FixedDeviceInformation final : public IDeviceInformation {
public:
    FixedDeviceInformation(FileStore& files, IIdGenerator& ids);

    const DeviceDescription& Description() const override { return _description; }
    std::int64_t FreeDiskMegabytes() const override { return 10'000; }

private:
    DeviceDescription _description;
};

} // namespace Brindle
