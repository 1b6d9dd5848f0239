/*
 * Composes one order at a time from the loaded content, the session's ingredient rotation and the
 * player's count of right drinks. The fruit comes from the rotation, the excluded options are a
 * random pick, and the remaining options are included. Elements and phrases are shared with the
 * content, not copied.
 */
#include "MiniGames/Cooking/Orders/OrderGenerator.h"

#include "Data/Local/UserData.h"
#include "Engine/Core/Random.h"
#include "Foundation/Utils/ListUtils.h"
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"

#include <algorithm>

namespace Brindle::Cooking {

OrderGenerator::OrderGenerator(CookingGameSessionOrderIngredients& orderIngredients, const CookingContent& content,
                               CookingData& userData)
    : _orderIngredients(orderIngredients), _content(content), _userData(userData) {}

// Each call uses up a turn of the rotation, so it cannot serve as a preview of the next order.
OrderPtr OrderGenerator::Generate() {
    auto order = std::make_shared<OrderData>();
    order->IngredientDataContainer = {_orderIngredients.ProvideIngredient()};

    const int excludable = static_cast<int>(_content.ExcludableOptions.size());
    // The upper bound is exclusive, hence the + 1: with 2 excludable options the result is 0, 1 or
    // 2.
    const int excludedCount =
        _userData.SuccessfulOrderCount() < OrdersBeforeExclusions ? 0 : Random::Range(0, excludable + 1);
    // The front of a shuffled list gives distinct options, and `excludedCount` is at most the
    // list's size.
    std::vector<OptionPtr> shuffled = ListUtils::Shuffle(_content.ExcludableOptions);
    order->ExcludedOptionDataContainer.assign(shuffled.begin(), shuffled.begin() + excludedCount);
    for (const OptionPtr& option : _content.Options) {
        if (std::ranges::find(order->ExcludedOptionDataContainer, option) == order->ExcludedOptionDataContainer.end()) {
            order->IncludedOptionDataContainer.push_back(option);
        }
    }

    order->OrderType = ListUtils::GetRandomItem(_content.Types);
    order->Request = ListUtils::GetRandomItem(_content.Requests);
    order->NegativeRequest = ListUtils::GetRandomItem(_content.NegativeRequests);
    order->PositiveFeedback = ListUtils::GetRandomItem(_content.PositiveFeedbacks);
    order->NegativeFeedback = ListUtils::GetRandomItem(_content.NegativeFeedbacks);
    return order;
}

} // namespace Brindle::Cooking
