/*
 * Turns a learning record into a playable garden: the hint limits, a voice and a set of objects
 * for each word, and the mission that uses them. Generate clears the old content before it makes
 * the new, and builds the mission last, when the objects it is given already exist.
 */
#include "MiniGames/Garden/Scene/PickAnObjectContentGenerator.h"

#include "Engine/Core/Log.h"
#include "MiniGames/Garden/Content/WordAssets.h"
#include "MiniGames/Garden/Missions/PickAnObjectMissionGenerator.h"
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"

#include <fmt/format.h>

namespace Brindle::Garden {

void PickAnObjectContentGenerator::Generate() {
    _learningData = _learningDataProvider.Provide();
    _game.SetIdleTimeBeforeHint(_gameConfiguration.IdleTimeBeforeHint);
    _game.SetMaxMistakesBeforeHintAmount(_gameConfiguration.MaxMistakesBeforeHintAmount);
    PickAnObjectGameContentScript& content = _game.GetGameContent();
    content.DestroyVoiceOvers();
    content.DestroyAllPickableObjects();
    GeneratePickableObjects();
    _mission =
        PickAnObjectMissionGenerator(*this, content, _gameConfiguration, _wordAssets, _eventHandler).GenerateMission();
}

void PickAnObjectContentGenerator::GeneratePickableObjects() {
    PickAnObjectGameContentScript& content = _game.GetGameContent();
    for (const VocabularyItemLearningData& item : _learningData.GetVocabularyItems()) {
        const WordAssetsItem* assets = _wordAssets.GetWordAssetsItemForWord(item.Word);
        if (!assets) {
            Log::Error(fmt::format("[PickAnObjectContentGenerator] The word {} has no assets", item.Word));
            // A word without assets is logged and left out, and the game goes on with the others.
            continue;
        }
        content.SetSpriteForWord(item.Word, assets->DialogItemSprite);
        content.CreateAudioSourceForWord(item.Word, assets->VoiceOver);
        // One object for each demonstration and each ask, so that every one of them takes an object of its own.
        const int count = item.IsUseDefaultPracticesValues ? _gameConfiguration.GetTotalAmountOfPractices()
                                                           : item.GetTotalPracticesAmount();
        for (int made = 0; made < count; ++made) {
            content.CreatePickableObject(item.Word, assets->GetRandomInteractableSprite());
        }
    }
    // Objects are made word by word, so the shuffle waits for the last one in order to mix all the
    // words.
    content.ShufflePickableObjectsPositions();
}

} // namespace Brindle::Garden
