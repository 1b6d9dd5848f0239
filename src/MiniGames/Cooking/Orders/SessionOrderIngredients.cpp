/*
 * Decides which fruit the next order asks for. A fruit moves from `_distinctIngredients` to
 * `_usedIngredients`, with a count of 1, when it is drawn or marked from outside.
 * `ProvideIngredient` draws from the first list until it is empty and then balances the counts in
 * the second. Fruits are told apart by pointer, except in the overload that takes an identifier.
 */
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"

#include "Engine/Core/Random.h"
#include "Foundation/Logging/CDebug.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle::Cooking {

// The number only reserves room and sets no limit. A negative one is raised to 0, because its cast
// to `size_t` would be huge and `reserve` would throw.
CookingGameSessionOrderIngredients::CookingGameSessionOrderIngredients(int exposuresNumber) {
    _distinctIngredients.reserve(static_cast<size_t>(std::max(exposuresNumber, 0)));
    _usedIngredients.reserve(static_cast<size_t>(std::max(exposuresNumber, 0)));
}

void CookingGameSessionOrderIngredients::Reset() {
    _distinctIngredients.clear();
    _usedIngredients.clear();
}

// A second copy in the list would double the fruit's chance of being drawn, so a repeat is logged
// and dropped.
void CookingGameSessionOrderIngredients::AddDistinctIngredient(const IngredientPtr& ingredient) {
    if (std::ranges::find(_distinctIngredients, ingredient) != _distinctIngredients.end()) {
        CDebug::LogError("Trying to add " + ingredient->ContentIdentifier +
                         " ingredient to distinct ingredients list, but it's already there.");
        return;
    }
    _distinctIngredients.push_back(ingredient);
}

// Looks among the unused fruits alone, so an unknown or already used identifier changes nothing.
void CookingGameSessionOrderIngredients::MarkDisctinctIngredientAsUsed(std::string_view ingredientId) {
    const auto found = std::ranges::find_if(
        _distinctIngredients, [&](const IngredientPtr& item) { return item->ContentIdentifier == ingredientId; });
    if (found != _distinctIngredients.end()) {
        // Passes a copy of the pointer, because the other overload erases the list element that
        // `found` refers to while it still uses its argument.
        MarkDisctinctIngredientAsUsed(IngredientPtr(*found));
    }
}

// Unlike the overload by identifier, this one also counts a fruit that is no longer, or never was,
// in the unused list.
void CookingGameSessionOrderIngredients::MarkDisctinctIngredientAsUsed(const IngredientPtr& ingredient) {
    if (!ingredient) {
        return;
    }
    const auto used = std::ranges::find(_usedIngredients, ingredient, &std::pair<IngredientPtr, int>::first);
    if (used == _usedIngredients.end()) {
        _usedIngredients.emplace_back(ingredient, 1);
    } else {
        ++used->second;
    }
    std::erase(_distinctIngredients, ingredient);
}

IngredientPtr CookingGameSessionOrderIngredients::ProvideIngredient() {
    if (!_distinctIngredients.empty()) {
        IngredientPtr picked =
            _distinctIngredients[static_cast<size_t>(Random::Range(0, static_cast<int>(_distinctIngredients.size())))];
        MarkDisctinctIngredientAsUsed(picked);
        return picked;
    }
    if (_usedIngredients.empty()) {
        throw std::logic_error("The session has no ingredient to order");
    }
    // With uses of 2, 1 and 1 the fewest is 1, so the first fruit is passed over; if the other two
    // have priorities 3 and 5, the one with 5 is chosen. A fruit without a node source has
    // priority 0.
    const int fewest = std::ranges::min(_usedIngredients, {}, &std::pair<IngredientPtr, int>::second).second;
    const auto priority = [](const IngredientPtr& ingredient) {
        return ingredient->LanguageNode.Source ? ingredient->LanguageNode.Source->SelectionPriority : 0;
    };
    std::pair<IngredientPtr, int>* chosen = nullptr;
    for (auto& entry : _usedIngredients) {
        // Strictly higher only, so that equal priorities keep the first use.
        if (entry.second == fewest && (!chosen || priority(entry.first) > priority(chosen->first))) {
            chosen = &entry;
        }
    }
    // `chosen` is set by now, because `fewest` was taken from an entry of this same list.
    chosen->second = fewest + 1;
    return chosen->first;
}

// Counts orders, not different fruits: uses of 2 and 1 give 3.
int CookingGameSessionOrderIngredients::TotalUsedIngredientsCount() const {
    int total = 0;
    for (const auto& [ingredient, count] : _usedIngredients) {
        total += count;
    }
    return total;
}

// A fruit that has not been used gives 0.
int CookingGameSessionOrderIngredients::UseCount(const IngredientPtr& ingredient) const {
    const auto used = std::ranges::find(_usedIngredients, ingredient, &std::pair<IngredientPtr, int>::first);
    return used == _usedIngredients.end() ? 0 : used->second;
}

} // namespace Brindle::Cooking
