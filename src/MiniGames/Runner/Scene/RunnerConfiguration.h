#pragma once

#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Runner/Learning/RaceThroughLearningData.h"

#include <string>
#include <vector>

namespace Brindle::Runner {

/// The runner's tuning and the templates of its effects.
struct RunnerConfigurationScriptableObject {
    std::vector<RaceThroughLearningData> DefaultLearningDatas;
    int DefaultPractices = 1;
    int DefaultTutorialPractices = 0;

    ObjectTemplate ObstacleHitExplosionPrefab;
    ObjectTemplate PlayerSmokePuffPrefab;
    ObjectTemplate PlayerItemCollectEffect;
    ObjectTemplate PlayerItemIncorrectEffect;

    /// Uniformly among the defaults. Throws `std::out_of_range` when there are none.
    RaceThroughLearningData GetRandomLearningData() const;

    /// The effects of the game's own look, and default words from `runner/tuning.json`.
    static RunnerConfigurationScriptableObject Load();
};

/// A word's picture on the track and in the panels.
struct RaceThroughItemScriptableObject {
    std::string ContentIdentifier;
    ObjectTemplate ItemPrefab;
};

struct RunnerItemsScriptableObject {
    std::vector<RaceThroughItemScriptableObject> Items;

    /// Null for a word that the game has no picture for.
    const RaceThroughItemScriptableObject* GetItemDataByContentIdentifier(std::string_view contentIdentifier) const;

    /// The words of `runner/items.json`, each drawn with its picture.
    static RunnerItemsScriptableObject Load();
};

} // namespace Brindle::Runner
