#include "Data/Cloud/ContentRepositories.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Documents/ContentAdapters.h"
#include "Learning/Core/IAppVersionService.h"

namespace Brindle {

Task<LanguageNodePtr> LanguageNodeRepositoryFirestoreImpl::GetLanguageNodeById(int id) {
    co_return LanguageNodeFirestoreAdapter::Deserialize(
        co_await _firestoreService.GetDocumentSnapshotById(Collections::LanguageNodes, std::to_string(id)));
}

Task<LanguageNodePtr>
LanguageNodeRepositoryFirestoreImpl::GetLanguageNodeByContentIdentifier(std::string contentIdentifier) {
    if (const LanguageNodePtr* cached = _cache.TryGetValue(contentIdentifier)) {
        co_return *cached;
    }
    co_return LanguageNodeFirestoreAdapter::Deserialize(co_await _firestoreService.GetDocumentSnapshotByField(
        Collections::LanguageNodes, "ContentIdentifier", contentIdentifier));
}

Task<LanguageNodeList> LanguageNodeRepositoryFirestoreImpl::GetLanguageNodes() {
    if (_cache.IsEmpty()) {
        return Refresh();
    }
    WarnIfFailed(this, Refresh(), Collections::LanguageNodes);
    return TaskFromResult(_cache.Values());
}

Task<LanguageNodeList> LanguageNodeRepositoryFirestoreImpl::Refresh() {
    const auto documents = co_await _firestoreService.GetAllDocumentsSnapshotsInCollection(Collections::LanguageNodes);
    LanguageNodeList nodes;
    for (const DocumentSnapshot& document : documents) {
        const LanguageNodePtr& node = nodes.emplace_back(LanguageNodeFirestoreAdapter::Deserialize(document));
        _cache.AddOrUpdate(node->ContentIdentifier, node);
    }
    _cache.Store();
    co_return nodes;
}

Task<MiniGameLearningInfoPtr>
MiniGameLearningInfoRepositoryFirestoreImpl::GetMiniGameLearningInfo(std::string miniGameId) {
    if (!_cache.TryGetValue(miniGameId)) {
        co_await GetMiniGameLearningInfos();
    }
    if (const MiniGameLearningInfoPtr* cached = _cache.TryGetValue(miniGameId)) {
        co_return *cached;
    }
    throw std::out_of_range("There is no learning info for the mini game " + miniGameId);
}

Task<MiniGameLearningInfoList> MiniGameLearningInfoRepositoryFirestoreImpl::GetMiniGameLearningInfos() {
    if (_cache.IsEmpty()) {
        return Refresh();
    }
    WarnIfFailed(this, Refresh(), Collections::MiniGames);
    return TaskFromResult(_cache.Values());
}

Task<MiniGameLearningInfoList> MiniGameLearningInfoRepositoryFirestoreImpl::Refresh() {
    const auto documents = co_await _firestoreService.GetAllDocumentsSnapshotsInCollection(Collections::MiniGames);
    const std::string appVersion = co_await _appVersionService.GetAppVersion();
    MiniGameLearningInfoList infos;
    for (const DocumentSnapshot& document : documents) {
        MiniGameLearningInfoPtr info = MiniGameLearningInfoModelFirestoreAdapter::Deserialize(document);
        if (_appVersionService.IsVersionInRange(appVersion, info->MinVersion, info->MaxVersion)) {
            infos.push_back(std::move(info));
        }
    }
    for (const MiniGameLearningInfoPtr& info : infos) {
        _cache.AddOrUpdate(info->MiniGameIdentifier, info);
    }
    _cache.Store();
    co_return infos;
}

} // namespace Brindle
