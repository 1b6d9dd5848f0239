#pragma once

#include "Foundation/UI/Menu/MenuItemData.h"

namespace Brindle {

class Image;
class Label;

/// One star of a rating.
class GenericMenuItemStarScript final : public Component {
public:
    GenericMenuItemStarScript(SceneObject& filled, SceneObject& empty) : _enabled(filled), _disabled(empty) {}

    void SetAvailability(bool isAvailable);

private:
    SceneObject& _enabled;
    SceneObject& _disabled;
};

/// A row of stars.
class GenericMenuItemRatingScript final : public Component {
public:
    bool HideIfZero = false;
    std::vector<GenericMenuItemStarScript*> Stars;

    void SetRating(int stars);
};

/// The view on the root of every tile. Each of its parts is optional.
class GenericMenuItemScript final : public Component {
public:
    Image* Background = nullptr;
    Label* ItemLabel = nullptr;
    Image* ItemImage = nullptr;
    Label* ItemLevel = nullptr;
    GenericMenuItemRatingScript* ItemRating = nullptr;
    /// The place for a preview.
    SceneObject* ItemHolder = nullptr;
    bool SetsItemNativeSize = false;

    /// The state of the item it last showed.
    ItemState State() const { return _item ? _item->ItemState : ItemState::NotStarted; }
    void SetData(std::shared_ptr<MenuItemData> item);

    /// Follows every SetData, so that a script on the tile can act on what it now shows.
    Event<const MenuItemData&> OnItemShown;

private:
    void ShowSprite(Image* image, const Sprite& sprite) const;
    void ShowPreview(const ObjectTemplate& preview) const;
    void ShowRating() const;

    std::shared_ptr<MenuItemData> _item;
    Scope _showingItem{this};
};

} // namespace Brindle
