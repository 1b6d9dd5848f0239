/*
 * Supplies the menu with rated words from the base provider, and falls back to the runner's own
 * item list when that fails.
 */
#include "MiniGames/Runner/Scene/RunnerMenuItemDataProvider.h"

#include "Foundation/Logging/CDebug.h"
#include "MiniGames/Runner/Learning/RunnerLearningDataGroups.h"

namespace Brindle::Runner {

Task<MenuItems> RunnerMenuItemDataProvider::Provide() {
    // Stays empty only if the base call throws. A successful but empty list still counts as a
    // result and is returned as it is, without the fallback.
    std::optional<MenuItems> rated;
    try {
        rated = co_await BaseMiniGameMenuItemDataProvider::Provide();
    } catch (const std::exception& error) {
        CDebug::LogWarning(std::string("The runner's menu shows its words without stars: ") + error.what());
    }
    if (rated) {
        co_return *rated;
    }
    MenuItems items;
    for (const RaceThroughItemScriptableObject& item : _items.Items) {
        items.push_back(std::make_shared<MenuItemData>(ItemState::NotStarted, Sprite(), item.ContentIdentifier,
                                                       Sprite(), -1, 0, item.ItemPrefab));
    }
    co_return items;
}

std::string RunnerMenuItemDataProvider::ItemGroupId() const {
    return RunnerLearningDataGroups::TargetItem;
}

ObjectTemplate RunnerMenuItemDataProvider::GetPreviewPrefab(const std::string& id) const {
    const RaceThroughItemScriptableObject* item = _items.GetItemDataByContentIdentifier(id);
    // An unknown identifier gives an empty template instead of dereferencing null.
    return item ? item->ItemPrefab : ObjectTemplate();
}

} // namespace Brindle::Runner
