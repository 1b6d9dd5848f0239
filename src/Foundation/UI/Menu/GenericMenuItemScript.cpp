/*
 * Fills a menu tile from its item and keeps its stars up to date. SetData may be called again with
 * another item: it drops the old subscription, rewrites the parts that exist, follows the new
 * item's rating, and only then announces the item. Previews built from sprite renderers are
 * rebuilt as UI images inside the holder.
 */
#include "Foundation/UI/Menu/GenericMenuItemScript.h"

#include "Engine/Core/Text.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Ui/UiKit.h"

namespace Brindle {

namespace {

void ShowText(Label* label, const std::string& text) {
    if (label) {
        label->SetText(text);
        // An empty text hides the whole label object, and a later text brings it back.
        label->Object().SetActive(!text.empty());
    }
}

Rect BoundsIn(const SceneObject& space, const SpriteRenderer& renderer) {
    const auto convert = [&](Vec2 point) {
        return Vec2(space.InverseTransformPoint(renderer.Object().TransformPoint(Vec3(point, 0))));
    };
    const Vec2 first = convert(renderer.LocalBounds().Min);
    const Vec2 second = convert(renderer.LocalBounds().Max);
    // A negative scale or a half turn can swap the two converted corners, so they are put back in
    // order.
    return {glm::min(first, second), glm::max(first, second)};
}

/// Cameras draw sprite renderers beneath the menu, so images stand in for them, fitted to the holder.
void ReplaceRenderersWithImages(SceneObject& holder) {
    auto renderers = holder.GetComponentsInChildren<SpriteRenderer>();
    // Renderers that show nothing must not widen the common bounds or get an image.
    std::erase_if(renderers,
                  [](const auto* renderer) { return !renderer->GetSprite() || !renderer->Object().IsActive(); });
    if (renderers.empty()) {
        return;
    }
    Rect all = BoundsIn(holder, *renderers.front());
    for (const SpriteRenderer* renderer : renderers) {
        all = all.Union(BoundsIn(holder, *renderer));
    }
    // A square around the larger side keeps the proportions in a square holder. The small lower
    // bound prevents a division by zero below.
    const Rect square = Rect::FromCenter(all.Center(), Vec2(std::max({all.Width(), all.Height(), 1e-3f})));
    for (SpriteRenderer* renderer : renderers) {
        const Rect part = BoundsIn(holder, *renderer);
        // Places are fractions of the square. If the bounds run from (0, 0) to (4, 2), the square
        // runs from (0, -1) to (4, 3), and a part that fills the bounds spans 0 to 1 across and
        // 0.25 to 0.75 upwards.
        const Place place =
            Place::Between((part.Min - square.Min) / square.Size(), (part.Max - square.Min) / square.Size());
        Ui::AddImage(holder, "Picture", place, renderer->GetSprite(), renderer->Tint);
        renderer->SetEnabled(false);
    }
}

} // namespace

void GenericMenuItemStarScript::SetAvailability(bool isAvailable) {
    _enabled.SetActive(isAvailable);
    _disabled.SetActive(!isAvailable);
}

void GenericMenuItemRatingScript::SetRating(int stars) {
    Object().SetActive(stars > 0 || !HideIfZero);
    for (int index = 0; index < std::ssize(Stars); ++index) {
        // A rating of 2 fills the first two stars, and one above the number of stars fills them
        // all.
        Stars[index]->SetAvailability(index < stars);
    }
}

void GenericMenuItemScript::SetData(std::shared_ptr<MenuItemData> item) {
    // Ends the subscription to the previous item, whose rating changes would otherwise still
    // redraw this tile. The new item must not be null, as it is read at once.
    _showingItem.Reset();
    _item = std::move(item);

    ShowText(ItemLabel, ReplaceAll(_item->Label, "_", " "));
    ShowText(ItemLevel, std::to_string(_item->Level));
    ShowSprite(Background, _item->Background);
    ShowSprite(ItemImage, _item->Image);
    if (ItemImage && SetsItemNativeSize) {
        ItemImage->SetNativeSize();
    }
    ShowPreview(_item->PreviewPrefab);
    ShowRating();
    _item->OnRatingUpdated.Add(_showingItem, [this] { ShowRating(); });
    OnItemShown.Invoke(*_item);
}

void GenericMenuItemScript::ShowSprite(Image* image, const Sprite& sprite) const {
    if (image) {
        image->SetSprite(sprite);
        // An image without a sprite is switched off, except one on the tile's own root object,
        // which stays enabled.
        image->SetEnabled(sprite || &image->Object() == &Object());
    }
}

void GenericMenuItemScript::ShowPreview(const ObjectTemplate& preview) const {
    if (!ItemHolder) {
        return;
    }
    // Cleared even when the new item has no preview, so that a reused tile does not keep the old
    // one.
    ItemHolder->DestroyChildren();
    if (preview) {
        ItemHolder->Instantiate(preview);
        ReplaceRenderersWithImages(*ItemHolder);
    }
}

void GenericMenuItemScript::ShowRating() const {
    if (ItemRating) {
        ItemRating->SetRating(_item->Rating());
    }
}

} // namespace Brindle
