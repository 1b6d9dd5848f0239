/*
 * Runs a single modal dialog in two halves: one builds and animates the window and turns taps into
 * events, the other holds the content and owner of the present showing and routes those events to
 * its callbacks. A showing ends by a tap on the close button, by a call, or when its owner ends;
 * only the tap runs the close callback.
 */
#include "MiniGameFramework/Overlays/UniversalDialogScript.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

constexpr float FadeSeconds = 0.3f;

/// By value, since a callback may close the dialog or show another.
void Call(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

} // namespace

// Sets the pointers that the other methods use without a check, so it must have run before any of
// them.
void UniversalDialogPopupScript::OnAttach() {
    CanvasGroup& group = Ui::AddGroup(Object(), "Popup");
    // On the popup, so that its fading out also silences it.
    _voice = &group.Object().AddComponent<AudioSource>(AudioClip(), AudioGroup::Voice);
    Ui::AddDimmer(group);
    UiRect& window = Ui::AddBox(group, "Window", Place::Center({0, -110}, {1560, 860}));
    AddPip(window.Object(), Place::Top({0, -345}, {400, 400}));
    Image& panel = Ui::AddPanel(window, "Panel", Place::Fill());
    _title = &Ui::AddTitle(panel, "Title", Place::TopBand(150, {150, 80}));
    _text = &Ui::AddLabel(panel, "Text", Place::Fill({120, 240, 120, 300}), {}, 72);
    _closeButton =
        &Ui::AddIconButton(panel, "DialogClose", Place::TopRight({-40, -40}, Ui::RoundButton), "close", Palette::Coral);
    _closeButton->OnClick.Add(this, [this] { OnClose.Invoke(); });

    const auto addAction = [&](SceneObject& row, const char* name, const char* icon, Color color, Event<>& event) {
        // The captured event is a member of this component, so the reference stays valid after
        // this function returns.
        Ui::AddIconButton(row, name, Place::Sized({220, 220}), icon, color).OnClick.Add(this, [&event] {
            event.Invoke();
        });
    };
    _alertActions = &Ui::AddRow(panel, "AlertActions", Place::BottomBand(220, {0, 80})).Object();
    addAction(*_alertActions, "DialogAccept", "check", Palette::Leaf, OnAccept);
    _promptActions = &Ui::AddRow(panel, "PromptActions", Place::BottomBand(220, {0, 80}), 140).Object();
    addAction(*_promptActions, "DialogOption", "back", Palette::Sky, OnOption);
    addAction(*_promptActions, "DialogAccept", "check", Palette::Leaf, OnAccept);

    // The same time as the group's fade, so that the shrinking and the fading end together.
    _animator = &PopupAnimation::AddTo(window.Object(), FadeSeconds);
    _popup.emplace(group, FadeAnimationId);
}

void UniversalDialogPopupScript::Show() {
    // Comes first, because it activates the object that carries the voice.
    _popup->Open(FadeSeconds);
    _animator->Play(PopupAnimation::Open);
    if (_voice->Clip()) {
        _voice->Play();
    }
}

void UniversalDialogPopupScript::Close() {
    _voice->Stop();
    // A second close during the fade-out must not start the fade and the shrinking again.
    if (_popup->IsOpen()) {
        _popup->Close(FadeSeconds);
        _animator->Play(PopupAnimation::Close);
    }
}

void UniversalDialogPopupScript::SetTitle(std::string_view key) {
    _title->SetTextKey(key);
}

void UniversalDialogPopupScript::SetText(std::string_view key) {
    _text->SetTextKey(key);
}

void UniversalDialogPopupScript::SetActionsType(UniversalDialogActionsTypes type) {
    using enum UniversalDialogActionsTypes;
    // A cast can give the enum a value outside its members. The check comes before either row is
    // changed.
    if (type != Prompt && type != Alert && type != Block) {
        throw std::out_of_range(fmt::format("No such action type for universal dialog: {}", static_cast<int>(type)));
    }
    // `Block` matches neither line, so both rows are hidden.
    _promptActions->SetActive(type == Prompt);
    _alertActions->SetActive(type == Alert);
}

void UniversalDialogPopupScript::SetCloseActive(bool isActive) {
    _closeButton->Object().SetActive(isActive);
}

void UniversalDialogPopupScript::SetVoice(const std::string& clip) {
    _voice->SetClip(clip.empty() ? AudioClip() : AudioClip::Load(clip));
}

UniversalDialogScript::UniversalDialogScript(UniversalDialogPopupScript& popup) : _popup(popup) {
    popup.OnClose.Add(this, &UniversalDialogScript::OnCloseTapped);
    // Showing and closing set and clear the owner and the content together, so a living owner
    // means that there is content to read.
    popup.OnAccept.Add(this, [this] { Call(_currentOwner.IsAlive() ? _current->OnAccept : nullptr); });
    popup.OnOption.Add(this, [this] { Call(_currentOwner.IsAlive() ? _current->OnOption : nullptr); });
}

// The popup reads the content before it is moved into place. A showing that this one replaces gets
// no close callback.
void UniversalDialogScript::Show(Lifetime owner, UniversalDialogContent content) {
    _popup.SetText(content.Text);
    _popup.SetTitle(content.Title);
    _popup.SetActionsType(content.Type);
    _popup.SetCloseActive(content.IsCloseButtonActive);
    _popup.SetVoice(content.Voice);
    _current = std::move(content);
    _currentOwner = std::move(owner);
    _popup.Show();
}

void UniversalDialogScript::Close() {
    _current.reset();
    _currentOwner = {};
    _popup.Close();
}

void UniversalDialogScript::Update() {
    // Checked on each update, so the dialog starts to close on the first update after its owner
    // has ended.
    if (_current && !_currentOwner.IsAlive()) {
        Close();
    }
}

void UniversalDialogScript::OnCloseTapped() {
    // Copied out first, since closing discards the content. It runs after the close, so that a
    // callback which shows a new dialog does not have it closed again at once.
    auto onClose = _currentOwner.IsAlive() ? _current->OnClose : nullptr;
    Close();
    Call(std::move(onClose));
}

UniversalDialogScript& AddUniversalDialog(SceneObject& parent) {
    SceneObject& canvas = Ui::AddCanvas(parent, "Dialog", OverlayOrder::Dialog).Object();
    return canvas.AddComponent<UniversalDialogScript>(canvas.AddComponent<UniversalDialogPopupScript>());
}

} // namespace Brindle
