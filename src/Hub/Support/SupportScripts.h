#pragma once

#include "Engine/Scene/Component.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Brindle {
class ICrashlyticsImplementation;
class RecordStore;
class UserData;
} // namespace Brindle

// Small parts of the hub that belong to no larger flow.
namespace Brindle::Hub {

/// Gives this installation a device id, once: an existing one is never replaced.
class DeviceIdInitializerScript final : public Component {
public:
    void Construct(UserData& userData) { _userData = &userData; }

    /// A version 4 UUID from the cryptographic generator.
    static std::string GenerateDeviceIdentifier();

private:
    void Start() override;

    UserData* _userData = nullptr;
};

namespace LoadTextFile {
/// A text of the hub's resources, "WrapperCity/Text/" and the name; none when there is no such file.
std::optional<std::string> LoadResourceTextFile(std::string_view jsonName);
} // namespace LoadTextFile

/// Hands each failure of the local save store to crash reporting.
class StorwickExceptionsTracker final : public Owner {
public:
    void Construct(RecordStore& store, ICrashlyticsImplementation& crashlyticsImplementation);

    void ExceptionTriggeredHandler(std::exception_ptr exception);

private:
    ICrashlyticsImplementation* _crashlyticsImplementation = nullptr;
};

} // namespace Brindle::Hub
