/*
 * Puts the words of one learning session onto the cooking content and collects the fruits that can
 * be ordered. It first requires all groups, then makes room for the tutorial's fruit, fills the
 * pool, and gives nodes to kinds, options and phrases, before it returns the station's words.
 * Kinds and options that the session lacks fall back on the node store, while requests, feedbacks
 * and buttons use only what their group holds.
 */
#include "MiniGames/Cooking/Learning/CookingLearningData.h"

#include "Foundation/Logging/CDebug.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"
#include "MiniGames/Cooking/Learning/CookingLearningDataGroups.h"
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"

#include <stdexcept>

namespace Brindle::Cooking {

namespace {

// Never returns null, so the code after the lookups uses the groups without checking them.
InputGroupPtr RequireGroup(const MiniGameInputLearningInfo& info, const char* identifier) {
    InputGroupPtr group = info.GetLearningDataGroupByIdentifier(identifier);
    if (!group) {
        throw std::runtime_error(std::string("The cooking session has no group ") + identifier);
    }
    return group;
}

// Asks for no backup, so a phrase that the group lacks is left without a node. The group is stored
// beside the node in either case.
template <class Phrase>
void ApplyPhrases(const std::vector<std::shared_ptr<Phrase>>& phrases, const InputGroupPtr& group) {
    for (const auto& phrase : phrases) {
        phrase->LanguageNode = {group->GetFirstLanguageNodeByIdentifier(phrase->ContentIdentifier), group, {}};
    }
}

} // namespace

std::vector<RepleteList> StationPhrases::ReusableNodes() const {
    return {{AddToBlender}, {Prepare}, {Water}, {Blend}, {Serve}, {PutBack}, {Compost}, {Ice}};
}

// Adds to the pool without emptying it first. The pool is a plain pointer that is used after
// waits, so it has to live until the task is done.
Task<StationPhrases> CookingLearningData::ApplyLearningInfo(std::shared_ptr<MiniGameInputLearningInfo> learningInfo,
                                                            CookingGameSessionOrderIngredients* pool,
                                                            bool isInTutorial) {
    using namespace CookingLearningDataGroups;
    // Every group is looked up first, so that a session without one fails before any word of the last one changes.
    const InputGroupPtr main = RequireGroup(*learningInfo, CookingMainIngredients);
    const InputGroupPtr types = RequireGroup(*learningInfo, CookingOrderTypes);
    const InputGroupPtr options = RequireGroup(*learningInfo, CookingOrderTypeIngredients);
    const InputGroupPtr requests = RequireGroup(*learningInfo, Requests);
    const InputGroupPtr negativeRequests = RequireGroup(*learningInfo, RequestsNegative);
    const InputGroupPtr positiveFeedbacks = RequireGroup(*learningInfo, PositiveFeedback);
    const InputGroupPtr negativeFeedbacks = RequireGroup(*learningInfo, NegativeFeedback);
    const InputGroupPtr buttons = RequireGroup(*learningInfo, StationButtons);
    // A missing tutorial fruit takes the place of the last item and goes to the front, so the
    // group keeps its length: a, b, c becomes t, a, b for a missing t. This changes the session's
    // own group, so a later call with the same session finds the fruit there.
    if (isInTutorial) {
        for (const ElementPtr& ingredient : _content.TutorialOrder.IngredientDataContainer) {
            const bool isThere =
                std::ranges::any_of(main->LearningDataItems, [&](const MiniGameInputLearningDataItem& item) {
                    return item.LanguageNode && item.LanguageNode->ContentIdentifier == ingredient->ContentIdentifier;
                });
            if (!isThere) {
                // The node is fetched before the group is changed, so the group is still whole
                // during the wait.
                MiniGameInputLearningDataItem item{
                    co_await _learningAdaptivity.GetLanguageNodeByContentIdentifier(ingredient->ContentIdentifier)};
                main->RemoveLastMiniGameInputLearningDataItem();
                main->InsertAsFirstMiniGameInputLearningDataItem(std::move(item));
            }
        }
    }
    // Runs after the tutorial's change, so a fruit put at the front of the group is also the first
    // one offered to the pool.
    for (const MiniGameInputLearningDataItem& item : main->LearningDataItems) {
        if (!item.LanguageNode) {
            continue;
        }
        const IngredientPtr fruit = _content.FindIngredient(item.LanguageNode->ContentIdentifier);
        // A fruit that the game does not know is logged and passed over, and the rest of the
        // session can still be played.
        if (!fruit) {
            CDebug::LogError("Order ingredient with content id " + item.LanguageNode->ContentIdentifier +
                             " did not found.");
            continue;
        }
        fruit->LanguageNode = {item.LanguageNode, main, {}};
        pool->AddDistinctIngredient(fruit);
    }

    // An empty pool is only logged here; the other words are still applied and the phrases
    // returned.
    if (pool->DistinctIngredients().empty()) {
        CDebug::LogError("The cooking session has no fruit to order");
    }

    // Kinds and options go through TryGetNode one after another, and each one that the session
    // lacks waits for the node store.
    for (const auto& type : _content.Types) {
        type->LanguageNode = co_await TryGetNode(types, type->ContentIdentifier);
    }
    for (const OptionPtr& option : _content.Options) {
        option->LanguageNode = co_await TryGetNode(options, option->ContentIdentifier);
    }
    ApplyPhrases(_content.Requests, requests);
    ApplyPhrases(_content.NegativeRequests, negativeRequests);
    ApplyPhrases(_content.PositiveFeedbacks, positiveFeedbacks);
    ApplyPhrases(_content.NegativeFeedbacks, negativeFeedbacks);

    const auto button = [&buttons](const char* identifier) {
        return LanguageNodeReplete{buttons->GetFirstLanguageNodeByIdentifier(identifier), buttons, {}};
    };
    // Ice and water are options of a drink as well as stations, so their words come from the
    // options and not from the buttons group. This has to follow the loop that gives the options
    // their nodes, or both could carry the words of an earlier session.
    StationPhrases phrases{.Prepare = button(PrepareButtonId),
                           .AddToBlender = button(AddToBlenderButtonId),
                           .PutBack = button(PutBackButtonId),
                           .Compost = button(CompostButtonId),
                           .Ice = _content.OptionPhrase(_content.IceIdentifier),
                           .Water = _content.OptionPhrase(_content.WaterIdentifier),
                           .Blend = button(BlendButtonId),
                           .Serve = button(ServeButtonId)};
    co_return phrases;
}

// The result names the given group even when the node came from the backup, so that group need not
// hold the node. If the backup fails too, the result has no node. Both parameters are taken by
// value because they are used across a wait.
Task<LanguageNodeReplete> CookingLearningData::TryGetNode(InputGroupPtr group, std::string nodeId) {
    LanguageNodePtr node = group->GetFirstLanguageNodeByIdentifier(nodeId);
    if (!node) {
        node = co_await TryGetBackupNode(nodeId);
    }
    co_return LanguageNodeReplete{node, group, {}};
}

Task<LanguageNodePtr> CookingLearningData::TryGetBackupNode(std::string id) {
    // The node store holds every node of the game's content, so it backs up a session that lacks one.
    LanguageNodePtr node = co_await _learningAdaptivity.GetLanguageNodeByContentIdentifier(id);
    // Logged as an error in both cases, since a session that needs a backup is incomplete even
    // when one is found.
    CDebug::LogError(node ? "Using backup node for " + id : "Unable to provide a backup node for " + id);
    co_return node;
}

} // namespace Brindle::Cooking
