/*
 * Holds what the photo scene needs to start: the tuning, the session to run and an optional source
 * of debug text. Construct has to come before Start, because StartGame uses the event handler at
 * once.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Injection/LazyIfBound.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Photo/Scene/ARObjects.h"

#include <string>

namespace Brindle {
class IMiniGameLearningAdaptivity;
class Label;
class LocalMiniGameEventHandler;
class MainMenuScript;
} // namespace Brindle

namespace Brindle::Photo {

class ARSessionScript;

/// A text for development builds, shown in a debug field.
struct InputData {
    std::string MyDataString;

    const std::string& GetMyDataString() const { return MyDataString; }
};

class IInputDataProvider {
public:
    virtual ~IInputDataProvider() = default;
    virtual InputData Provide() = 0;
};

// Stands in when no provider is bound, so that StartGame can call Provide either way.
class CustomInputDataProvider final : public IInputDataProvider {
public:
    InputData Provide() override { return {"Custom Default Data"}; }
};

/// Starts the photo game when its scene starts.
class ARPhotoSetupSceneScript final : public Component {
public:
    /// `dataText` is null outside development builds.
    ARPhotoSetupSceneScript(Label* dataText, ARSessionScript& session, ARPhotoSetupConfigScriptableObject config)
        : _dataText(dataText), _session(&session), _setupConfig(std::move(config)) {}

    // The two lazy parameters may have nothing bound behind them, and StartGame tests both. The
    // two references are used without a test.
    void Construct(LocalMiniGameEventHandler& eventHandler, LazyIfBound<MainMenuScript> mainMenu,
                   IMiniGameLearningAdaptivity& learningAdaptivity, LazyIfBound<IInputDataProvider> inputDataProvider);

    const ARPhotoSetupConfigScriptableObject& Config() const { return _setupConfig; }

private:
    void Start() override;
    Task<> StartGame();

    Label* _dataText;
    ARSessionScript* _session;
    // Held by value here, while the session gets a pointer to it and reads it again on each retry.
    // This component must therefore live as long as the session uses it.
    ARPhotoSetupConfigScriptableObject _setupConfig;
    LocalMiniGameEventHandler* _eventHandler = nullptr;
    LazyIfBound<MainMenuScript> _mainMenu;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
    LazyIfBound<IInputDataProvider> _inputDataProvider;
};

} // namespace Brindle::Photo
