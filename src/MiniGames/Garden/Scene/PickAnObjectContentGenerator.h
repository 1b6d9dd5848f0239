/*
 * Sits between a source of learning data and the garden game, and is itself an
 * ILearningDataProvider. It keeps its own copy of one record and hands out that copy, so whoever
 * asks it does not go back to the source.
 */
#pragma once

#include "Foundation/Missions/Mission.h"
#include "MiniGameFramework/Adaptivity/LearningData.h"

namespace Brindle {
class LocalMiniGameEventHandler;
}

namespace Brindle::Garden {

class PickAnObjectGameScript;
struct WordAssetsDatabaseScriptableObject;

/// Builds a game from one learning record: the objects, a player for each word, and the mission, which sees the same
/// record through this generator.
class PickAnObjectContentGenerator final : public ILearningDataProvider {
public:
    // All five arguments are kept as references, so they must outlive the generator.
    PickAnObjectContentGenerator(ILearningDataProvider& learningDataProvider, PickAnObjectGameScript& game,
                                 const GameConfigurationScriptableObject& gameConfiguration,
                                 const WordAssetsDatabaseScriptableObject& wordAssets,
                                 LocalMiniGameEventHandler& eventHandler)
        : _learningDataProvider(learningDataProvider), _game(game), _gameConfiguration(gameConfiguration),
          _wordAssets(wordAssets), _eventHandler(eventHandler) {}

    void Generate();
    // Null until a mission has been stored; the caller then shares its ownership.
    std::shared_ptr<Mission> GetMission() const { return _mission; }
    // Copies the stored record without asking _learningDataProvider.
    LearningData Provide() override { return _learningData; }

private:
    void GeneratePickableObjects();

    ILearningDataProvider& _learningDataProvider;
    PickAnObjectGameScript& _game;
    const GameConfigurationScriptableObject& _gameConfiguration;
    const WordAssetsDatabaseScriptableObject& _wordAssets;
    LocalMiniGameEventHandler& _eventHandler;
    LearningData _learningData;
    std::shared_ptr<Mission> _mission;
};

} // namespace Brindle::Garden
