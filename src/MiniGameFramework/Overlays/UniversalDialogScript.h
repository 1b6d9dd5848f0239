#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"
#include "MiniGameFramework/Overlays/IUniversalDialog.h"

namespace Brindle {

class AudioSource;
class Button;
class Label;

/// What the dialog looks like. It builds itself on its object, which must be on a canvas.
class UniversalDialogPopupScript final : public Component {
public:
    static constexpr char FadeAnimationId[] = "universal_dialog_fade_animation";

    void Show();
    void Close();
    void SetTitle(std::string_view key);
    void SetText(std::string_view key);
    /// Throws `std::out_of_range` for a value that is no member.
    void SetActionsType(UniversalDialogActionsTypes type);
    void SetCloseActive(bool isActive);
    /// The clip said on the next `Show`; none for an empty path.
    void SetVoice(const std::string& clip);

    Event<> OnClose;
    Event<> OnAccept;
    Event<> OnOption;

private:
    void OnAttach() override;

    std::optional<FadingPopup> _popup;
    Animator* _animator = nullptr;
    Label* _title = nullptr;
    Label* _text = nullptr;
    Button* _closeButton = nullptr;
    AudioSource* _voice = nullptr;
    SceneObject* _alertActions = nullptr;
    SceneObject* _promptActions = nullptr;
};

/// Connects the dialog's buttons with the callbacks of the present showing.
class UniversalDialogScript final : public Component, public IUniversalDialog {
public:
    explicit UniversalDialogScript(UniversalDialogPopupScript& popup);

    void Show(Lifetime owner, UniversalDialogContent content) override;
    void Close() override;

private:
    void Update() override;
    void OnCloseTapped();

    UniversalDialogPopupScript& _popup;
    std::optional<UniversalDialogContent> _current;
    Lifetime _currentOwner;
};

UniversalDialogScript& AddUniversalDialog(SceneObject& parent);

} // namespace Brindle
