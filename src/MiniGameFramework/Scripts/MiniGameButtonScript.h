#pragma once

#include "Engine/Ui/Controls/Button.h"
#include "Foundation/Navigation/IScenesNavigation.h"

namespace Brindle {

/// Makes the button on its object open a game's scene.
///
/// No scene carries it: the map, the micro-games menu and the launch scenes open a game only after checking its
/// content and permissions and binding its learning session, all of which a bare push of the scene would skip.
class MiniGameButtonScript final : public Component {
public:
    explicit MiniGameButtonScript(std::string miniGameSceneName = "garden_pick_an_object_mini_game_scene")
        : _miniGameSceneName(std::move(miniGameSceneName)) {}

    void Construct(IScenesNavigation& scenesNavigation) { _scenesNavigation = &scenesNavigation; }

private:
    void Awake() override {
        Object().GetOrAddComponent<Button>().OnClick.Add(this,
                                                         [this] { _scenesNavigation->PushScene(_miniGameSceneName); });
    }

    std::string _miniGameSceneName;
    IScenesNavigation* _scenesNavigation = nullptr;
};

} // namespace Brindle
