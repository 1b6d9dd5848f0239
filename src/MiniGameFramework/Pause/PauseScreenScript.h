/*
 * Declares the pause screen, the set of buttons that it shares with its analytics, and the
 * function that builds both. Games steer the screen through IPauseComponent, whose OnPause,
 * OnResume and OnExit tell them what the player chose.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Session/IPauseComponent.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"

namespace Brindle {

class Button;
class SupportScreenScript;

// Holds references, so each copy points to the same buttons, which must outlive it.
struct PauseButtons {
    Button& Left;
    Button& Right;
    Button& Home;
    Button& Help;
    Button& Resume;
};

/// The pause buttons in the top corners, and the panel that they open. The buttons start hidden.
class PauseScreenScript final : public Component, public IPauseComponent {
public:
    // Used for opening the panel as well as for the fade after a resume tap; the other closings
    // take 0.
    static constexpr float DefaultFadeOutTime = 0.4f;
    // The popup and the title's tween share this ID, so acting on it reaches both.
    static constexpr char AnimationID[] = "pause_menu_animation";

    PauseScreenScript(PauseButtons buttons, CanvasGroup& popup, SceneObject& title, SupportScreenScript& supportScreen);

    void SetPauseButtonEnabled(bool isEnabled, PauseButtonPosition buttonPosition) override;
    void SetPauseButtonActive(bool isActive, PauseButtonPosition buttonPosition) override;
    void ForceExit() override;
    bool StraightExit() const override { return _isStraightExit; }
    void SetStraightExit(bool isStraightExit) override;

    /// Back to how it started, without events.
    void ReturnToRest();

private:
    void Start() override;
    void OnPauseButtonClick();
    void OnHomeButtonClick();
    void OnResumeButtonClick();
    void FadeIn();
    std::vector<Button*> PauseButtonsAt(PauseButtonPosition position) const;

    PauseButtons _buttons;
    FadingPopup _popup;
    SceneObject& _title;
    SupportScreenScript& _supportScreen;
    bool _isStraightExit = false;
};

PauseScreenScript& AddPauseScreen(SceneObject& parent, SupportScreenScript& supportScreen);

} // namespace Brindle
