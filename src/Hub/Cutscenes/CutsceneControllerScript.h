#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Brindle {
class Image;
class UiRect;
} // namespace Brindle

namespace Brindle::Hub {

class FastForwardButtonScript;

/// The app-wide view of the cut scenes: a frame, the black overlay through which frames change, and the skip button.
class CutsceneControllerScript final : public Component {
public:
    static constexpr float HideSeconds = 1;

    struct Parts {
        /// Stops touches while a cut scene is up.
        UiRect& CutScenesWrapper;
        /// Black behind the frames, so that a frame still loading or a narrow picture shows nothing of the map.
        Image& Backdrop;
        Image& CutSceneImage;
        Image& BlackOverlay;
        FastForwardButtonScript& FastForwardButton;
    };

    explicit CutsceneControllerScript(Parts parts) : _parts(parts) {}

    Image& CutSceneImage() const { return _parts.CutSceneImage; }
    Image& BlackOverlay() const { return _parts.BlackOverlay; }
    bool IsShown() const;

    void ShowCutScenesWrapper();
    /// Lets touches through at once, and fades away.
    void HideCutScenesWrapper();
    void ShowFastForwardButton();
    void HideFastForwardButton();

private:
    Task<> Hide();

    Parts _parts;
    Scope _hiding{this};
};

/// Adds the hidden view to the app-wide scene, above the hub's screens and below the sign-in screen.
CutsceneControllerScript& AddCutscenesView(SceneObject& parent);

/// Fades an image in from nothing, or out to nothing, in a tenth of a second.
namespace FadeInUtils {
void FadeIn(Image& image);
}
namespace FadeOutUtils {
void FadeOut(Image& image);
}

} // namespace Brindle::Hub
