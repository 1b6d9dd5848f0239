/*
 * Declares a small game's parts: an event name, an input value, an interface that provides it and
 * the script that shows it. The script gets its scene objects from the constructor and its
 * services from Construct, which must run before Awake, because Awake uses the pointers unchecked.
 */
#pragma once

#include "Engine/Scene/Scene.h"

// The least that a game needs. Copy this to begin a new one.
namespace Brindle {

class Label;
class LocalMiniGameEventHandler;
class MainMenuScript;

namespace LocalMyNewMiniGameEvents {
inline constexpr char GameLaunchedEvent[] = "game_launched";
}

/// What the game is started with.
class MyNewMiniGameInputData {
public:
    explicit MyNewMiniGameInputData(std::string myDataString = {}) : _myDataString(std::move(myDataString)) {}

    // The reference lasts as long as this object. On the temporary that Provide returns it may be
    // used only within the same full expression, as DoCrazyGameStuff does.
    const std::string& GetMyDataString() const { return _myDataString; }

private:
    std::string _myDataString;
};

/// Whoever pushes the scene may bind one.
class IMyNewMiniGameInputDataProvider {
public:
    virtual ~IMyNewMiniGameInputDataProvider() = default;

    virtual MyNewMiniGameInputData Provide() = 0;
};

class MyNewMiniGameSetupSceneScript final : public Component {
public:
    MyNewMiniGameSetupSceneScript(SceneObject& characterObject, Label& dataText)
        : _characterObject(characterObject), _dataText(dataText) {}

    void Construct(LocalMiniGameEventHandler& eventHandler, MainMenuScript& mainMenu,
                   IMyNewMiniGameInputDataProvider* inputDataProvider);
    void DoCrazyGameStuff();

private:
    class MyCustomInputDataProvider final : public IMyNewMiniGameInputDataProvider {
    public:
        MyNewMiniGameInputData Provide() override { return MyNewMiniGameInputData("MyCustomDefaultData"); }
    };

    void Awake() override;

    SceneObject& _characterObject;
    Label& _dataText;
    LocalMiniGameEventHandler* _eventHandler = nullptr;
    MainMenuScript* _mainMenu = nullptr;
    IMyNewMiniGameInputDataProvider* _inputDataProvider = nullptr;
    // _inputDataProvider may point here, so the default lives exactly as long as the script and
    // needs no cleanup.
    MyCustomInputDataProvider _defaultInputDataProvider;
};

void BuildMyNewMiniGameScene(Scene& scene);

} // namespace Brindle
