/*
 * Sets up two things when their components start: a device id, if none is stored, and the app's
 * language.
 */
#include "Hub/Support/SupportScripts.h"

#include "Data/Local/UserData.h"
#include "Engine/Ui/Localization.h"
#include "Platform/Device/DeviceInformation.h"
#include "Platform/Security/Crypto.h"

namespace Brindle::Hub {

std::string DeviceIdInitializerScript::GenerateDeviceIdentifier() {
    std::string bytes = Crypto::RandomBytes(16);
    // The upper half of byte 6 becomes the version, 4: 0xAB turns into 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 become 10, the variant: 0xFF turns into 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = Crypto::ToHex(bytes);
    // The 32 hex digits are cut into groups of 8, 4, 4, 4 and 12.
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

void DeviceIdInitializerScript::Start() {
    if (_userData->CityWrapper.GetDeviceId().empty()) {
        _userData->CityWrapper.SetDeviceId(GenerateDeviceIdentifier());
    }
}

std::string LocalizationUtils::GetDeviceLanguage(const IDeviceInformation& device) {
    return device.Description().Language;
}

void LocalizationInitializerScript::SetLanguageInApp() {
    if (Localization::HasLanguage(LocalizationUtils::DefaultLanguage)) {
        Localization::SetCurrentLanguage(LocalizationUtils::DefaultLanguage);
    }
}

} // namespace Brindle::Hub
