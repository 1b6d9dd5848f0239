/*
 * Declares the two scripts behind the development tools: one that fills the launch scene and
 * starts the garden, and one that restarts a garden in play. Both receive their controls as
 * references in the constructor and their services later through Construct, so the pointer members
 * are null in between. Awake then connects the buttons to the handlers declared here.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "MiniGameFramework/Adaptivity/LearningData.h"

#include <functional>
#include <vector>

namespace Brindle {
class Button;
class IScenesNavigation;
class MainMenuScript;
} // namespace Brindle

namespace Brindle::Garden {

class LaunchWordItemScript;
struct WordAssetsDatabaseScriptableObject;

/// Lists every word with its counts, and starts the garden with the chosen ones.
class PickAnObjectGardenLaunchSceneScript final : public Component {
public:
    using RowTemplate = std::function<LaunchWordItemScript&(SceneObject& parent)>;

    // The controls are held by reference and have to live as long as the script. The row template
    // is moved in, since it is a function object that the script owns.
    PickAnObjectGardenLaunchSceneScript(Button& launchButton, SceneObject& wordItemsContent, RowTemplate wordItem)
        : _launchButton(launchButton), _wordItemsContentObject(wordItemsContent), _wordItemPrefab(std::move(wordItem)) {
    }

    // Must run before Awake, which uses these pointers without a null check.
    void Construct(MainMenuScript& mainMenu, const GameConfigurationScriptableObject& gameConfiguration,
                   const WordAssetsDatabaseScriptableObject& wordAssetsDatabase, IScenesNavigation& scenesNavigation);

    void PopulateWordItems();
    void OnLaunchButtonClick();
    // Exposes the rows in database order; the pointers do not own them.
    const std::vector<LaunchWordItemScript*>& WordItems() const { return _wordItems; }

protected:
    void Awake() override;

private:
    Button& _launchButton;
    SceneObject& _wordItemsContentObject;
    // Called once per word with the content object as parent; it returns the finished row.
    RowTemplate _wordItemPrefab;
    MainMenuScript* _mainMenu = nullptr;
    const GameConfigurationScriptableObject* _gameConfiguration = nullptr;
    const WordAssetsDatabaseScriptableObject* _wordAssetsDatabase = nullptr;
    IScenesNavigation* _scenesNavigation = nullptr;
    std::vector<LaunchWordItemScript*> _wordItems;
};

/// A button in the garden that opens a small menu, whose restart builds a new game.
class QACanvasScript final : public Component {
public:
    QACanvasScript(Button& qaButton, Button& closeButton, Button& restartButton, SceneObject& qaScroll)
        : _qaButton(qaButton), _closeButton(closeButton), _restartButton(restartButton), _qaScroll(qaScroll) {}

    // Naming the class inside the parameter list also declares it in Brindle::Garden, which is
    // what lets the member below use the name without a forward declaration.
    void Construct(class GardenPickAnObjectMiniGameSetupScript& pickAnObjectMiniGameSetup);

    void ShowQAMenu();
    void HideQAMenu();
    void OnQAButtonPress() { ShowQAMenu(); }
    void OnCloseQAButtonPress() { HideQAMenu(); }
    void OnRestartButtonPress();

protected:
    void Awake() override;

private:
    Button& _qaButton;
    Button& _closeButton;
    Button& _restartButton;
    SceneObject& _qaScroll;
    // Null until Construct; a restart dereferences it directly.
    GardenPickAnObjectMiniGameSetupScript* _gardenMiniGameSetup = nullptr;
};

} // namespace Brindle::Garden
