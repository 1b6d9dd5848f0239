#pragma once

#include "Data/Menus/MiniGameMenuProviders.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"

namespace Brindle::Runner {

/// The start menu's words: the runner's words, each shown by the item the track shows, with the child's stars.
class RunnerMenuItemDataProvider final : public BaseMiniGameMenuItemDataProvider {
public:
    /// Without a signed-in child, as in the development harness, the words come without stars.
    Task<MenuItems> Provide() override;

protected:
    std::string ItemGroupId() const override;
    ObjectTemplate GetPreviewPrefab(const std::string& id) const override;

private:
    RunnerItemsScriptableObject _items = RunnerItemsScriptableObject::Load();
};

} // namespace Brindle::Runner
