#include "MiniGames/Runner/Ui/RunnerMenuItemDataProvider.h"

#include "Engine/Assets/Assets.h"
#include "MiniGames/Runner/VoiceOvers/RunnerLearningDataGroups.h"

namespace Brindle::Runner {

std::string RunnerMenuItemDataProvider::ItemGroupId() const {
    return RunnerLearningDataGroups::TargetItem;
}

Sprite RunnerMenuItemDataProvider::GetPreviewSprite(const std::string& id) const {
    return Assets::HasSprite("words/" + id) ? Assets::GetSprite("words/" + id) : Sprite();
}

} // namespace Brindle::Runner
