#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class Button;
class IScenesNavigation;
class ISharedUserAppDataService;
class LearningAdaptivityScript;
class MainMenuScript;
class SceneLoader;
} // namespace Brindle

namespace Brindle::DressUp {

/// Starts the wardrobe without the hub, and tops the coins up for trying purchases.
class DressUpLaunchSceneScript final : public Component {
public:
    static constexpr char GameScene[] = "dress_up_mini_game_scene";
    static constexpr char LaunchInputData[] = "MY DATA FROM LAUNCH SCENE";

    DressUpLaunchSceneScript(Button& launchButton, Button& clearSavesButton)
        : _launchButton(launchButton), _clearSavesButton(clearSavesButton) {}
    void Construct(IScenesNavigation& scenesNavigation, MainMenuScript& mainMenu,
                   ISharedUserAppDataService& sharedUserAppData, LearningAdaptivityScript& learningAdaptivity);

    void OnLaunchButtonClick();
    /// Raises the coins to the start number if they are below it. It leaves the wardrobe's own saves alone.
    Task<> ClearSaves();

    int StartNumberOfCoins = 600;

private:
    void Awake() override;

    Button& _launchButton;
    Button& _clearSavesButton;
    IScenesNavigation* _scenesNavigation = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    ISharedUserAppDataService* _sharedUserAppData = nullptr;
    LearningAdaptivityScript* _learningAdaptivity = nullptr;
};

void RegisterDressUpLaunchScene(SceneLoader& scenes);

} // namespace Brindle::DressUp
