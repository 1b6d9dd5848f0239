/*
 * Answers questions about language nodes and mini games from a cache per repository, which
 * `Refresh` fills from a Firestore collection. `Refresh` has two roles: with an empty cache its
 * task is the caller's answer, and otherwise it runs on beside an answer made of the cached
 * values. Both versions of it read the collection, convert the documents in batches over several
 * frames, update the cache and store it last.
 */
#include "Data/Cloud/ContentRepositories.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Documents/ContentAdapters.h"
#include "Engine/Async/Waits.h"
#include "Learning/Core/IAppVersionService.h"

namespace Brindle {

namespace {

// A whole collection converted and stored at once would stall a frame, so a refresh spreads the work over frames.
constexpr std::size_t DocumentsPerFrame = 25;

// For 60 documents the pauses fall before indexes 25 and 50. Index 0 is left out, so a collection
// of up to 25 documents is converted without a pause.
bool IsFrameDue(std::size_t index) {
    return index > 0 && index % DocumentsPerFrame == 0;
}

} // namespace

Task<LanguageNodePtr> LanguageNodeRepositoryFirestoreImpl::GetLanguageNodeById(int id) {
    // The number in decimal is the document's id: 12 reads the document "12" of the collection.
    co_return LanguageNodeFirestoreAdapter::Deserialize(
        co_await _firestoreService.GetDocumentSnapshotById(Collections::LanguageNodes, std::to_string(id)));
}

Task<LanguageNodePtr>
LanguageNodeRepositoryFirestoreImpl::GetLanguageNodeByContentIdentifier(std::string contentIdentifier) {
    if (const LanguageNodePtr* cached = _cache.TryGetValue(contentIdentifier)) {
        co_return *cached;
    }
    // What is found here is not put into the cache, so the next call for the same identifier asks
    // the cloud again until a refresh brings the node. No match ends in `std::out_of_range`.
    co_return LanguageNodeFirestoreAdapter::Deserialize(co_await _firestoreService.GetDocumentSnapshotByField(
        Collections::LanguageNodes, "ContentIdentifier", contentIdentifier));
}

Task<LanguageNodeList> LanguageNodeRepositoryFirestoreImpl::GetLanguageNodes() {
    if (_cache.IsEmpty()) {
        return Refresh();
    }
    // A failure of this refresh ends in the log, while the one returned above hands its failure to
    // the caller.
    WarnIfFailed(this, Refresh(), Collections::LanguageNodes);
    return TaskFromResult(_cache.Values());
}

Task<LanguageNodeList> LanguageNodeRepositoryFirestoreImpl::Refresh() {
    const auto documents = co_await _firestoreService.GetAllDocumentsSnapshotsInCollection(Collections::LanguageNodes);
    LanguageNodeList nodes;
    for (std::size_t index = 0; index < documents.size(); ++index) {
        if (IsFrameDue(index)) {
            co_await NextFrame();
        }
        // The reference points into the list, so it may be used only until the next
        // `emplace_back`, which can move the elements.
        const LanguageNodePtr& node = nodes.emplace_back(LanguageNodeFirestoreAdapter::Deserialize(documents[index]));
        _cache.AddOrUpdate(node->ContentIdentifier, node);
    }
    co_await NextFrame();
    _cache.Store();
    co_return nodes;
}

Task<MiniGameLearningInfoPtr>
MiniGameLearningInfoRepositoryFirestoreImpl::GetMiniGameLearningInfo(std::string miniGameId) {
    if (!_cache.TryGetValue(miniGameId)) {
        co_await GetMiniGameLearningInfos();
    }
    // Looked up again, as the call above may have filled the cache. The id can still be missing,
    // for instance because `Refresh` left the game out for its version range.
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
    for (std::size_t index = 0; index < documents.size(); ++index) {
        if (IsFrameDue(index)) {
            co_await NextFrame();
        }
        MiniGameLearningInfoPtr info = MiniGameLearningInfoModelFirestoreAdapter::Deserialize(documents[index]);
        if (_appVersionService.IsVersionInRange(appVersion, info->MinVersion, info->MaxVersion)) {
            infos.push_back(std::move(info));
        }
    }
    // This loop has no wait in it, so nobody on another frame finds a half-filled cache and takes
    // it for the whole list.
    for (const MiniGameLearningInfoPtr& info : infos) {
        _cache.AddOrUpdate(info->MiniGameIdentifier, info);
    }
    // Keeps the storing out of the frame that converted the last batch.
    co_await NextFrame();
    _cache.Store();
    co_return infos;
}

} // namespace Brindle
