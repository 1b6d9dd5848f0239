#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/Microphone.h"

#include <memory>

namespace Brindle {

/// The default sound device, for `AudioSystem::SetOutput`. Without one it warns and gives null, which is silence.
std::unique_ptr<IAudioOutput> OpenSdlAudioOutput();

/// The default recording device, which is not touched before `Start`. Without one it warns once and records silence.
std::unique_ptr<IMicrophone> MakeSdlMicrophone();

} // namespace Brindle
