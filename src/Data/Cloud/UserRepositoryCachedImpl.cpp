/*
 * Holds each user's impressions in a list that is made on first demand and only appended to, and
 * hands out either that shared list or a filtered copy.
 */
#include "Data/Cloud/UserRepositoryCachedImpl.h"

#include <algorithm>

namespace Brindle {

std::shared_ptr<ImpressionList> UserRepositoryCachedImpl::HistoryOf(const std::string& userId) {
    std::shared_ptr<ImpressionList>& history = _impressionHistory[userId];
    if (!history) {
        history = std::make_shared<ImpressionList>();
    }
    return history;
}

Task<ImpressionListPtr>
UserRepositoryCachedImpl::GetImpressionHistoryByContentIdentifier(std::string userId, std::string contentIdentifier) {
    // This has to be asked before `HistoryOf`, which makes the missing entry.
    if (!_impressionHistory.contains(userId)) {
        return TaskFromResult<ImpressionListPtr>(HistoryOf(userId));
    }
    // A new list, so impressions added later do not show up in it, unlike in the shared one.
    auto matches = std::make_shared<ImpressionList>();
    std::ranges::copy_if(*HistoryOf(userId), std::back_inserter(*matches),
                         [&](const auto& item) { return item.LanguageNodeContentIdentifier == contentIdentifier; });
    return TaskFromResult<ImpressionListPtr>(std::move(matches));
}

Task<ImpressionListPtr> UserRepositoryCachedImpl::GetAllImpressionHistory(std::string userId) {
    return TaskFromResult<ImpressionListPtr>(HistoryOf(userId));
}

Task<LanguageNodeImpressionEntity>
UserRepositoryCachedImpl::AddImpressionHistoryItem(std::string userId, LanguageNodeImpressionEntity item) {
    // Copied in, because the item itself is moved into the result.
    HistoryOf(userId)->push_back(item);
    return TaskFromResult(std::move(item));
}

} // namespace Brindle
