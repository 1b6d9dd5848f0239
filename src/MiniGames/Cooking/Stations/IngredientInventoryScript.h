#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"
#include "MiniGames/Cooking/Stations/Interactivity.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindle {
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class Label;
class RandomAudioClipContainerScript;
class UiRect;
struct Place;
} // namespace Brindle

namespace Brindle::Cooking {

class CookingGameSessionOrderIngredients;

/// One row of the shelves.
class IngredientsRowControllerScript final : public Component {
public:
    void SetRowState(bool isFull) { _isFull = isFull; }
    bool IsRowFull() const { return _isFull; }

private:
    bool _isFull = false;
};

/// One basket on the shelves. Its pieces only show how many are left: an empty basket still gives fruit.
class InventoryItemScript final : public Component {
public:
    /// The label starts as the ingredient's identifier, with blanks for underscores.
    InventoryItemScript(IngredientPtr ingredient, Button& button, std::vector<Image*> pictures, Label& label,
                        Image& tutorialHole);

    const IngredientPtr& IngredientData() const { return _ingredient; }
    Button& Clickable() const { return _button; }
    Image& TutorialHole() const { return _tutorialHole; }
    const std::string& Text() const;
    void SetText(std::string_view text);

    int VisibleImageCount() const { return _visibleImageCount; }
    void SetVisibleImageCount(int count);
    void ResetVisibleItemCount() { SetVisibleImageCount(static_cast<int>(_pictures.size())); }

    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);

    Event<> OnClick;

private:
    IngredientPtr _ingredient;
    Button& _button;
    std::vector<Image*> _pictures;
    Label& _label;
    Image& _tutorialHole;
    int _visibleImageCount = 0;
};

/// The shelves: one basket per fruit of the session, in rows of two small or one large basket.
class IngredientInventoryScript final : public Component, public IInteractable {
public:
    IngredientInventoryScript(CanvasGroup& group, SceneObject& shelfRoot, AudioSource& audio,
                              RandomAudioClipContainerScript& putBackSounds, int maxNumberOfSmallBasketsOnTheShelf = 2);

    void ClearShelf();
    void SetData(const CookingGameSessionOrderIngredients& ingredients, const CookingContent& catalogue);
    void IngredientAccepted(const IngredientPtr& ingredient);
    void AcceptPutBack(const IngredientPtr& ingredient);
    IngredientPtr GetGeneratedOrderIngredient(const ElementPtr& orderElement) const;
    InventoryItemScript* FindBasket(const ElementPtr& orderElement) const;
    void ReorderBoardsOnTheShelf();

    const std::vector<InventoryItemScript*>& GeneratedItems() const { return _generatedItems; }
    /// In sibling order, the first on top.
    std::vector<IngredientsRowControllerScript*> Rows() const;

    bool IsInteractable() const override;
    void SetInteractable(bool isInteractable) override;
    void DisableAllButtonsExcept(const Button*) override {}
    void DisableAllButtonsExcept(const InventoryItemScript& except);
    void EnableAllButtons() override;

    Event<const IngredientPtr&> OnIngredientTapped;

private:
    InventoryItemScript& CreateBasket(const IngredientPtr& ingredient);
    IngredientsRowControllerScript* GetEmptyShelf(BasketType type) const;
    void SetShelfState(IngredientsRowControllerScript& row, BasketType type);
    InventoryItemScript& BasketOf(const IngredientPtr& ingredient) const;

    CanvasGroup& _group;
    SceneObject& _shelfRoot;
    AudioSource& _audio;
    RandomAudioClipContainerScript& _putBackSounds;
    int _maxNumberOfSmallBasketsOnTheShelf;
    std::vector<InventoryItemScript*> _generatedItems;
};

/// Four rows take any session's fruits: up to four from the learning core, two of which may be large, and the fruit
/// that a menu pick adds, which may be large too.
inline constexpr int ShelfRowCount = 4;

/// The shelves with `rowCount` rows, at a place in the bar.
IngredientInventoryScript& AddIngredientInventory(UiRect& parent, const Place& place, int rowCount = ShelfRowCount);

} // namespace Brindle::Cooking
