#pragma once

#include "Data/Cloud/NodeStateCacheFormat.h"
#include "Data/Cloud/RemoteRequestCache.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"

namespace Brindle {

class FirestoreService;
class IDocumentStore;

/// Each user's node states: answered from the cache, queued during a session and sent at its end. A state counts as
/// unsent, also across restarts, until the cloud has confirmed it, and no refresh touches it until then.
class NodeStateStore final : public Owner {
public:
    /// The documents a refresh reads and converts in one frame.
    static constexpr int RefreshPageSize = 500;

    NodeStateStore(FirestoreService& firestoreService, Preferences& preferences)
        : _firestoreService(firestoreService), _cache(preferences, "LanguageNodeStatesKey") {}

    LanguageNodeStatePtr Get(const std::string& userId, const std::string& contentIdentifier,
                             MissingState missingState);
    /// What is cached now. It also starts a refresh from the cloud.
    LanguageNodeStateList GetAll(const std::string& userId);

    void Queue(const std::string& userId, LanguageNodeStatePtr state);
    /// Sends the queue and whatever earlier sends left over. Completes once the writes are issued.
    Task<LanguageNodeStateList> Send(const std::string& userId);

private:
    CachedNodeStates& StatesOf(const std::string& userId);
    bool IsQueued(const std::string& userId, std::string_view contentIdentifier);
    Task<> Refresh(std::string userId);
    LanguageNodeStateList TakeStatesToSend(const std::string& userId);
    Task<LanguageNodeStateList> SendAfter(Task<> earlierSend, std::string userId, LanguageNodeStateList states);
    Task<> AddOrUpdate(IDocumentStore* store, std::string userId, std::string contentIdentifier);
    Task<> Confirm(Task<> write, std::string userId, std::string contentIdentifier, int sendCount);
    Task<> StoreAtEndOfFrame();

    FirestoreService& _firestoreService;
    RemoteRequestCache<CachedNodeStates, NodeStateCacheFormat> _cache;
    std::map<std::string, LanguageNodeStateList> _queues;
    Task<> _lastSendEnded;
    Task<> _pendingStore;
};

} // namespace Brindle
