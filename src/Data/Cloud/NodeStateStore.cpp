/*
 * Keeps the node states of each user in a cache and exchanges them with the cloud. `Queue`
 * collects changed states; `Send` marks them unsent, stores the cache and lines its writes up
 * behind the previous send; `Confirm` takes the mark off once the cloud has accepted the latest
 * write. `Refresh` works the other way and leaves alone the levels that are still queued or
 * unsent. Cache entries are looked up by user and identifier after a wait, not held across it.
 */
#include "Data/Cloud/NodeStateStore.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Documents/ProgressAdapters.h"
#include "Engine/Async/Waits.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace Brindle {

namespace {

auto FindState(LanguageNodeStateList& states, std::string_view contentIdentifier) {
    // The projection works on a list of pointers because `std::invoke` follows them. Without a
    // match this gives the list's end.
    return std::ranges::find(states, contentIdentifier, &LanguageNodeStateEntity::ContentIdentifier);
}

void RaiseTo(const KnowledgeLevelEntity& floor, KnowledgeLevelEntity& levels) {
    using Levels = KnowledgeLevelEntity;
    // Works skill by skill: floor 3 with level 1 gives 3, floor 2 with level 4 stays 4. A new
    // skill has to be added to this list, or its level would not be raised.
    for (const auto skill :
         {&Levels::Listening, &Levels::Reading, &Levels::Speaking, &Levels::Writing, &Levels::Understanding}) {
        levels.*skill = std::max(levels.*skill, floor.*skill);
    }
}

} // namespace

CachedNodeStates& NodeStateStore::StatesOf(const std::string& userId) {
    // Makes sure that a new user has an entry, if an empty one, so that the pointer below can be
    // followed.
    _cache.TryAdd(userId, {});
    return *_cache.TryGetValue(userId);
}

LanguageNodeStatePtr NodeStateStore::Get(const std::string& userId, const std::string& contentIdentifier,
                                         MissingState missingState) {
    CachedNodeStates& states = StatesOf(userId);
    if (const auto found = states.find(contentIdentifier); found != states.end()) {
        return found->second.State;
    }
    if (missingState == MissingState::Leave) {
        return nullptr;
    }
    auto state = std::make_shared<LanguageNodeStateEntity>(contentIdentifier,
                                                           KnowledgeLevelEntity(LanguageNodeStateEntity::InitialLevel));
    // The cache and the caller share this object, so levels that the caller changes are changed in
    // the cache too. `TakeStatesToSend` compares the pointers to tell whether a queued state is
    // this one.
    states[contentIdentifier] = {.State = state, .IsAssumed = true};
    return state;
}

LanguageNodeStateList NodeStateStore::GetAll(const std::string& userId) {
    LanguageNodeStateList states;
    for (const auto& [identifier, cached] : StatesOf(userId)) {
        states.push_back(cached.State);
    }
    // Started after the list is complete. For known nodes the refresh changes the shared objects,
    // so their new levels also show in the returned list; nodes new to the device appear from the
    // next call on.
    WarnIfFailed(this, Refresh(userId), Collections::LanguageNodeStates);
    return states;
}

Task<> NodeStateStore::Refresh(std::string userId) {
    const std::string collection = Collections::OfUser(userId, Collections::LanguageNodeStates);
    // Of two documents for one node it is the first that gets written, so only the first counts.
    std::set<std::string, std::less<>> refreshed;
    std::string afterId;
    // A page a read, and each read ends on a later frame: a long history never stalls one frame.
    for (bool isLastPage = false; !isLastPage;) {
        const auto read = _firestoreService.GetPageOfDocumentsInCollection(collection, afterId, RefreshPageSize);
        co_await Task<>(read);
        const std::vector<DocumentSnapshot> documents = TakeDocuments(read);
        // A page shorter than the limit is the last one. When the number of documents is an exact
        // multiple of the page size, one more read brings an empty page, which ends the loop and
        // has no last id to take.
        isLastPage = std::ssize(documents) < RefreshPageSize;
        if (!documents.empty()) {
            afterId = documents.back().Id;
        }
        // The cache is looked up again after every wait: the user may have changed meanwhile.
        CachedNodeStates& states = StatesOf(userId);
        for (const DocumentSnapshot& document : documents) {
            LanguageNodeStateEntity stored = LanguageNodeStateAdapter::Deserialize(document.Fields);
            if (!refreshed.insert(stored.ContentIdentifier).second) {
                continue;
            }
            CachedNodeState& cached = states[stored.ContentIdentifier];
            // The look-up above has just created an entry without a state if the node was unknown
            // here. It takes the cloud's state as it is.
            if (!cached.State) {
                cached.State = std::make_shared<LanguageNodeStateEntity>(std::move(stored));
            } else if (!cached.IsUnsent && !IsQueued(userId, stored.ContentIdentifier)) {
                // Changed in place, so that everyone who holds the state sees the cloud's levels.
                // From now on they are real ones, so the state no longer counts as assumed.
                cached.State->KnowledgeLevels = stored.KnowledgeLevels;
                cached.IsAssumed = false;
            }
        }
    }
    // Stored once, after the last page. If a page fails, this is skipped, and what earlier pages
    // brought stays in memory until the cache is next stored.
    _cache.Store();
}

bool NodeStateStore::IsQueued(const std::string& userId, std::string_view contentIdentifier) {
    LanguageNodeStateList& queue = _queues[userId];
    return FindState(queue, contentIdentifier) != queue.end();
}

void NodeStateStore::Queue(const std::string& userId, LanguageNodeStatePtr state) {
    LanguageNodeStateList& queue = _queues[userId];
    // A node stands in the queue at most once: a later change takes the place of the earlier one,
    // and only the newer state is sent.
    if (const auto queued = FindState(queue, state->ContentIdentifier); queued != queue.end()) {
        *queued = std::move(state);
    } else {
        queue.push_back(std::move(state));
    }
}

Task<LanguageNodeStateList> NodeStateStore::Send(const std::string& userId) {
    LanguageNodeStateList states = TakeStatesToSend(userId);
    if (states.empty()) {
        return TaskFromResult(std::move(states));
    }
    // Stored before the first write, so that the unsent marks outlast the process. If the app ends
    // before the cloud confirms, a later `Send` finds the marks and sends those states again.
    _cache.Store();
    // Two sends at once could both find no document for a node, and each add one.
    const Task<LanguageNodeStateList> send = SendAfter(_lastSendEnded, userId, std::move(states));
    // The next send waits for this one to end, whether well or badly, so a failure does not pass
    // down the chain.
    _lastSendEnded = send.Settled();
    return send;
}

LanguageNodeStateList NodeStateStore::TakeStatesToSend(const std::string& userId) {
    // Empties the queue at once. From here the unsent mark, set below, keeps `Refresh` from
    // overwriting these levels.
    LanguageNodeStateList toSend = std::exchange(_queues[userId], {});
    CachedNodeStates& states = StatesOf(userId);
    for (const LanguageNodeStatePtr& state : toSend) {
        CachedNodeState& cached = states[state->ContentIdentifier];
        // Another object, such as a snapshot's, does not descend from the assumed levels.
        cached.IsAssumed = cached.IsAssumed && cached.State == state;
        cached.State = state;
        cached.IsUnsent = true;
        ++cached.SendCount;
    }
    // Adds what earlier sends left unconfirmed. With "a" queued, and "b" still unsent from before,
    // both are sent; "a" carries the mark too by now, so the search keeps it from being added
    // twice.
    for (const auto& [identifier, cached] : states) {
        if (cached.IsUnsent && FindState(toSend, identifier) == toSend.end()) {
            toSend.push_back(cached.State);
        }
    }
    return toSend;
}

// The arguments are taken by value, because the coroutine still needs them after `Send` has
// returned.
Task<LanguageNodeStateList> NodeStateStore::SendAfter(Task<> earlierSend, std::string userId,
                                                      LanguageNodeStateList states) {
    co_await earlierSend;
    IDocumentStore* store = co_await _firestoreService.Firestore();
    // Each look-up reads through the child's whole collection, so one a frame keeps a long history from stalling it.
    std::vector<Task<>> sends;
    for (const LanguageNodeStatePtr& state : states) {
        if (!sends.empty()) {
            co_await NextFrame();
        }
        // Passes the identifier and not the state, so what gets written is the state the cache
        // holds when the look-up ends, with any change made in the meantime.
        sends.push_back(AddOrUpdate(store, userId, state->ContentIdentifier));
        // Waiting for the settled form goes on after a failed look-up, so the remaining states
        // still get their turn. `WhenAll` passes the failure on at the end.
        co_await sends.back().Settled();
        // Taken here, not only by WhenAll below: an app that ends before then must not find it unobserved.
        std::ignore = sends.back().Error();
    }
    co_await WhenAll(std::move(sends));
    co_return states;
}

Task<> NodeStateStore::AddOrUpdate(IDocumentStore* store, std::string userId, std::string contentIdentifier) {
    const std::string collection = Collections::OfUser(userId, Collections::LanguageNodeStates);
    const std::vector<DocumentSnapshot> matches =
        co_await store->GetWhereEqual(collection, LanguageNodeStateAdapter::ContentIdentifierField, contentIdentifier);

    CachedNodeState& cached = StatesOf(userId).at(contentIdentifier);
    if (cached.IsAssumed && !matches.empty()) {
        // The child played this node while its real levels could not be read. Those must not be lost.
        RaiseTo(LanguageNodeStateAdapter::Deserialize(matches.front().Fields).KnowledgeLevels,
                cached.State->KnowledgeLevels);
    }
    // The cloud has now been asked: its levels have been merged in, or it had none. Later sends
    // can write the levels as they stand.
    cached.IsAssumed = false;

    DocumentMap fields = LanguageNodeStateAdapter::Serialize(*cached.State);
    // `Add` gives the new id, which is dropped here so that both branches have the type `Task<>`.
    const Task<> write = matches.empty()
                             ? Task<>(store->Add(collection, std::move(fields)))
                             : store->Set(Collections::Document(collection, matches.front().Id), std::move(fields));
    // The write is not awaited, so a send is over once its writes have been handed to the store.
    // The current `SendCount` goes along to tell `Confirm` which send it belongs to.
    ReportIfRejected(this, Confirm(write, userId, contentIdentifier, cached.SendCount), collection);
}

Task<> NodeStateStore::Confirm(Task<> write, std::string userId, std::string contentIdentifier, int sendCount) {
    // A rejected write throws here and leaves the state marked unsent, so the next `Send` takes it
    // along.
    co_await write;
    CachedNodeState& cached = StatesOf(userId).at(contentIdentifier);
    // If a state goes out as send 1 and again as send 2, the confirmation of 1 finds the count at
    // 2 and changes nothing. Only that of 2 clears the mark, since the first write held older
    // levels.
    if (cached.SendCount == sendCount) {
        cached.IsUnsent = false;
        // Several confirmations in one frame share one store: the first starts it, and the others
        // find it still pending.
        if (_pendingStore.IsDone()) {
            _pendingStore = StoreAtEndOfFrame();
        }
    }
}

Task<> NodeStateStore::StoreAtEndOfFrame() {
    co_await EndOfFrame();
    _cache.Store();
}

} // namespace Brindle
