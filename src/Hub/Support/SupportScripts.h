#pragma once

#include "Engine/Scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace Brindle {
class IDeviceInformation;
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

namespace LocalizationUtils {
inline constexpr std::string_view DefaultLanguage = "English";
/// The English name of the system's language, such as "English".
std::string GetDeviceLanguage(const IDeviceInformation& device);
} // namespace LocalizationUtils

/// Makes English the app's language at start, when the texts have it, whatever the system's language is.
class LocalizationInitializerScript final : public Component {
public:
    /// Keeps the current language when the texts have no English.
    static void SetLanguageInApp();

private:
    void Start() override { SetLanguageInApp(); }
};

} // namespace Brindle::Hub
