#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Missions/Mission.h"
#include "MiniGameFramework/Adaptivity/LearningData.h"

#include <memory>

namespace Brindle {
class DialogCanvasScript;
class LocalMiniGameEventHandler;
class MainMenuScript;
} // namespace Brindle

namespace Brindle::Garden {

class PickAnObjectGameScript;
struct PickAnObjectCommonAssets;
struct WordAssetsDatabaseScriptableObject;

/// Builds the garden's content and mission when the scene starts, and again on request.
class GardenPickAnObjectMiniGameSetupScript final : public Component {
public:
    explicit GardenPickAnObjectMiniGameSetupScript(PickAnObjectGameScript& game) : _game(game) {}

    /// The provider is bound only by the launch scene; without it a default record is drawn.
    void Construct(DialogCanvasScript& dialogCanvas, const PickAnObjectCommonAssets& commonAssets,
                   const GameConfigurationScriptableObject& gameConfiguration,
                   const WordAssetsDatabaseScriptableObject& wordAssets, ILearningDataProvider* learningDataProvider,
                   LocalMiniGameEventHandler& eventHandler, MainMenuScript& mainMenu);

    /// Cancels the running game, if any, and starts a new one from the beginning.
    void GenerateGameContent();
    void StartGame();
    Mission* GetMission() const { return _mission.get(); }

protected:
    void Awake() override;

private:
    void ForgetTheRunningGame();

    PickAnObjectGameScript& _game;
    DialogCanvasScript* _dialogCanvas = nullptr;
    const PickAnObjectCommonAssets* _commonAssets = nullptr;
    const GameConfigurationScriptableObject* _gameConfiguration = nullptr;
    const WordAssetsDatabaseScriptableObject* _wordAssets = nullptr;
    ILearningDataProvider* _learningDataProvider = nullptr;
    LocalMiniGameEventHandler* _eventHandler = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    std::unique_ptr<ILearningDataProvider> _defaultLearningDataProvider;
    std::shared_ptr<Mission> _mission;
};

} // namespace Brindle::Garden
