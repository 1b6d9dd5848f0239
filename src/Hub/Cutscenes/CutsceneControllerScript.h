#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Audio/AudioClip.h"
#include "Hub/Map/Props.h"

namespace Brindle {
class AudioSource;
class CanvasGroup;
class Image;
class PointerArea;
} // namespace Brindle

namespace Brindle::Hub {

/// The app-wide view of the cut scenes: a frame with its props and its spoken line, the overlay through which frames
/// change, and the skip button.
class CutsceneControllerScript final : public Component {
public:
    static constexpr float FadeSeconds = 0.1f;

    void ShowCutScenesWrapper();
    /// Lets touches through at once, and fades away.
    void HideCutScenesWrapper();
    void ShowFastForwardButton();
    void HideFastForwardButton();

    /// Fades it in from the overlay.
    void ShowFrame(Sprite picture, const std::vector<Prop>& props);
    /// Says nothing while the last line is still being spoken, as happens in a shortened show.
    void Say(const AudioClip& line);
    void FadeToBlack();
    /// Also stops the line.
    void ClearFrame();

protected:
    void OnAttach() override;

private:
    CanvasGroup* _cutScenesWrapper = nullptr;
    CanvasGroup* _frame = nullptr;
    Image* _cutSceneImage = nullptr;
    CanvasGroup* _blackOverlay = nullptr;
    SceneObject* _fastForwardButton = nullptr;
    AudioSource* _voice = nullptr;
    Scope _hiding{this};
};

} // namespace Brindle::Hub
