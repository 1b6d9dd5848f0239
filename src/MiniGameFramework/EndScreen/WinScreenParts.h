#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {

class AudioSource;
class Button;
class Image;

/// One star of the win screen: a grey one, over which the filled one pops up.
class WinScreenStarScript final : public Component {
public:
    void SetEnabledAnimated();
    void SetDisabled();

private:
    void OnAttach() override;

    SceneObject* _star = nullptr;
    SceneObject* _shine = nullptr;
    AudioSource* _popAudioSource = nullptr;
};

/// The row of three stars.
class WinScreenStarsScript final : public Component {
public:
    void DisableAllStars();
    /// Throws `std::out_of_range` for a star that the row lacks.
    void EnableStarAnimated(int index);

private:
    void OnAttach() override;

    std::vector<WinScreenStarScript*> _stars;
};

/// The sky behind the win screen.
class WinScreenBackgroundScript final : public Component {
public:
    explicit WinScreenBackgroundScript(Image& backgroundImage) : _backgroundImage(backgroundImage) {}

    void ShowAnimated(float fadeInTime);
    void HideAnimated(float fadeOutTime);
    void Hide();

private:
    Image& _backgroundImage;
};

/// Confetti that keeps falling through its object's rectangle.
class WinScreenConfettiScript final : public Component {
private:
    void OnAttach() override;
    void Update() override;

    float _time = 0;
};

/// Reports the taps on the exit and retry buttons on the event bus.
class WinScreenButtonsAnalyticsScript final : public Component {
public:
    WinScreenButtonsAnalyticsScript(Button& exitButton, Button& retryButton);
};

/// Reports a tap on the button of its own object, a reward that does nothing else.
class WinScreenAnalyticsScript final : public Component {
private:
    void OnEnable() override;
};

} // namespace Brindle
