#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle::Music {

// The game's places for effects, voice-overs and music of its own. The song and the key words carry every sound the
// game makes today, so all three are bound with the scene and stay empty.

class MusicSFXScript final : public Component {};

class MusicVoiceOversScript final : public Component {};

class MusicGameMusicScript final : public Component {};

} // namespace Brindle::Music
