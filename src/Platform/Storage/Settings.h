#pragma once

#include "Engine/Core/Fields.h"

#include <filesystem>
#include <string>

namespace Brindle {

/// The addresses and keys of outside services, from a JSON object with these names. By default there are none, and
/// nothing leaves the machine.
struct Settings {
    /// The maker's event endpoint, to which the query is appended.
    std::string EventPrefix;
    std::string CustomerMessagingAddress;
    std::string CustomerMessagingSiteId;
    std::string CustomerMessagingKey;
    std::string BuildVersionAddress;
    std::string SpeechUploadAddress;
    std::string SupportChatAddress;
    std::string SupportWebsiteId;
    std::string WebSite;
    std::string WebClientId;
    std::string AppStoreId;
    std::string SessionRecordingKey;
    std::string AttributionKey;
    std::string ReferralSalt = "brindl";

    static constexpr auto Fields() {
        return std::tuple{
            Field{"EventPrefix", &Settings::EventPrefix},
            Field{"CustomerMessagingAddress", &Settings::CustomerMessagingAddress},
            Field{"CustomerMessagingSiteId", &Settings::CustomerMessagingSiteId},
            Field{"CustomerMessagingKey", &Settings::CustomerMessagingKey},
            Field{"BuildVersionAddress", &Settings::BuildVersionAddress},
            Field{"SpeechUploadAddress", &Settings::SpeechUploadAddress},
            Field{"SupportChatAddress", &Settings::SupportChatAddress},
            Field{"SupportWebsiteId", &Settings::SupportWebsiteId},
            Field{"WebSite", &Settings::WebSite},
            Field{"WebClientId", &Settings::WebClientId},
            Field{"AppStoreId", &Settings::AppStoreId},
            Field{"SessionRecordingKey", &Settings::SessionRecordingKey},
            Field{"AttributionKey", &Settings::AttributionKey},
            Field{"ReferralSalt", &Settings::ReferralSalt},
        };
    }

    /// `$XDG_CONFIG_HOME/brindle/settings.json`.
    static std::filesystem::path DefaultPath();
    /// A missing file gives the defaults. So does a damaged one, which is logged and kept aside.
    static Settings Load(const std::filesystem::path& file);
};

} // namespace Brindle
