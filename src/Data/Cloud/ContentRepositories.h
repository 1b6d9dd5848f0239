#pragma once

#include "Data/Cloud/JsonCacheFormat.h"
#include "Data/Cloud/RemoteRequestCache.h"
#include "Learning/Storage/Repositories.h"

// Both answer from a seeded cache, and refresh it in the background whenever the whole list is asked for. Only with an
// empty cache does the caller wait for the cloud.
namespace Brindle {

class FirestoreService;
class IAppVersionService;

class LanguageNodeRepositoryFirestoreImpl final : public ILanguageNodeRepository, public Owner {
public:
    LanguageNodeRepositoryFirestoreImpl(FirestoreService& firestoreService, Preferences& preferences)
        : _firestoreService(firestoreService), _cache(preferences, "LanguageNodesCacheKey", CacheSeed::Offline) {}

    /// Always asks the cloud.
    Task<LanguageNodePtr> GetLanguageNodeById(int id) override;
    Task<LanguageNodePtr> GetLanguageNodeByContentIdentifier(std::string contentIdentifier) override;
    Task<LanguageNodeList> GetLanguageNodes() override;

private:
    Task<LanguageNodeList> Refresh();

    FirestoreService& _firestoreService;
    RemoteRequestCache<LanguageNodePtr, JsonCacheFormat<LanguageNodeEntity>> _cache;
};

class MiniGameLearningInfoRepositoryFirestoreImpl final : public IMiniGameLearningInfoRepository, public Owner {
public:
    MiniGameLearningInfoRepositoryFirestoreImpl(FirestoreService& firestoreService,
                                                IAppVersionService& appVersionService, Preferences& preferences)
        : _firestoreService(firestoreService), _appVersionService(appVersionService),
          _cache(preferences, "MiniGameLearningInfoCacheKey", CacheSeed::Offline) {}

    Task<MiniGameLearningInfoPtr> GetMiniGameLearningInfo(std::string miniGameId) override;
    Task<MiniGameLearningInfoList> GetMiniGameLearningInfos() override;

private:
    Task<MiniGameLearningInfoList> Refresh();

    FirestoreService& _firestoreService;
    IAppVersionService& _appVersionService;
    RemoteRequestCache<MiniGameLearningInfoPtr, JsonCacheFormat<MiniGameLearningInfoEntity>> _cache;
};

} // namespace Brindle
