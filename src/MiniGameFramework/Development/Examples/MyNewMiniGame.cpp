/*
 * Builds a scene with a shaking Pip and a line of text from the input data. The builder installs
 * the framework and creates the setup script; Construct stores the services, which Awake then uses
 * to report the launch, show the back button and start the content.
 */
#include "MiniGameFramework/Development/Examples/MyNewMiniGame.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Games/LocalMiniGameEventHandler.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGameFramework/Session/MainMenuScript.h"

namespace Brindle {

void MyNewMiniGameSetupSceneScript::Construct(LocalMiniGameEventHandler& eventHandler, MainMenuScript& mainMenu,
                                              IMyNewMiniGameInputDataProvider* inputDataProvider) {
    _eventHandler = &eventHandler;
    _mainMenu = &mainMenu;
    // With no provider bound, the script's own member answers with "MyCustomDefaultData", so the
    // pointer is not null after Construct.
    _inputDataProvider = inputDataProvider ? inputDataProvider : &_defaultInputDataProvider;
}

void MyNewMiniGameSetupSceneScript::Awake() {
    _eventHandler->SendEvent(LocalMyNewMiniGameEvents::GameLaunchedEvent);
    _mainMenu->ShowBackButton();
    DoCrazyGameStuff();
}

void MyNewMiniGameSetupSceneScript::DoCrazyGameStuff() {
    Tweens::ShakeRotation(_characterObject, Vec3(30), 5.3f, 3, 20).SetLoops(-1);
    _dataText.SetText(_inputDataProvider->Provide().GetMyDataString());
}

void BuildMyNewMiniGameScene(Scene& scene) {
    InstallMiniGame(scene, {"mynewminigame", GameType::Micro}, GameplayControl::WithoutController);

    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& character = Ui::AddBox(canvas, "Character", Place::Center({0, 150}, {700, 700})).Object();
    // The shake turns the outer box, while Pip's sway moves the figure inside it, so the two
    // motions do not overwrite each other.
    AddPip(character, Place::Fill());
    auto& dataText = Ui::AddTitle(canvas, "DataText", Place::BottomBand(200, 180), {}, Palette::Paper);
    scene.CreateScript<MyNewMiniGameSetupSceneScript>("Setup", character, dataText);
}

} // namespace Brindle
