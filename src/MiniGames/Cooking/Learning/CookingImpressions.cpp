/*
 * Reports the phrases of an order or of its feedback to the learning session, one impression for
 * each phrase, under the group that the phrase belongs to.
 */
#include "Learning/Session/Impression.h"
#include "MiniGames/Cooking/Learning/CookingLearningDataGroups.h"

namespace Brindle::Cooking {

namespace {

void Register(std::string group, const LanguageNodeContainerScriptableObject& content) {
    EmitImpression(LanguageNodeImpressionBuilder::CreateBuilder()
                       .SetGroupIdentifier(std::move(group))
                       .SetImpressionTypes({ImpressionFlagsType::AudioOutput, ImpressionFlagsType::TextOutput})
                       .SetLanguageNodeContentIdentifier(content.ContentIdentifier)
                       .BuildSuccessfulImpression());
}

} // namespace

// Two fruits and one option to leave out give 1 + 2 + 1 + 2 = 6 impressions. Options that are
// included are not reported.
void RegisterOrderImpression(const OrderData& order) {
    using namespace CookingLearningDataGroups;
    Register(Requests, *order.Request);
    for (const ElementPtr& ingredient : order.IngredientDataContainer) {
        Register(CookingMainIngredients, *ingredient);
    }
    Register(CookingOrderTypes, *order.OrderType);
    for (const OptionPtr& option : order.ExcludedOptionDataContainer) {
        Register(CookingOrderTypeIngredients, *option);
        // Reported once for each option, because "without" is part of each such phrase: two
        // options left out report it twice.
        Register(RequestsNegative, *order.NegativeRequest);
    }
}

void RegisterFeedbackImpression(const OrderData& order, bool isPositive) {
    using namespace CookingLearningDataGroups;
    if (isPositive) {
        Register(PositiveFeedback, *order.PositiveFeedback);
    } else {
        Register(NegativeFeedback, *order.NegativeFeedback);
    }
}

} // namespace Brindle::Cooking
