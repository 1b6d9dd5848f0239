#pragma once

#include "Engine/Scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace Brindle {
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

} // namespace Brindle::Hub
