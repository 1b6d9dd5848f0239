/*
 * Registers the learning core with the app-wide container, and separately gives a scene its
 * voice-over system.
 */
#include "Learning/LearningInstaller.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "Learning/Content/LearningAssets.h"
#include "Learning/Session/LearningAdaptivityScript.h"
#include "Learning/Storage/LearningAdaptivityFirestoreDataProviderImpl.h"
#include "Learning/VoiceOvers/VoiceOverSystemScript.h"

namespace Brindle {
namespace {

// Takes the asset type from the loader's return type. The loader runs when the container calls the
// factory, not during installation.
template <typename Asset>
void BindAsset(Container& container, Asset (*load)()) {
    container.BindFactory<Asset>([load](Container&) { return std::make_unique<Asset>(load()); });
}

} // namespace

void InstallLearning(Container& container) {
    BindAsset(container, LoadLanguageNodeAssets);
    BindAsset(container, LoadLearningInfoAssets);
    BindAsset(container, LoadLanguageConnectionAssets);
    container.Bind<ILearningAdaptivityDataProvider, LearningAdaptivityFirestoreDataProviderImpl>();
    container.Bind<LearningAdaptivity>();
    container.Bind<LearningAdaptivityScript>().As<IGlobalMiniGameEventHandler>();
}

VoiceOverSystemScript& InstallVoiceOverSystem(Scene& scene, const std::vector<std::string>& voices) {
    auto& source = scene.CreateScript<AudioSource>("VoiceOverSystem", AudioClip(), AudioGroup::Voice);
    // The script joins the audio source's own object and receives that source, so the source must
    // be created first. It starts with an empty clip.
    auto& system = source.Object().AddComponent<VoiceOverSystemScript>(source, voices);
    // Binds the existing component, so code that resolves IVoiceOverSystem from the scene's
    // services gets this same object.
    scene.Services().BindInstance(system).As<IVoiceOverSystem>();
    return system;
}

} // namespace Brindle
