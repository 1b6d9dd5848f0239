/*
 * Builds the shelves and fills them with one basket for each ingredient of the session that the
 * catalogue also lists. SetData makes each basket outside the rows, moves it into a row with room,
 * marks that row full when needed and finally reorders the rows. It only adds, so ClearShelf has
 * to come first when the shelves are refilled. A tap travels from the button through the basket's
 * OnClick to OnIngredientTapped, and the basket's picture count changes only when
 * IngredientAccepted or AcceptPutBack is called.
 */
#include "MiniGames/Cooking/Stations/IngredientInventoryScript.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Text.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"
#include "MiniGames/Cooking/Stations/StationSounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Brindle::Cooking {

namespace {

// Four rows fit the shelf at this size.
constexpr float BasketScale = 0.76f;
// 205.2 by 174.8 after scaling. Two of these with the spacing of 53.2 take 463.6, which fits the
// row width of 560 set in AddIngredientInventory.
constexpr Vec2 SmallBasketSize{270 * BasketScale, 230 * BasketScale};
constexpr Vec2 LargeBasketSize{540 * BasketScale, 230 * BasketScale};
// 182.4, which is 7.6 more than a basket's height.
constexpr float RowHeight = 240 * BasketScale;
// The tag hangs on the basket's front, below the fruit, so the word never hides a piece. It is wider than a small
// basket so that a long word stays large; the row's spacing keeps neighbouring tags apart.
constexpr float TagHeight = 72 * BasketScale;
constexpr float TagLift = -6 * BasketScale;
constexpr float TagOverhang = 24 * BasketScale;
constexpr float TagTextSize = 68 * BasketScale;
constexpr float TagTextInset = 12 * BasketScale;
constexpr float BasketSpacing = 70 * BasketScale;

std::string BasketLabelText(const std::string& contentIdentifier) {
    return ReplaceAll(contentIdentifier, "_", " ");
}

} // namespace

InventoryItemScript::InventoryItemScript(IngredientPtr ingredient, Button& button, std::vector<Image*> pictures,
                                         Label& label, Image& tutorialHole)
    : _ingredient(std::move(ingredient)), _button(button), _pictures(std::move(pictures)), _label(label),
      _tutorialHole(tutorialHole) {
    _button.OnClick.Add(this, [this] { OnClick.Invoke(); });
    SetText(BasketLabelText(_ingredient->ContentIdentifier));
    // The count starts at 0, so this both sets it to the number of pictures and shows them all.
    ResetVisibleItemCount();
}

const std::string& InventoryItemScript::Text() const {
    return _label.Text();
}

void InventoryItemScript::SetText(std::string_view text) {
    _label.SetText(text);
}

// The count is stored as given, without clamping, while the pictures simply stop at none or all.
// With three pictures, a count of 2 shows indices 0 and 1 and hides 2.
void InventoryItemScript::SetVisibleImageCount(int count) {
    _visibleImageCount = count;
    for (size_t index = 0; index < _pictures.size(); ++index) {
        _pictures[index]->Object().SetActive(static_cast<int>(index) < count);
    }
}

bool InventoryItemScript::IsInteractable() const {
    return _button.IsInteractable();
}

void InventoryItemScript::SetInteractable(bool isInteractable) {
    _button.SetInteractable(isInteractable);
}

IngredientInventoryScript::IngredientInventoryScript(CanvasGroup& group, SceneObject& shelfRoot, AudioSource& audio,
                                                     RandomAudioClipContainerScript& putBackSounds,
                                                     int maxNumberOfSmallBasketsOnTheShelf)
    : _group(group), _shelfRoot(shelfRoot), _audio(audio), _putBackSounds(putBackSounds),
      _maxNumberOfSmallBasketsOnTheShelf(maxNumberOfSmallBasketsOnTheShelf) {}

// Read afresh from the scene on each call, because ReorderBoardsOnTheShelf changes the sibling
// order. Children without a row component are skipped.
std::vector<IngredientsRowControllerScript*> IngredientInventoryScript::Rows() const {
    std::vector<IngredientsRowControllerScript*> rows;
    for (SceneObject* child : _shelfRoot.Children()) {
        if (auto* row = child->GetComponent<IngredientsRowControllerScript>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void IngredientInventoryScript::ClearShelf() {
    // The list holds plain pointers to baskets that are destroyed with their rows' children below,
    // so it must not keep them.
    _generatedItems.clear();
    std::vector<IngredientsRowControllerScript*> rows = Rows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        (*row)->SetRowState(false);
        (*row)->Object().DestroyChildren();
    }
}

// Ingredients are matched by identifier, but the basket keeps the catalogue's entry. Later lookups
// compare pointers instead, so callers have to pass that same entry. An ingredient that the
// catalogue lacks gets no basket.
void IngredientInventoryScript::SetData(const CookingGameSessionOrderIngredients& ingredients,
                                        const CookingContent& catalogue) {
    for (const IngredientPtr& ingredient : ingredients.DistinctIngredients()) {
        for (const IngredientPtr& entry : catalogue.Ingredients) {
            if (entry->ContentIdentifier != ingredient->ContentIdentifier) {
                continue;
            }
            InventoryItemScript& basket = CreateBasket(entry);
            if (IngredientsRowControllerScript* row = GetEmptyShelf(entry->BasketType)) {
                basket.Object().SetParent(row->Object());
                basket.Object().SetLocalScale(1.0f);
                // Must follow SetParent, since the new basket has to be among the children that
                // are counted.
                SetShelfState(*row, entry->BasketType);
                break;
            }
            // A basket without room stays listed, unseen.
            basket.Object().SetActive(false);
        }
    }
    ReorderBoardsOnTheShelf();
}

// The basket starts under the shelf root's parent, so no row's child count changes until SetData
// has chosen a row. The component sits on the button's object, and moving that object takes
// pieces, tag and tutorial hole along.
InventoryItemScript& IngredientInventoryScript::CreateBasket(const IngredientPtr& ingredient) {
    const bool isLarge = ingredient->BasketType == BasketType::Large;
    const Vec2 size = isLarge ? LargeBasketSize : SmallBasketSize;
    auto& button =
        Ui::AddImageButton(*_shelfRoot.Parent(), "Basket_" + ingredient->ContentIdentifier, Place::Sized(size), "");
    button.PressSound.clear();
    std::vector<Image*> pictures;
    // Horizontal centres of the pieces. A small basket's third piece sits in the middle and higher
    // than the other two, and being last in the list it is the first to vanish when fruit is
    // taken.
    const std::vector<float> spots = isLarge ? std::vector<float>{-130, 130} : std::vector<float>{-62, 62, 0};
    const float pieceSize = (isLarge ? 220 : 135) * BasketScale;
    for (size_t index = 0; index < spots.size(); ++index) {
        const float lift = (index == 2 ? 85 : 50) * BasketScale;
        pictures.push_back(&Ui::AddImage(button, fmt::format("Piece{}", index),
                                         Place::Bottom({spots[index] * BasketScale, lift}, {pieceSize, pieceSize}),
                                         ingredient->Sprite));
    }
    // A large basket is twice as wide, so halving its ratio gives both kinds the same picture
    // height: 205.2 * 140 / 320 and 410.4 * 140 / 320 / 2 are both 89.775.
    Ui::AddImage(button, "Basket", Place::Bottom({0, 0}, {size.x, size.x * 140 / 320 / (isLarge ? 2 : 1)}),
                 isLarge ? "cooking/bar/basket_large" : "cooking/bar/basket_small");
    auto& tag = Ui::AddPlate(button, "Tag", Place::Bottom({0, TagLift}, {size.x + 2 * TagOverhang, TagHeight}),
                             Palette::Paper, TagHeight / 2);
    auto& label =
        Ui::AddLabel(tag, "Label", Place::Fill({TagTextInset, 0, TagTextInset, 0}), {}, TagTextSize, Palette::Ink);
    label.Bold();
    // Fully transparent: it only marks the area that the tutorial cuts out of its dimming, 10
    // units beyond the button on each side.
    auto& hole = Ui::AddImage(button, "TutorialHole", Place::Fill(-10), "ui/mask_box", Color(1, 1, 1, 0));
    auto& basket =
        button.Object().AddComponent<InventoryItemScript>(ingredient, button, std::move(pictures), label, hole);
    // Capturing the basket by reference is sound because the listener is stored in that basket's
    // own event.
    basket.OnClick.Add(this, [this, &basket] { OnIngredientTapped.Invoke(basket.IngredientData()); });
    _generatedItems.push_back(&basket);
    return basket;
}

// Searches from the last row upwards, so the shelves fill from the bottom. A large basket needs a
// row without children; a small one may join another small one. With four empty rows, small,
// large, small puts both small baskets in the last row and the large one above it. Null means that
// no row has room.
IngredientsRowControllerScript* IngredientInventoryScript::GetEmptyShelf(BasketType type) const {
    std::vector<IngredientsRowControllerScript*> rows = Rows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!(*row)->IsRowFull() && (type == BasketType::Small || (*row)->Object().ChildCount() == 0)) {
            return *row;
        }
    }
    return nullptr;
}

// A large basket fills its row at once, while small ones fill it when the child count reaches the
// maximum, by default at the second basket. A row once full stays full until ClearShelf.
void IngredientInventoryScript::SetShelfState(IngredientsRowControllerScript& row, BasketType type) {
    const bool isFull = type == BasketType::Large || row.IsRowFull() ||
                        static_cast<int>(row.Object().ChildCount()) >= _maxNumberOfSmallBasketsOnTheShelf;
    row.SetRowState(isFull);
}

// Moves rows with a large basket to the top, then puts one empty row above them. If rows 0 and 1
// are empty, 2 holds a large basket and 3 small ones, the first pass gives 2, 0, 1, 3 and the
// second 0, 2, 1, 3. Rows returns a separate list, so moving siblings does not disturb the loop.
void IngredientInventoryScript::ReorderBoardsOnTheShelf() {
    for (IngredientsRowControllerScript* row : Rows()) {
        const auto children = row->Object().Children();
        const bool holdsLarge = std::ranges::any_of(children, [](SceneObject* child) {
            const auto* basket = child->GetComponent<InventoryItemScript>();
            return basket && basket->IngredientData()->BasketType == BasketType::Large;
        });
        if (holdsLarge) {
            row->Object().SetSiblingIndex(0);
        }
    }
    for (IngredientsRowControllerScript* row : Rows()) {
        if (row->Object().ChildCount() == 0) {
            row->Object().SetSiblingIndex(0);
            break;
        }
    }
}

// Searches all generated baskets, including those hidden for lack of room, whereas FindBasket sees
// only baskets in a row. An ingredient without a basket throws.
InventoryItemScript& IngredientInventoryScript::BasketOf(const IngredientPtr& ingredient) const {
    const auto found = std::ranges::find(_generatedItems, ingredient, &InventoryItemScript::IngredientData);
    if (found == _generatedItems.end()) {
        throw std::logic_error("No basket gives " + ingredient->ContentIdentifier);
    }
    return **found;
}

void IngredientInventoryScript::IngredientAccepted(const IngredientPtr& ingredient) {
    InventoryItemScript& basket = BasketOf(ingredient);
    // May go below zero, as an empty basket still gives fruit. After four pieces from a basket of
    // three the count is -1, and one put back makes it 0, so no piece shows yet.
    basket.SetVisibleImageCount(basket.VisibleImageCount() - 1);
}

void IngredientInventoryScript::AcceptPutBack(const IngredientPtr& ingredient) {
    InventoryItemScript& basket = BasketOf(ingredient);
    basket.SetVisibleImageCount(basket.VisibleImageCount() + 1);
    PlayRandomTake(_audio, _putBackSounds);
}

// Null for an element that no basket in a row holds, such as an ingredient whose basket found no
// room.
InventoryItemScript* IngredientInventoryScript::FindBasket(const ElementPtr& orderElement) const {
    for (IngredientsRowControllerScript* row : Rows()) {
        for (SceneObject* child : row->Object().Children()) {
            auto* basket = child->GetComponent<InventoryItemScript>();
            if (basket && basket->IngredientData() == orderElement) {
                return basket;
            }
        }
    }
    return nullptr;
}

IngredientPtr IngredientInventoryScript::GetGeneratedOrderIngredient(const ElementPtr& orderElement) const {
    const InventoryItemScript* basket = FindBasket(orderElement);
    return basket ? basket->IngredientData() : nullptr;
}

bool IngredientInventoryScript::IsInteractable() const {
    return _group.IsInteractable || _group.BlocksTouches;
}

// Switches the group as a whole and leaves each basket's own button state alone. A narrowing by
// DisableAllButtonsExcept therefore survives this call and is lifted by EnableAllButtons.
void IngredientInventoryScript::SetInteractable(bool isInteractable) {
    _group.IsInteractable = isInteractable;
    _group.BlocksTouches = isInteractable;
}

// The overload that takes a Button does nothing for the shelves, so narrowing them has to go
// through this one.
void IngredientInventoryScript::DisableAllButtonsExcept(const InventoryItemScript& except) {
    for (InventoryItemScript* basket : _generatedItems) {
        basket->SetInteractable(basket == &except);
    }
}

void IngredientInventoryScript::EnableAllButtons() {
    for (InventoryItemScript* basket : _generatedItems) {
        basket->SetInteractable(true);
    }
}

IngredientInventoryScript& AddIngredientInventory(UiRect& parent, const Place& place, int rowCount) {
    auto& group = Ui::AddGroup(parent, "Shelves", place);
    Ui::AddImage(group, "Frame", Place::Fill(), "cooking/bar/shelves");
    // Four rows and three gaps need 4 * 182.4 + 3 * 10 = 759.6 in height between the insets.
    auto& column = Ui::AddColumn(group, "Rows", Place::Fill({20, 30, 20, 40}), 10);
    for (int index = 0; index < rowCount; ++index) {
        auto& row = Ui::AddRow(column, fmt::format("Row{}", index), Place::Sized({560, RowHeight}), BasketSpacing);
        // Rows finds a row by this component; a row without it would never receive a basket.
        row.Object().AddComponent<IngredientsRowControllerScript>();
    }
    SceneObject& station = group.Object();
    return station.AddComponent<IngredientInventoryScript>(group, column.Object(), station.AddComponent<AudioSource>(),
                                                           AddSoundTakes(station, "put_back"));
}

} // namespace Brindle::Cooking
