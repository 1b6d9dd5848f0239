/*
 * Builds development scenes that each hold a single first-run screen: the registered callback adds
 * the screen to the scene's root, and a small script opens it on start.
 */
#include "Hub/Development/FirstRunScenes.h"

#include "Engine/Scene/SceneLoader.h"
#include "Hub/FirstRun/GenderSelectionScreenScript.h"
#include "Hub/FirstRun/OnboardingGroupDisplayerScript.h"

namespace Brindle::Hub {

namespace {

/// Shows a screen once everything in the scene has been injected.
template <class Screen>
class ShowOnStartScript final : public Component {
public:
    explicit ShowOnStartScript(Screen& screen) : _screen(screen) {}

private:
    void Start() override {
        // Decided at compile time: a screen with an accessible Initialize() is opened through it,
        // and one without, such as the avatar screen, through Show().
        if constexpr (requires { _screen.Initialize(); }) {
            _screen.Initialize();
        } else {
            _screen.Show();
        }
    }

    Screen& _screen;
};

// Screen is deduced from the return type of add.
template <class Screen>
void BuildScreenScene(Scene& scene, Screen& (*add)(SceneObject&)) {
    scene.CreateScript<ShowOnStartScript<Screen>>("Show", add(scene.Root()));
}

} // namespace

void RegisterFirstRunScenes(SceneLoader& scenes) {
    scenes.Register("hub_slides", [](Scene& scene) { BuildScreenScene(scene, AddOnboarding); });
    scenes.Register("hub_avatar", [](Scene& scene) { BuildScreenScene(scene, AddAvatarScreen); });
}

} // namespace Brindle::Hub
