/*
 * Writes the game as a chain of steps: greeting, demonstrations, asks and closing star.
 * GenerateMission fetches the learning data first, because the demonstration and ask stages both
 * read it, and then appends the stages in the order they are played. Both stages turn the data
 * into words with remaining counts and draw from these until the total is used up. Nothing is
 * played while the chain is written, so a choice that depends on an earlier one has to be tracked
 * here.
 */
#include "MiniGames/Garden/Missions/PickAnObjectMissionGenerator.h"

#include "Engine/Core/Random.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Missions/DialogSteps.h"
#include "MiniGames/Garden/Content/WordAssets.h"
#include "MiniGames/Garden/Missions/GardenMissionSteps.h"
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"

#include <algorithm>
#include <set>

namespace Brindle::Garden {

namespace {

// A word and how many times it may still be drawn.
struct Remaining {
    std::string Word;
    int Count = 0;
};

/// Draws a start at random and walks on to the next word that is still due, as the game has always drawn.
Remaining& DrawWord(std::vector<Remaining>& words) {
    // The result is used directly as an index, so the list must not be empty and the upper bound
    // must be exclusive.
    int index = Random::Range(0, static_cast<int>(words.size()));
    // Ends only if some word has a count left, which the callers ensure by drawing no more than
    // Total times. With counts 0, 2, 0, 1 a start at 0 or 1 gives the second word and a start at 2
    // or 3 the fourth.
    while (words[index].Count == 0) {
        index = (index + 1) % static_cast<int>(words.size());
    }
    --words[index].Count;
    // Refers into the caller's list; the callers copy the word out of it.
    return words[index];
}

int Total(const std::vector<Remaining>& words) {
    int total = 0;
    for (const Remaining& word : words) {
        total += word.Count;
    }
    return total;
}

// The steps run long after this moment, and handles let them check that an object still exists.
PickableObjects Handles(const std::vector<PickableObjectScript*>& pickables) {
    return {pickables.begin(), pickables.end()};
}

} // namespace

int PickAnObjectMissionGenerator::EffectiveLearningPractices(const VocabularyItemLearningData& item) const {
    // The flag wins over the item's own number: with a default of 1, an item that says 4 is
    // demonstrated once while the flag is set.
    return item.IsUseDefaultPracticesValues ? _gameConfiguration.DefaultLearningPractices
                                            : item.LearningPracticesAmount;
}

int PickAnObjectMissionGenerator::EffectivePractices(const VocabularyItemLearningData& item) const {
    return item.IsUseDefaultPracticesValues ? _gameConfiguration.DefaultPractices : item.PracticesAmount;
}

std::shared_ptr<Mission> PickAnObjectMissionGenerator::GenerateMission() {
    // Fetched anew for each mission, and before the stages that read it.
    _learningData = _learningDataProvider.Provide();
    auto mission = std::make_shared<Mission>();
    AddIntroStageToMission(*mission);
    AddLearningStageToMission(*mission);
    AddActiveStageToMission(*mission);
    DialogCanvasScript& dialog = _gameContent.GetDialogCanvas();
    // The bubble ends on a star while the win sounds, rather than standing empty.
    mission->Add<HideDialogBubbleSpeechStep>(dialog)
        .Add<SetDialogBubbleSpriteStep>(dialog, Ui::SpriteRef("ui/star_filled").Value)
        .Add<ShowDialogBubbleImageStep>(dialog)
        .Add<PlayAudioSourceStep>(_gameContent.GetGame().GetWinSound());
    return mission;
}

void PickAnObjectMissionGenerator::AddIntroStageToMission(Mission& mission) {
    PickAnObjectGameScript& game = _gameContent.GetGame();
    DialogCanvasScript& dialog = _gameContent.GetDialogCanvas();
    const PickAnObjectPhrases& phrases = _gameContent.Phrases();
    const PickableObjects pickables = Handles(_gameContent.GetPickableObjects());
    // Touch is switched off and the objects are shrunk before the bubble appears, so the first
    // phrase is spoken over an empty garden. The objects pop up between the two phrases, and the
    // second can begin while slower ones still grow.
    mission.Add<SetGameDemoStep>(game)
        .Add<ScalePickablesToZeroStep>(pickables)
        .Add<ShowDialogBubbleStep>(dialog)
        .Add<ShowDialogBubbleSpeechStep>(dialog)
        .Add<MainCharacterVoiceOverStep>(dialog, phrases.IntroVoiceOver1)
        .Add<HideDialogBubbleSpeechStep>(dialog)
        .Add<ShowPickableObjectsStep>(game, pickables)
        .Add<HideDialogBubbleImageStep>(dialog)
        .Add<ShowDialogBubbleSpeechStep>(dialog)
        .Add<MainCharacterVoiceOverStep>(dialog, phrases.IntroVoiceOver2);
}

void PickAnObjectMissionGenerator::AddLearningStageToMission(Mission& mission) {
    std::vector<Remaining> candidates;
    for (const VocabularyItemLearningData& item : _learningData.GetVocabularyItems()) {
        // Words without demonstrations are left out, so every candidate starts with a count above
        // zero.
        if (const int count = EffectiveLearningPractices(item); count > 0) {
            candidates.push_back({item.Word, count});
        }
    }
    const int total = Total(candidates);
    // Without demonstrations the stage adds nothing, not even the request to help with the rest.
    if (total == 0) {
        return;
    }
    DialogCanvasScript& dialog = _gameContent.GetDialogCanvas();
    const PickAnObjectPhrases& phrases = _gameContent.Phrases();
    // A demonstration takes an object that no earlier one has taken, so that every demonstration shows a move and
    // the asks find their objects.
    std::set<const PickableObjectScript*> taken;
    bool isFirstPhrase = true;
    for (int demonstration = 0; demonstration < total; ++demonstration) {
        const std::string word = DrawWord(candidates).Word;
        std::vector<PickableObjectScript*> free = _gameContent.GetPickableObjectsForWord(word);
        // No object is marked as dropped until the mission runs, so the set is what tells used
        // objects apart. A word with two objects and three demonstrations gets two; the third
        // finds the list empty and is skipped.
        std::erase_if(free, [&](const PickableObjectScript* pickable) { return taken.contains(pickable); });
        AudioSource* voiceOver = _gameContent.GetVoiceOverForWord(word);
        const Sprite* sprite = _gameContent.GetSpriteForWord(word);
        if (free.empty() || !voiceOver || !sprite) {
            // The draw is spent although nothing is added, so the loop still ends after total
            // rounds. The phrase does not change either.
            continue;
        }
        PickableObjectScript& pickable = *free[Random::Range(0, static_cast<int>(free.size()))];
        taken.insert(&pickable);
        mission
            .Add<MainCharacterVoiceOverStep>(dialog,
                                             isFirstPhrase ? phrases.IWillTakeVoiceOver : phrases.AndIWillTakeVoiceOver)
            .Add<MainCharacterVoiceOverStep>(dialog, *voiceOver)
            .Add<HideDialogBubbleSpeechStep>(dialog)
            .Add<ShowDialogBubbleImageStep>(dialog)
            .Add<SetDialogBubbleSpriteStep>(dialog, *sprite)
            .Add<MovePickableToBasketStep>(_gameContent.GetGame(), pickable, _gameContent.GetDropZone());
        // Alternates the opening phrase: three shown demonstrations start with the first, the
        // second and the first again.
        isFirstPhrase = !isFirstPhrase;
    }
    mission.Add<HideDialogBubbleImageStep>(dialog)
        .Add<ShowDialogBubbleSpeechStep>(dialog)
        .Add<MainCharacterVoiceOverStep>(dialog, phrases.HelpMeToCollectTheRestVoiceOver)
        .Add<HideDialogBubbleSpeechStep>(dialog);
}

void PickAnObjectMissionGenerator::AddActiveStageToMission(Mission& mission) {
    std::vector<Remaining> items;
    for (const VocabularyItemLearningData& item : _learningData.GetVocabularyItems()) {
        // Words with a count of zero may stay in the list, as DrawWord walks past them and they
        // add nothing to the total.
        items.push_back({item.Word, EffectivePractices(item)});
    }
    PickAnObjectGameScript& game = _gameContent.GetGame();
    DialogCanvasScript& dialog = _gameContent.GetDialogCanvas();
    // The total is taken once because each draw lowers it. Computed anew each round, four asks
    // would stop after two, when two draws are made and two remain.
    for (int ask = 0, total = Total(items); ask < total; ++ask) {
        const std::string word = DrawWord(items).Word;
        const WordAssetsItem* assets = _wordAssets.GetWordAssetsItemForWord(word);
        AudioSource* voiceOver = _gameContent.GetVoiceOverForWord(word);
        // A word that lacks its assets or its voice is skipped as a whole, so no wait is added for
        // something the player was not asked.
        if (!assets || !voiceOver) {
            continue;
        }
        // Play is enabled and the basket told which word to accept before the wait begins. Once
        // the right object is dropped, touch goes off again for the praise. Both random phrases
        // are picked now, so an ask keeps its wording throughout the mission.
        mission.Add<ShowDialogBubbleSpeechStep>(dialog)
            .Add<MainCharacterVoiceOverStep>(dialog, _gameContent.GetRandomSelectVoiceOver())
            .Add<MainCharacterVoiceOverStep>(dialog, *voiceOver)
            .Add<HideDialogBubbleSpeechStep>(dialog)
            .Add<ShowDialogBubbleImageStep>(dialog)
            .Add<SetDialogBubbleSpriteStep>(dialog, assets->DialogItemSprite)
            .Add<SetGamePlayingStep>(game)
            .Add<SetDropZoneMatcherPickableIdStep>(_gameContent.GetDropZone(), word)
            .Add<WaitForCorrectDropStep>()
            .Add<SetGameDemoStep>(game)
            .Add<HideDialogBubbleImageStep>(dialog)
            .Add<ShowDialogBubbleSpeechStep>(dialog)
            .Add<MainCharacterVoiceOverStep>(dialog, _gameContent.GetRandomPositiveReactVoiceOver());
    }
    // Stands outside the loop, so a mission without a single ask still reports its end.
    mission.Add<FinishGameEventStep>(_eventHandler);
}

} // namespace Brindle::Garden
