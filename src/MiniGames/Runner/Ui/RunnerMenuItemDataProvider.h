#pragma once

#include "Data/Menus/MiniGameMenuProviders.h"

namespace Brindle::Runner {

/// The start menu's words: the runner's words with their pictures and the child's stars for each.
class RunnerMenuItemDataProvider final : public BaseMiniGameMenuItemDataProvider {
public:
    /// Without a signed-in child, as in the development harness, the words come without stars.
    Task<MenuItems> Provide() override;

protected:
    std::string ItemGroupId() const override;
    Sprite GetPreviewSprite(const std::string& id) const override;
};

} // namespace Brindle::Runner
