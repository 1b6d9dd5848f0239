/*
 * Adds up the practices of a word list and picks default lists from the game's configuration, at
 * random or, for the provider, the first one.
 */
#include "MiniGameFramework/Adaptivity/LearningData.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace Brindle {

// Two words with 3 + 1 and 2 + 0 practices make 6; an empty list makes 0.
int LearningData::GetTotalPractices() const {
    int total = 0;
    for (const VocabularyItemLearningData& item : VocabularyItems) {
        total += item.GetTotalPracticesAmount();
    }
    return total;
}

const LearningData& GameConfigurationScriptableObject::GetRandomDefaultLearningData() const {
    return GetDefaultLearningDataByIndex(Random::Range(0, GetLearningDatasCount()));
}

LearningData GameLearningDataProvider::Provide() {
    Log::Info("[GameLearningDataProvider] (GAME) Provide: Providing data from the GAME");
    return _gameConfiguration.GetDefaultLearningDataByIndex(0);
}

} // namespace Brindle
