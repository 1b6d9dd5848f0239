#pragma once

#include <string>
#include <string_view>

namespace Brindle {

/// Where the recordings of one voice are. The content builder and the app both go by this.
struct VoiceOverFiles {
    static constexpr char CacheAssetBundle[] = "voiceoverscache";
    static constexpr char ClipExtension[] = ".ogg";
    /// A clip is named `<search name>^<identifiers of its words>^<take>`.
    static constexpr char ClipNameSeparator[] = "^";

    /// The bundle of clips, such as "voiceovers_am1". The voice with the empty name has "voiceovers_default".
    std::string AssetBundleName;
    /// The index, within `CacheAssetBundle`.
    std::string CacheName;

    static VoiceOverFiles Of(std::string_view voice);
};

} // namespace Brindle
