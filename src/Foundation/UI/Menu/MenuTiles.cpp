/*
 * Builds the tiles of a menu in code, with a look for each item state. Standard fills a config
 * with templates, and each template remembers its state and calls AddTile when it is given a
 * parent. AddTile creates the parts and stores pointers to them in the tile's
 * GenericMenuItemScript, whose SetData later fills them with an item's content.
 */
#include "Foundation/UI/Menu/MenuTiles.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Menu/GenericMenuItemScript.h"

namespace Brindle {

namespace {

constexpr int StarCount = 3;

GenericMenuItemRatingScript& AddRating(SceneObject& tile) {
    auto& rating = Ui::AddRow(tile, "Rating", Place::Bottom({0, 42}, {300, 76}), 0)
                       .Object()
                       .AddComponent<GenericMenuItemRatingScript>();
    for (int index = 0; index < StarCount; ++index) {
        SceneObject& star = Ui::AddBox(rating, "Star", Place::Sized({80, 80})).Object();
        SceneObject& empty = Ui::AddImage(star, "Empty", Place::Fill(), "ui/star_grey").Object();
        SceneObject& filled = Ui::AddImage(star, "Filled", Place::Fill(), "ui/star_filled").Object();
        // The filled image goes first in the constructor, unlike the order of creation above.
        // Stars are stored in the order they join the row, which is the order SetRating fills them
        // in.
        rating.Stars.push_back(&star.AddComponent<GenericMenuItemStarScript>(filled, empty));
    }
    return rating;
}

void AddGlow(SceneObject& tile) {
    // The negative inset takes the glow 44 beyond each side of the tile, to a width of 508. At the
    // small end of its pulse it is still about 483 wide, so it keeps showing around the 420 tile.
    Image& glow = Ui::AddImage(tile, "Glow", Place::Fill(-44), "ui/mask_box", Palette::Sun);
    Tweens::Scale(glow.Object(), 0.95f, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void AddCard(SceneObject& tile, ItemState state) {
    switch (state) {
    case ItemState::Placeholder: Ui::AddImage(tile, "Card", Place::Fill(8), "ui/tile_soon"); break;
    case ItemState::Locked: Ui::AddCard(tile, "Card", Place::Fill(), Color::FromRgb(0xC3C8DC)); break;
    default: Ui::AddCard(tile, "Card", Place::Fill(), Palette::Paper); break;
    }
}

SceneObject& AddTile(SceneObject& parent, ItemState state) {
    // Locked and placeholder tiles get no halo, a faded picture and label, and no row of empty
    // stars.
    const bool isPlayable = state != ItemState::Locked && state != ItemState::Placeholder;
    // The halo ends above the label, whose letters would otherwise cut into it.
    const Place picturePlace = Place::Top({0, 18}, {206, 206});

    SceneObject& tile = Ui::AddBox(parent, "Tile", Place::Sized({420, 420})).Object();
    // ItemLevel stays null on these tiles, so SetData skips the level.
    auto& view = tile.AddComponent<GenericMenuItemScript>();
    if (state == ItemState::Recommended) {
        AddGlow(tile);
    }
    AddCard(tile, state);
    view.Background = &Ui::AddImage(tile, "Background", Place::Fill({24, 20, 24, 36}));
    if (isPlayable) {
        // The halo covers 12 to 230 from the top of the tile and the picture 18 to 224, so they
        // share a centre. The label begins at 420 - 114 - 72 = 234, just below the halo.
        Ui::AddImage(tile, "Halo", Place::Top({0, 12}, {218, 218}), "ui/circle", Palette::Sky.WithAlpha(0.22f));
    }

    auto& picture = Ui::AddGroup(tile, "Picture", picturePlace);
    // The alpha belongs to the group, so it fades the image and the preview alike.
    picture.Alpha = isPlayable ? 1 : 0.35f;
    view.ItemImage = &Ui::AddImage(picture, "Image", Place::Fill());
    view.ItemHolder = &Ui::AddBox(picture, "Preview").Object();
    view.ItemLabel = &Ui::AddLabel(tile, "Label", Place::Bottom({0, 114}, {360, 72}), {}, 56,
                                   isPlayable ? Palette::Night : Palette::Night.WithAlpha(0.55f))
                          .Bold();
    view.ItemRating = &AddRating(tile);
    // A playable tile without a rating shows three empty stars, while the others show the row only
    // once they have a star.
    view.ItemRating->HideIfZero = !isPlayable;
    if (state == ItemState::Locked) {
        Ui::AddImage(tile, "Padlock", Place::Top({0, 60}, {140, 166}), "ui/padlock");
    }
    return tile;
}

ObjectTemplate TileFor(ItemState state) {
    // The state is captured by value, so the template stays valid after this function returns.
    return [state](SceneObject& parent) -> SceneObject& { return AddTile(parent, state); };
}

} // namespace

GenericItemsConfigScriptableObject GenericItemsConfigScriptableObject::Standard() {
    // NotStarted is served by the default, so the list below leaves it out.
    GenericItemsConfigScriptableObject config{.DefaultPrefab = TileFor(ItemState::NotStarted)};
    for (const ItemState state :
         {ItemState::Started, ItemState::Recommended, ItemState::Locked, ItemState::Placeholder}) {
        config.ItemPrefabs.push_back({state, TileFor(state)});
    }
    return config;
}

const ObjectTemplate& GenericItemsConfigScriptableObject::GetPrefab(ItemState state) const {
    const auto found = std::ranges::find(ItemPrefabs, state, [](const auto& pair) { return pair.Key; });
    // A state without an entry gets the default. The reference points into this config, so it must
    // not be kept longer than the config or across changes to ItemPrefabs.
    return found == ItemPrefabs.end() ? DefaultPrefab : found->Value;
}

} // namespace Brindle
