#pragma once

#include <string_view>

namespace Brindle {
class AudioSource;
class RandomAudioClipContainerScript;
class SceneObject;
} // namespace Brindle

namespace Brindle::Cooking {

/// The two takes of a kitchen sound, "cooking/NAME1" and "cooking/NAME2", held by the station that plays them.
RandomAudioClipContainerScript& AddSoundTakes(SceneObject& station, std::string_view name);

/// One take at random, through the station's own audio source.
void PlayRandomTake(AudioSource& source, const RandomAudioClipContainerScript& takes);

} // namespace Brindle::Cooking
