/*
 * Declares the generator that turns learning data and garden content into a mission. It works on
 * references to the content, configuration and word assets, and keeps just the learning data as a
 * member, which GenerateMission refreshes before the stage methods use it.
 */
#pragma once

#include "Foundation/Missions/Mission.h"
#include "MiniGameFramework/Adaptivity/LearningData.h"

namespace Brindle {
class LocalMiniGameEventHandler;
}

namespace Brindle::Garden {

class PickAnObjectGameContentScript;
struct WordAssetsDatabaseScriptableObject;

/// Writes a whole game down as one mission before it starts: the greeting, the character's demonstrations, the asks
/// and the ending. Every random choice is made here.
class PickAnObjectMissionGenerator {
public:
    // Everything is held by reference and must outlive the generator. The game, the dialog and the
    // event handler are also passed on to the steps, so they are needed for as long as the mission
    // runs.
    PickAnObjectMissionGenerator(ILearningDataProvider& learningDataProvider,
                                 PickAnObjectGameContentScript& gameContent,
                                 const GameConfigurationScriptableObject& gameConfiguration,
                                 const WordAssetsDatabaseScriptableObject& wordAssets,
                                 LocalMiniGameEventHandler& eventHandler)
        : _learningDataProvider(learningDataProvider), _gameContent(gameContent), _gameConfiguration(gameConfiguration),
          _wordAssets(wordAssets), _eventHandler(eventHandler) {}

    // Returns a new mission on each call; the random draws can make two calls differ for the same
    // data.
    std::shared_ptr<Mission> GenerateMission();
    void AddIntroStageToMission(Mission& mission);
    // This stage and the active one read the stored learning data without fetching it, so a direct
    // call works with what the last GenerateMission left there.
    void AddLearningStageToMission(Mission& mission);
    void AddActiveStageToMission(Mission& mission);

private:
    // These two choose between an item's own count and the configured default, so the stages need
    // not look at the flag.
    int EffectiveLearningPractices(const VocabularyItemLearningData& item) const;
    int EffectivePractices(const VocabularyItemLearningData& item) const;

    ILearningDataProvider& _learningDataProvider;
    PickAnObjectGameContentScript& _gameContent;
    const GameConfigurationScriptableObject& _gameConfiguration;
    const WordAssetsDatabaseScriptableObject& _wordAssets;
    LocalMiniGameEventHandler& _eventHandler;
    // Shared by the learning and active stages, so both work from the same answer of the provider.
    LearningData _learningData;
};

} // namespace Brindle::Garden
