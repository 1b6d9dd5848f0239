/*
 * Builds the word list of a game's start menu and decides whether that menu opens at the start.
 * For the list, the game's learning info gives a group, the group's provider gives language nodes,
 * and these are sorted, rated by the child's stored knowledge and turned into menu items.
 * Subclasses choose the group and may replace the rating, state and previews.
 */
#include "Data/Menus/MiniGameMenuProviders.h"

#include "Data/Configuration/ABTestingController.h"
#include "Engine/Core/Text.h"
#include "Learning/Core/LearningAdaptivity.h"
#include "Learning/Entities/UserServices.h"

#include <algorithm>

namespace Brindle {

// Has to run before Provide, which dereferences both pointers without a check.
void BaseMiniGameMenuItemDataProvider::Construct(LearningAdaptivity& learningAdaptivity,
                                                 ILearningAdaptivityDataProvider& database,
                                                 Named<MiniGameIdSO, "MiniGameId"> miniGameIdentifier) {
    _learningAdaptivity = &learningAdaptivity;
    _database = &database;
    _miniGameId = miniGameIdentifier->Value;
}

Task<MenuItems> BaseMiniGameMenuItemDataProvider::Provide() {
    constexpr int NoLevel = -1;

    const MiniGameLearningInfoPtr info = co_await _learningAdaptivity->GetMiniGameLearningInfo(_miniGameId);
    const MiniGameLearningDataGroup* group = info->GetLearningDataGroupByIdentifier(ItemGroupId());
    if (!group) {
        co_return {};
    }
    LanguageNodeList nodes = co_await group->GlobalLanguageNodesProvider->Provide({*_learningAdaptivity});
    // Orders by priority, then by identifier regardless of case. The sort is stable, so
    // identifiers that differ only in case keep the provider's order.
    std::ranges::stable_sort(nodes, {}, [](const LanguageNodePtr& node) {
        return std::pair(node->SelectionPriority, ToLower(node->ContentIdentifier));
    });

    MenuItems items;
    for (const LanguageNodePtr& node : nodes) {
        const std::string& id = node->ContentIdentifier;
        const int rating = co_await GetItemRating(id);
        items.push_back(std::make_shared<MenuItemData>(GetItemState(id, rating), Sprite(), id, GetPreviewSprite(id),
                                                       NoLevel, rating, GetPreviewPrefab(id)));
    }
    co_return items;
}

ItemState BaseMiniGameMenuItemDataProvider::GetItemState(const std::string&, int itemRating) const {
    return itemRating > 0 ? ItemState::Started : ItemState::NotStarted;
}

// The identifier is taken by value so that the coroutine owns it across its suspension.
Task<int> BaseMiniGameMenuItemDataProvider::GetItemRating(std::string id) {
    const LanguageNodeStatePtr state =
        co_await _database->GetLanguageNodeStateByContentIdentifier(id, MissingState::Leave);
    int stars = 0;
    // Each threshold reached adds a star: knowledge that reaches 0.21 and 0.33 but not 0.66 gives
    // 2. A word with no stored state gets 0 and so shows as NotStarted.
    for (const float level : {OneStarKnowledgeLevel, TwoStarsKnowledgeLevel, ThreeStarsKnowledgeLevel}) {
        if (state && state->KnowledgeLevels.IsMoreOrEqualThan(level)) {
            ++stars;
        }
    }
    co_return stars;
}

bool MiniGameMenuSettingsProvider::IsMenuOnStartRequired(const std::string& miniGameId) {
    using Config = MiniGameMenuABConfigScriptableObject;
    // The configuration is fetched only once it is known to be loaded; otherwise the run count
    // decides.
    if (_abTestingController.WasConfigLoaded<Config>() &&
        _abTestingController.GetConfig<Config>().Data.ShowOnFirstRun) {
        return true;
    }
    const auto runs = std::dynamic_pointer_cast<IHasNumberOfRun>(_appDataProvider.Provide(miniGameId));
    // The cast gives null for a game whose data keeps no run count, and its menu is shown. With a
    // count, 0 skips the menu and 1 or more shows it.
    return !runs || runs->NumberOfRun > 0;
}

} // namespace Brindle
