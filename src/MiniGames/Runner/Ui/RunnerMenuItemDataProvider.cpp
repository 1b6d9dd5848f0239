/*
 * Supplies the start menu's words, from the rated base provider when that succeeds and otherwise
 * from the runner's own item list. Both overrides serve the base class, and the fallback uses the
 * same picture lookup.
 */
#include "MiniGames/Runner/Ui/RunnerMenuItemDataProvider.h"

#include "Engine/Assets/Assets.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"
#include "MiniGames/Runner/VoiceOvers/RunnerLearningDataGroups.h"

namespace Brindle::Runner {

Task<MenuItems> RunnerMenuItemDataProvider::Provide() {
    // Stays unset only when the base provider throws; a list that loaded but is empty is still
    // returned as it is.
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
    for (const RaceThroughItemScriptableObject& item : RunnerItemsScriptableObject::Load().Items) {
        items.push_back(std::make_shared<MenuItemData>(ItemState::NotStarted, Sprite(), item.ContentIdentifier,
                                                       GetPreviewSprite(item.ContentIdentifier), -1, 0));
    }
    co_return items;
}

std::string RunnerMenuItemDataProvider::ItemGroupId() const {
    return RunnerLearningDataGroups::TargetItem;
}

Sprite RunnerMenuItemDataProvider::GetPreviewSprite(const std::string& id) const {
    // A word without a picture gets a default sprite instead of a failed lookup.
    return Assets::HasSprite("words/" + id) ? Assets::GetSprite("words/" + id) : Sprite();
}

} // namespace Brindle::Runner
