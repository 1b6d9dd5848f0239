/*
 * Registers the scenes that start a single game for development. Each game in the wrapper's
 * database gets two launch scenes, which are handed the name of its gameplay scene; the sample and
 * the template are added by hand, together with their own scenes. Registering only stores
 * builders: the harness content is read when a harness scene is built.
 */
#include "MiniGameFramework/Development/GameLaunchScenes.h"

#include "Engine/Assets/Assets.h"
#include "Foundation/Games/MiniGamesDatabase.h"
#include "MiniGameFramework/Development/Examples/MyNewMiniGame.h"
#include "MiniGameFramework/Development/Examples/SampleGame.h"
#include "MiniGameFramework/Development/Harness/SingleGameLauncherScript.h"
#include "MiniGameFramework/Development/Launch/AdaptivityLaunchSceneScript.h"
#include "Platform/Device/SystemServices.h"

namespace Brindle {
namespace {

constexpr char SampleScene[] = "sample_game_scene";
constexpr char TemplateScene[] = "my_new_mini_game_scene";

/// Reads `content/harness/<name>/`. A game without a simplified file there is given its own first words.
SingleGameLearningSources LoadSources(Container& services, const std::string& name) {
    const auto read = [&](const char* file) {
        // For "sample" the first path is "harness/sample/snapshot.json". A missing file reads as
        // an empty string.
        const std::string path = "harness/" + name + "/" + file;
        return Assets::HasFile(path) ? std::string(Assets::GetText(path)) : std::string();
    };
    SingleGameLearningSources sources{read("snapshot.json"), read("simplified.json"), read("progression.json")};
    const auto* learningInfo =
        services.Resolve<MiniGamesDatabaseScriptableObject>().GetMiniGameLearningInfoByIdentifier(name);
    // A file that exists but is empty counts as missing too. If the database does not know the
    // name, the text stays empty.
    if (sources.Simplified.empty() && learningInfo) {
        sources.Simplified = SingleGameLearningSources::SimplifiedFrom(*learningInfo);
    }
    return sources;
}

void RegisterHarness(SceneLoader& scenes, const std::string& name, const std::string& gameScene) {
    // The strings are captured by value, because the builder runs later, when the caller's
    // arguments may be gone.
    scenes.Register(name + "_harness", [=](Scene& scene) {
        scene.CreateScript<SingleGameLauncherScript>("Launcher", gameScene, LoadSources(scene.Services(), name));
    });
}

void RegisterAdaptivityLaunch(SceneLoader& scenes, const std::string& name, const std::string& miniGameId,
                              const std::string& gameScene) {
    scenes.Register(name + "_adaptivity",
                    [=](Scene& scene) { BuildAdaptivityLaunchScene(scene, miniGameId, gameScene); });
}

} // namespace

void RegisterGameLaunchScenes(SceneLoader& scenes) {
    for (const auto& game :
         scenes.Persistent().Services().Resolve<WrapperMiniGamesDatabaseScriptableObject>().MiniGames) {
        const std::string& id = game.MiniGameIdentifier.Value;
        RegisterHarness(scenes, id, game.GamePlaySceneName);
        RegisterAdaptivityLaunch(scenes, id, id, game.GamePlaySceneName);
    }
    scenes.Register(SampleScene, BuildSampleGameScene);
    RegisterHarness(scenes, "sample", SampleScene);
    // The scene's name and the game's id differ here: the scene is "sample_adaptivity", but it is
    // launched under the photo game's id.
    RegisterAdaptivityLaunch(scenes, "sample", MiniGameIdCatalogueSO().ARPhoto.Value, SampleScene);

    scenes.Register(TemplateScene, BuildMyNewMiniGameScene);
    RegisterHarness(scenes, "template", TemplateScene);
}

} // namespace Brindle
