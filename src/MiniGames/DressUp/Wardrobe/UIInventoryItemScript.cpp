/*
 * Draws one wardrobe button from its item and passes presses on to the callback it was given.
 * Initialize can be called again at any time to show a changed state. For hints, the button makes
 * an enlarged copy of itself under another parent, tracks it by handle and destroys it along with
 * itself.
 */
#include "MiniGames/DressUp/Wardrobe/UIInventoryItemScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/UiKit.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Ui/UiTweens.h"
#include "MiniGames/DressUp/Scene/DressUpGameScript.h"
#include "MiniGames/DressUp/View/DressUpButtonAnimationsScript.h"

namespace Brindle::DressUp {

namespace {

constexpr float OutlineFadeSeconds = 0.4f;

} // namespace

// Indexed by the numeric value of the state, so the rows must follow the enum's order. A state
// beyond the fourth would make at() throw in Initialize.
const std::array<UIInventoryItemScript::StateColours, 4> UIInventoryItemScript::Colours{{
    // Pale, so that a garment of any colour shows on its button.
    {Palette::Paper, Palette::Night},
    {Color(0.80f, 0.81f, 0.87f, 1), Color(0.42f, 0.44f, 0.52f, 1)},
    {Color(1.0f, 0.94f, 0.72f, 1), Color(0.55f, 0.36f, 0.02f, 1)},
    {Color(0.80f, 0.96f, 0.86f, 1), Color(0.10f, 0.50f, 0.27f, 1)},
}};

void UIInventoryItemScript::Initialize(InventoryItemPtr item, InventoryButtonPressed onPressed) {
    _item = std::move(item);
    _onPressed = std::move(onPressed);
    _parts.Name.SetText(_item->ItemWordAndAudio.VoiceOverText);
    _parts.Button.Object().SetName("Item_" + _item->ItemWordAndAudio.VoiceOverText);
    _parts.Price.SetText(std::to_string(_item->Price));
    _parts.Picture.SetSprite(_item->InventoryItemSprite);

    const ClothingItemStates state = _item->ClothingItemState;
    const StateColours& colours = Colours.at(static_cast<size_t>(state));
    _parts.Background.SetTint(colours.Background);
    _parts.Name.SetTint(colours.Text);
    _parts.LockMarker.SetActive(state == ClothingItemStates::Locked);
    _parts.PriceMarker.SetActive(state == ClothingItemStates::CanBeBought);
    _parts.EquippedMarker.SetActive(state == ClothingItemStates::Equipped);
    // A worn piece cannot be taken off by itself, so its button does nothing.
    _parts.Button.SetInteractable(state != ClothingItemStates::Equipped);
    _parts.Button.SetDisabledTint(Palette::White);

    // The earlier handler is removed first; otherwise each refresh would add one more and a single
    // click would count several times.
    _parts.Button.OnClick.RemoveAll(*this);
    _parts.Button.OnClick.Add(this, [this] { OnPressed(); });
}

void UIInventoryItemScript::OnPressed() {
    if (_onPressed) {
        // The animation starts before the callback, because the callback may change the panel and
        // destroy this button.
        _parts.Animations.OnPressAnimationWithoutHide();
        _onPressed(*this);
    }
}

void UIInventoryItemScript::ShowHideOutline(bool show) {
    // A fade still running would fight the new one over the alpha. Each fade starts from its
    // opposite end, so showing goes from 0 to 1 and hiding from 1 to 0.
    Tweens::Kill(_parts.Outline);
    _parts.Outline.Object().SetActive(true);
    _parts.Outline.SetAlpha(show ? 0.0f : 1.0f);
    Tweens::Fade(_parts.Outline, show ? 1.0f : 0.0f, OutlineFadeSeconds).Play();
}

void UIInventoryItemScript::ShowHideTutorialHand(bool show) {
    _parts.TutorialHand.SetActive(show);
}

void UIInventoryItemScript::CreateHighlightClone(SceneObject& parent) {
    // Keeps it to one copy for each button.
    DestroyHighlightClone();
    UIInventoryItemScript& clone = _makeCopy(parent);
    const UiRect& original = UiRect::Of(Object());
    UiRect& copy = UiRect::Of(clone.Object());
    // Size and place are taken once, so the copy does not follow if this button moves later.
    copy.SetSize(original.Size());
    copy.MoveToScreenPoint(original.ScreenCenter());
    clone.Object().SetLocalEulerAngles({0, 0, 0});
    // The copy gets the same item and callback, so pressing it works like pressing this button.
    clone.Initialize(_item, _onPressed);
    _itemClone = clone;
    clone.MakeCloneButtonLarger();
}

// Runs on the copy itself, whereas MakeCloneButtonSmaller is called on the original and reaches
// the copy through its handle.
void UIInventoryItemScript::MakeCloneButtonLarger() {
    _parts.Animations.Highlight();
    ShowHideOutline(true);
    if (DressUpGameScript::CurrentGameState == GameState::Tutorial) {
        ShowHideTutorialHand(true);
    }
}

void UIInventoryItemScript::MakeCloneButtonSmaller() {
    UIInventoryItemScript* clone = _itemClone.Get();
    if (!clone) {
        return;
    }
    clone->ShowHideOutline(false);
    if (DressUpGameScript::CurrentGameState == GameState::Tutorial) {
        clone->ShowHideTutorialHand(false);
    }
    // The handle is captured by value, so the callback needs nothing from this button and finds
    // out for itself whether the copy still exists.
    clone->_parts.Animations.MakeNormal([clone = _itemClone] {
        if (clone) {
            clone->Object().Destroy();
        }
    });
}

void UIInventoryItemScript::OnDestroy() {
    // The copy lives under another parent, so it goes with this button by hand.
    DestroyHighlightClone();
}

void UIInventoryItemScript::DestroyHighlightClone() {
    if (UIInventoryItemScript* clone = _itemClone.Get()) {
        clone->Object().Destroy();
    }
    _itemClone = nullptr;
}

} // namespace Brindle::DressUp
