#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "MiniGameFramework/Clothing/InventoryItems.h"

#include <array>
#include <functional>

namespace Brindle {
class Button;
class Image;
class Label;
} // namespace Brindle

namespace Brindle::DressUp {

class DressUpButtonAnimationsScript;
class UIInventoryItemScript;

using InventoryButtonPressed = std::function<void(UIInventoryItemScript&)>;

/// One button of the wardrobe: an item's picture and word, and its state in colour and markers.
class UIInventoryItemScript final : public Component {
public:
    struct Parts {
        Button& Button;
        Image& Background;
        Image& Picture;
        Label& Name;
        Label& Price;
        SceneObject& LockMarker;
        SceneObject& PriceMarker;
        SceneObject& EquippedMarker;
        Image& Outline;
        SceneObject& TutorialHand;
        DressUpButtonAnimationsScript& Animations;
    };
    /// Makes another button like this one, under the given parent.
    using Template = std::function<UIInventoryItemScript&(SceneObject& parent)>;

    UIInventoryItemScript(Parts parts, Template makeCopy) : _parts(parts), _makeCopy(std::move(makeCopy)) {}

    /// The background's and the name's colour in each state, in the order of ClothingItemStates.
    struct StateColours {
        Color Background;
        Color Text;
    };
    static const std::array<StateColours, 4> Colours;

    void Initialize(InventoryItemPtr item, InventoryButtonPressed onPressed);
    void OnPressed();
    Button& GetButton() const { return _parts.Button; }
    const InventoryItemPtr& AssignedItemDataScriptableObject() const { return _item; }

    void ShowHideOutline(bool show);
    void ShowHideTutorialHand(bool show);
    /// A larger copy of this button that the hints point at, made under the given parent so that it paints above the
    /// wardrobe and keeps a rest scale of its own while this one pops in or squashes. It dies with the button.
    void CreateHighlightClone(SceneObject& parent);
    void MakeCloneButtonLarger();
    /// The copy shrinks back and is destroyed.
    void MakeCloneButtonSmaller();
    void DestroyHighlightClone();
    bool HasHighlightClone() const { return _itemClone.Get() != nullptr; }

private:
    void OnDestroy() override;

    Parts _parts;
    Template _makeCopy;
    InventoryItemPtr _item;
    InventoryButtonPressed _onPressed;
    Handle<UIInventoryItemScript> _itemClone;
};

} // namespace Brindle::DressUp
