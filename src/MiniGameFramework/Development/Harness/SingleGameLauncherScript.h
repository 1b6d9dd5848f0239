#pragma once

#include "Engine/Scene/SceneLoader.h"
#include "MiniGameFramework/Development/Harness/SingleGameLearningAdaptivityScript.h"

namespace Brindle {

class IClipboard;
class TextField;

/// Binds a stand-in for each service that the app gives a game. It runs on a game scene's container, ahead of the
/// scene's own builder.
void InstallSingleGameSubstitutes(Container& services, const SingleGameLearningSources& sources);

/// The harness's first scene: it takes a session snapshot from the clipboard, and opens one game among stand-ins.
class SingleGameLauncherScript final : public Component {
public:
    SingleGameLauncherScript(std::string miniGameScene, SingleGameLearningSources sources)
        : _miniGameScene(std::move(miniGameScene)), _sources(std::move(sources)) {}

    void Construct(SceneLoader& sceneLoader, IClipboard& clipboard);

private:
    void OnAttach() override;
    void OnPasteSnapshotButtinClick();
    void OnClearSnapshotButtonClick();
    void OnLaunchButtonClick();

    std::string _miniGameScene;
    SingleGameLearningSources _sources;
    SceneObject* _canvas = nullptr;
    TextField* _input = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    IClipboard* _clipboard = nullptr;
};

} // namespace Brindle
