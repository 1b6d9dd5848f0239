/*
 * Builds the runner's data from two JSON assets: default word sets with their practice counts, and
 * one picture template per word. The effects are not read from JSON but made here, as functions
 * that put a fresh child under a given parent when called. Both Load functions return a filled
 * value, from which a random word set can be drawn or a word looked up by its identifier.
 */
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Ui/Palette.h"
#include "Foundation/Utils/ListUtils.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle::Runner {

namespace {

/// A burst that removes itself once its sparks are gone.
SceneObject& AddBurst(SceneObject& parent, const std::string& name, std::vector<Color> colors, int count, float speed,
                      float size, std::string sprite) {
    SceneObject& burst = parent.CreateChild(name);
    ParticleSettings settings;
    settings.Sprites = {Assets::GetSprite(sprite)};
    settings.Colors = std::move(colors);
    // Without a loop and with a rate of 0, the one burst of count sparks is the whole effect.
    settings.Loops = false;
    settings.Rate = 0;
    settings.Burst = count;
    settings.Duration = 0.1f;
    settings.Shape = EmitterShape::Sphere;
    settings.Radius = 0.3f;
    // The given speed and size are upper ends: the collect effect's 9 and 0.8 become 4.5 to 9 and
    // 0.48 to 0.8.
    settings.Speed = {speed * 0.5f, speed};
    settings.Size = {size * 0.6f, size};
    settings.Life = {0.5f, 0.9f};
    settings.Drag = 0.8f;
    settings.EndScale = 0.3f;
    // World space leaves the sparks where they were thrown while the parent moves on.
    settings.Space = ParticleSpace::World;
    settings.Ending = ParticleEnding::Destroy;
    burst.AddComponent<ParticleSystem>(std::move(settings), 5);
    return burst;
}

} // namespace

RaceThroughLearningData RunnerConfigurationScriptableObject::GetRandomLearningData() const {
    // Checked first, because a random pick needs at least one element.
    if (DefaultLearningDatas.empty()) {
        throw std::out_of_range("The runner has no default words");
    }
    return ListUtils::GetRandomItem(DefaultLearningDatas);
}

RunnerConfigurationScriptableObject RunnerConfigurationScriptableObject::Load() {
    RunnerConfigurationScriptableObject configuration;
    const Json tuning = ParseJson(Assets::GetText("runner/tuning.json"));
    // The practice count stands on the entry, not on the word, so all words of an entry share it;
    // without one, each gets 1.
    for (const Json& entry : tuning.at("DefaultLearningDatas")) {
        RaceThroughLearningData data;
        for (const Json& word : entry.at("Words")) {
            const std::string identifier = word.get<std::string>();
            // No text of its own: the run shows the word's node text.
            data.AddLearningItem(
                {.ContentIdentifier = identifier, .PairedPracticesCount = entry.value("PairedPracticesCount", 1)});
        }
        configuration.DefaultLearningDatas.push_back(std::move(data));
    }
    configuration.DefaultPractices = tuning.value("DefaultPractices", 1);
    configuration.DefaultTutorialPractices = tuning.value("DefaultTutorialPractices", 0);
    // The effect lambdas capture nothing, so they stay usable after Load has returned and in
    // copies of the configuration.
    configuration.PlayerSmokePuffPrefab = [](SceneObject& parent) -> SceneObject& {
        return AddBurst(parent, "Smoke", {Color(0.8f, 0.8f, 0.86f, 0.9f), Color(0.6f, 0.6f, 0.68f, 0.9f)}, 4, 1.5f,
                        1.4f, "ui/circle");
    };
    configuration.PlayerItemCollectEffect = [](SceneObject& parent) -> SceneObject& {
        return AddBurst(parent, "Collect", {Palette::Sun, Palette::Leaf, Palette::Sky}, 24, 9, 0.8f, "ui/sparkle");
    };
    configuration.PlayerItemIncorrectEffect = [](SceneObject& parent) -> SceneObject& {
        return AddBurst(parent, "Wrong", {Palette::Coral, Color(0.5f, 0.5f, 0.55f, 1)}, 16, 5, 0.9f, "ui/circle");
    };
    configuration.ObstacleHitExplosionPrefab = [](SceneObject& parent) -> SceneObject& {
        return AddBurst(parent, "Explosion", {Palette::Coral, Palette::Sun}, 30, 10, 1.2f, "ui/circle");
    };
    return configuration;
}

// Searches in list order and returns the first match. The pointer goes into Items, so it holds
// only until that vector is changed or destroyed.
const RaceThroughItemScriptableObject*
RunnerItemsScriptableObject::GetItemDataByContentIdentifier(std::string_view contentIdentifier) const {
    const auto found = std::ranges::find(Items, contentIdentifier, &RaceThroughItemScriptableObject::ContentIdentifier);
    return found == Items.end() ? nullptr : &*found;
}

RunnerItemsScriptableObject RunnerItemsScriptableObject::Load() {
    RunnerItemsScriptableObject items;
    const Json list = ParseJson(Assets::GetText("runner/items.json"));
    for (const Json& word : list.at("Items")) {
        const std::string identifier = word.get<std::string>();
        // The template keeps its own copy of identifier, since it is called after this loop
        // variable is gone. The sprite too is fetched on that later call, not while loading.
        items.Items.push_back({identifier, [identifier](SceneObject& parent) -> SceneObject& {
                                   SceneObject& model = parent.CreateChild(identifier);
                                   auto& picture =
                                       model.AddComponent<SpriteRenderer>(Assets::GetSprite("words/" + identifier), 2);
                                   picture.Placement = SpritePlacement::Billboard;
                                   picture.Size = Vec2(3.6f);
                                   return model;
                               }});
    }
    return items;
}

} // namespace Brindle::Runner
