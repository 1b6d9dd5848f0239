#pragma once

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Text.h"
#include "Learning/VoiceOvers/VoiceOverFiles.h"

#include <map>
#include <string>

namespace Brindle::VoiceOverAnalyticsEvents {

/// Emitted for each clip when it is chosen, and again when it starts. It carries a `Data` with both parameters.
inline constexpr char OnAppVoiceOverPlayed[] = "app_voice_over_played";
inline constexpr char FilePartIdParam[] = "file_part_id";
inline constexpr char FullFileIdParam[] = "full_file_id";

using Data = std::map<std::string, std::string>;

inline void EmitPlayed(std::string_view clipName, const std::string& fullId) {
    EventBus::Emit(OnAppVoiceOverPlayed,
                   Data{{FilePartIdParam, ReplaceAll(clipName, VoiceOverFiles::ClipNameSeparator, "--")},
                        {FullFileIdParam, fullId}});
}

} // namespace Brindle::VoiceOverAnalyticsEvents
