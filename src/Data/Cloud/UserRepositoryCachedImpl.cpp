#include "Data/Cloud/UserRepositoryCachedImpl.h"

#include <algorithm>

namespace Brindle {

Task<ImpressionList> UserRepositoryCachedImpl::GetImpressionHistoryByContentIdentifier(std::string userId,
                                                                                       std::string contentIdentifier) {
    ImpressionList matches;
    std::ranges::copy_if(_impressionHistory[userId], std::back_inserter(matches),
                         [&](const auto& item) { return item.LanguageNodeContentIdentifier == contentIdentifier; });
    return TaskFromResult(std::move(matches));
}

Task<ImpressionList> UserRepositoryCachedImpl::GetAllImpressionHistory(std::string userId) {
    // A copy: the repository interface hands out lists by value, and no caller needs later additions to show up.
    return TaskFromResult(_impressionHistory[userId]);
}

Task<LanguageNodeImpressionEntity>
UserRepositoryCachedImpl::AddImpressionHistoryItem(std::string userId, LanguageNodeImpressionEntity item) {
    _impressionHistory[userId].push_back(item);
    return TaskFromResult(std::move(item));
}

} // namespace Brindle
