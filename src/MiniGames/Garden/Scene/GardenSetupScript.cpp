/*
 * Prepares the dialog bubble and the back button, then generates a game's content and starts its
 * mission. GenerateGameContent serves the first start and each later one: it clears away the
 * running game, chooses where the learning data comes from, and lets a generator fill the scene
 * and make the mission. Construct must have run before Awake, which uses the pointers it stores.
 */
#include "MiniGames/Garden/Scene/GardenSetupScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/UI/Dialog/DialogCanvasScript.h"
#include "MiniGameFramework/Session/MainMenuScript.h"
#include "MiniGames/Garden/Play/DropZoneScript.h"
#include "MiniGames/Garden/Play/PickAnObjectGameScript.h"
#include "MiniGames/Garden/Play/PickableObjectScript.h"
#include "MiniGames/Garden/Scene/PickAnObjectContentGenerator.h"
#include "MiniGames/Garden/Scene/PickAnObjectGameContentScript.h"

namespace Brindle::Garden {

namespace {
// The same id goes to each mission made here.
constexpr char MissionId[] = "dummy_mission";
}

void GardenPickAnObjectMiniGameSetupScript::Construct(
    DialogCanvasScript& dialogCanvas, const PickAnObjectCommonAssets& commonAssets,
    const GameConfigurationScriptableObject& gameConfiguration, const WordAssetsDatabaseScriptableObject& wordAssets,
    ILearningDataProvider* learningDataProvider, LocalMiniGameEventHandler& eventHandler, MainMenuScript& mainMenu) {
    _dialogCanvas = &dialogCanvas;
    _commonAssets = &commonAssets;
    _gameConfiguration = &gameConfiguration;
    _wordAssets = &wordAssets;
    _learningDataProvider = learningDataProvider;
    _eventHandler = &eventHandler;
    _mainMenu = &mainMenu;
}

void GardenPickAnObjectMiniGameSetupScript::Awake() {
    _dialogCanvas->SetBubbleBottomRightContent();
    _dialogCanvas->HideDialogBubble();
    GenerateGameContent();
    // The child's only way out; the game scene's cleanup hides it again.
    _mainMenu->ShowBackButton();
}

void GardenPickAnObjectMiniGameSetupScript::GenerateGameContent() {
    // This must come before the generator, which destroys the old objects whose tweens are stopped
    // here.
    ForgetTheRunningGame();
    ILearningDataProvider* provider = _learningDataProvider;
    if (!provider) {
        // The drawn record is not stored in _learningDataProvider, so without a bound provider
        // each new game draws afresh. The member owns it, and the generator works with a reference
        // to it.
        _defaultLearningDataProvider =
            std::make_unique<SimpleLearningDataProvider>(_gameConfiguration->GetRandomDefaultLearningData());
        provider = _defaultLearningDataProvider.get();
    }
    PickAnObjectContentGenerator generator(*provider, _game, *_gameConfiguration, *_wordAssets, *_eventHandler);
    generator.Generate();
    // The generator lives only for this call, so the mission is taken over here.
    _mission = generator.GetMission();
    _mission->SetId(MissionId);
    _mission->StartMission();
}

void GardenPickAnObjectMiniGameSetupScript::ForgetTheRunningGame() {
    // On the first start there is no mission and so nothing to clear.
    if (!_mission) {
        return;
    }
    _mission->Cancel();
    // What the old game left moving or sounding must not reach the new one.
    for (PickableObjectScript* pickable : _game.GetGameContent().GetPickableObjects()) {
        Tweens::Kill(pickable->Object());
    }
    Tweens::Kill(_game.GetGameContent().GetDropZone().Object());
    _game.GetGameContent().StopVoiceOvers();
    _game.GetWinSound().Stop();
    // A held object is put down while it still exists, and the state goes back to Demo, so the
    // finger is ignored until play is opened again.
    _game.ResetPlay();
    _dialogCanvas->HideBubbleSpeech();
    _dialogCanvas->HideDialogBubbleImage();
    _dialogCanvas->ResetBubbleSprite();
}

void GardenPickAnObjectMiniGameSetupScript::StartGame() {
    // This starts the mission at hand and generates nothing; before the first GenerateGameContent
    // it does nothing.
    if (_mission) {
        _mission->StartMission();
    }
}

} // namespace Brindle::Garden
