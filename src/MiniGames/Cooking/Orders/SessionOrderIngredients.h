#pragma once

#include "MiniGames/Cooking/Orders/OrderContent.h"

#include <utility>
#include <vector>

namespace Brindle::Cooking {

/// The session's ingredient rotation: every fruit of the session is asked for once, in random order, before any is
/// asked for twice; after that they take turns by fewest uses, then highest selection priority, then first use.
class CookingGameSessionOrderIngredients final {
public:
    explicit CookingGameSessionOrderIngredients(int exposuresNumber = 6);

    void Reset();
    void AddDistinctIngredient(const IngredientPtr& ingredient);
    void MarkDisctinctIngredientAsUsed(std::string_view ingredientId);
    void MarkDisctinctIngredientAsUsed(const IngredientPtr& ingredient);
    IngredientPtr ProvideIngredient();

    /// The session's fruits that no order has used yet, in the order they were added.
    const std::vector<IngredientPtr>& DistinctIngredients() const { return _distinctIngredients; }
    int TotalUsedIngredientsCount() const;
    /// No usage limit ever stops a run.
    bool UsedIngredientsLimitReached() const { return false; }
    int UseCount(const IngredientPtr& ingredient) const;

private:
    std::vector<IngredientPtr> _distinctIngredients;
    /// In the order of first use.
    std::vector<std::pair<IngredientPtr, int>> _usedIngredients;
};

} // namespace Brindle::Cooking
