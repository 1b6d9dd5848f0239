/*
 * Lower-cases the voice, so "AM1" gives the bundle "voiceovers_am1" and the index "am1.bin".
 */
#include "Learning/VoiceOvers/VoiceOverFiles.h"

#include "Engine/Core/Text.h"

namespace Brindle {

VoiceOverFiles VoiceOverFiles::Of(std::string_view voice) {
    const std::string name = voice.empty() ? "default" : ToLower(voice);
    return {"voiceovers_" + name, name + ".bin"};
}

} // namespace Brindle
