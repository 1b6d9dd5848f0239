/*
 * Loads the two takes of a station's sound onto the station's object and plays a random one on
 * request; the shelves add theirs when built and play it when fruit is put back.
 */
#include "MiniGames/Cooking/Stations/StationSounds.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGameFramework/Widgets/SoundScripts.h"

#include <string>

namespace Brindle::Cooking {

RandomAudioClipContainerScript& AddSoundTakes(SceneObject& station, std::string_view name) {
    const std::string path = "cooking/" + std::string(name);
    return station.AddComponent<RandomAudioClipContainerScript>(
        std::vector{AudioClip::Load(path + "1"), AudioClip::Load(path + "2")});
}

void PlayRandomTake(AudioSource& source, const RandomAudioClipContainerScript& takes) {
    source.PlayOneShot(takes.GetRandomClip());
}

} // namespace Brindle::Cooking
