/*
 * Serves the user, the node states and the impression history, each on a path of its own. Users go
 * through `_users`: a miss is fetched and added, a change is issued without waiting for the
 * cloud's answer, and the listener puts each readable new version in place of the cached one. Node
 * states are handed to `NodeStateStore`, where saving only queues and a separate send issues the
 * writes. Impressions have no cache here and go to the cloud on each call.
 */
#include "Data/Cloud/UserRepositoryFirestoreImpl.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Documents/ProgressAdapters.h"
#include "Data/Documents/UserFirestoreAdapter.h"
#include "Foundation/Logging/CDebug.h"
#include "Platform/Device/DeviceInformation.h"

namespace Brindle {

namespace {

// A new version replaces the cached user as a whole, so the last played map name has to be moved
// across by hand. Nothing is copied unless both versions have maze data.
void CarryOverWhatDocumentsLack(const UserEntity& from, UserEntity& to) {
    const auto oldMaze = from.GetUserAppData<MazeUserAppDataEntity>();
    const auto newMaze = to.GetUserAppData<MazeUserAppDataEntity>();
    if (oldMaze && newMaze) {
        newMaze->LastPlayedMapName = oldMaze->LastPlayedMapName;
    }
}

ImpressionList ReadImpressions(const std::vector<DocumentSnapshot>& documents) {
    ImpressionList impressions;
    for (const DocumentSnapshot& document : documents) {
        impressions.push_back(ImpressionHistoryItemAdapter::Deserialize(document.Fields));
    }
    return impressions;
}

} // namespace

Task<UserPtr> UserRepositoryFirestoreImpl::GetUserById(std::string userId) {
    if (!_users.TryGetValue(userId)) {
        const DocumentSnapshot document =
            co_await _firestoreService.GetDocumentSnapshotById(Collections::Users, userId);
        // Another read may have finished first, and its caller may be changing that object.
        _users.TryAdd(userId, UserFirestoreAdapter::Deserialize(document));
        _users.Store();
    }
    // Looked up afresh, because the entry may have been made during the wait. With two reads of
    // one user under way, both callers get the object of the first to finish, and each sees the
    // other's changes to it.
    co_return *_users.TryGetValue(userId);
}

// A cached user counts as existing without a question to the cloud. Otherwise the document is
// checked, but not cached.
Task<bool> UserRepositoryFirestoreImpl::DoesUserExist(std::string userId) {
    if (_users.TryGetValue(userId)) {
        co_return true;
    }
    co_return (co_await _firestoreService.GetDocumentSnapshotById(Collections::Users, userId)).Exists;
}

Task<UserPtr> UserRepositoryFirestoreImpl::UpdateUser(UserPtr userEntity, std::string id) {
    return WriteUser(std::move(userEntity), std::move(id), MissingDocument::Create);
}

// The cache is stored here but not given `userEntity`: a user from `GetUserById` is in it already,
// and another one enters it only through a read or a listener.
Task<UserPtr> UserRepositoryFirestoreImpl::WriteUser(UserPtr userEntity, std::string id,
                                                     MissingDocument missingDocument) {
    IDocumentStore* store = co_await _firestoreService.Firestore();
    const std::string path = Collections::Document(Collections::Users, id);
    DocumentMap fields = UserFirestoreAdapter::Serialize(*userEntity);
    // The task goes to `ReportIfRejected` instead of being awaited, so the caller does not wait
    // for the cloud's answer. If the document is missing, a merge creates it, while an update is
    // refused.
    ReportIfRejected(this,
                     missingDocument == MissingDocument::Create ? store->MergeFields(path, std::move(fields))
                                                                : store->UpdateFields(path, std::move(fields)),
                     path);
    // If the app ends before the echo, the next start must not begin from an older user.
    _users.Store();
    co_return userEntity;
}

Task<UserPtr> UserRepositoryFirestoreImpl::UpdateUserAppData(UserAppDataPtr userAppDataEntity, std::string userId) {
    const UserPtr user = co_await GetUserById(userId);
    // Points at the slot inside the user that `GetUserById` returned, so filling it changes the
    // object that other holders see, before any write is issued. A null argument or a kind without
    // a slot ends in the exception, with nothing changed.
    UserAppDataPtr* record = userAppDataEntity ? FindRecordLike(*userAppDataEntity, *user) : nullptr;
    if (!record) {
        throw std::out_of_range("The user has no app data of that kind");
    }
    *record = userAppDataEntity;
    // The user may come from the cache after the account was deleted; a late save must not bring back a document
    // that holds nothing but app data.
    co_return co_await WriteUser(user, userId, MissingDocument::Refuse);
}

Task<UserPtr> UserRepositoryFirestoreImpl::UpdateNewUserAndSave(UserPtr user, std::string id) {
    // The list is replaced, not extended, and in the caller's own object: a new user starts with
    // this device alone.
    user->UserDevicesData = std::vector{UserDeviceData::GetUserDeviceData(_device.Description())};
    return UpdateUser(std::move(user), std::move(id));
}

auto UserRepositoryFirestoreImpl::SubscribeToUserChanges(std::string userId, UserListener onChange)
    -> Task<Unsubscribe> {
    IDocumentStore* store = co_await _firestoreService.Firestore();
    const auto listening = std::make_shared<Scope>(this);
    // The listener holds its own scope, so that it goes on when the caller drops the stop action.
    store->Listen(*listening, Collections::Document(Collections::Users, userId),
                  [this, listening, onChange](const DocumentSnapshot& document) {
                      // The new version is cached and stored before `onChange` hears of it. A
                      // missing or unreadable document is passed over without a call.
                      if (UserPtr user = CacheNewVersion(document)) {
                          onChange(std::move(user));
                      }
                  });
    co_return [listening] { listening->EndLifetime(); };
}

UserPtr UserRepositoryFirestoreImpl::CacheNewVersion(const DocumentSnapshot& document) {
    if (!document.Exists) {
        return nullptr;
    }
    UserPtr user;
    try {
        user = UserFirestoreAdapter::Deserialize(document);
    } catch (const std::exception& error) {
        CDebug::LogError("Could not read the new version of the user: {}", error.what());
        return nullptr;
    }
    // `earlier` points into the cache, so the carry-over has to come before `AddOrUpdate`, after
    // which it would lead to the new user itself.
    if (const UserPtr* earlier = _users.TryGetValue(user->Id)) {
        CarryOverWhatDocumentsLack(**earlier, *user);
    }
    // This replaces the pointer, not the object: whoever still holds the earlier user keeps that
    // one.
    _users.AddOrUpdate(user->Id, user);
    _users.Store();
    return user;
}

Task<LanguageNodeStatePtr>
UserRepositoryFirestoreImpl::GetLanguageNodeStateByContentIdentifier(std::string userId, std::string contentIdentifier,
                                                                     MissingState missingState) {
    return TaskFromResult(_nodeStates.Get(userId, contentIdentifier, missingState));
}

Task<LanguageNodeStateList>
UserRepositoryFirestoreImpl::GetLanguageNodeStatesForContentIds(std::string userId,
                                                                std::vector<std::string> contentIds) {
    LanguageNodeStateList states;
    // One entry for each identifier, in the order asked, so a repeated identifier takes a place
    // each time.
    for (const std::string& contentIdentifier : contentIds) {
        states.push_back(_nodeStates.Get(userId, contentIdentifier, MissingState::Create));
    }
    return TaskFromResult(std::move(states));
}

Task<LanguageNodeStateList> UserRepositoryFirestoreImpl::GetLanguageNodeStates(std::string userId) {
    return TaskFromResult(_nodeStates.GetAll(userId));
}

Task<LanguageNodeStatePtr> UserRepositoryFirestoreImpl::SaveLanguageNodeState(std::string userId,
                                                                              LanguageNodeStatePtr state) {
    // The state goes out only with `SendLanguageNodeStates`. The pointer is copied here because it
    // is moved into the result next.
    _nodeStates.Queue(userId, state);
    return TaskFromResult(std::move(state));
}

Task<LanguageNodeStateList> UserRepositoryFirestoreImpl::SendLanguageNodeStates(std::string userId) {
    return _nodeStates.Send(userId);
}

Task<ImpressionListPtr>
UserRepositoryFirestoreImpl::GetImpressionHistoryByContentIdentifier(std::string userId,
                                                                     std::string contentIdentifier) {
    IDocumentStore* store = co_await _firestoreService.Firestore();
    co_return std::make_shared<const ImpressionList>(ReadImpressions(
        co_await store->GetWhereEqual(Collections::OfUser(userId, Collections::ImpressionsHistory),
                                      ImpressionHistoryItemAdapter::ContentIdentifierField, contentIdentifier)));
}

Task<ImpressionListPtr> UserRepositoryFirestoreImpl::GetAllImpressionHistory(std::string userId) {
    co_return std::make_shared<const ImpressionList>(
        ReadImpressions(co_await _firestoreService.GetAllDocumentsSnapshotsInCollection(
            Collections::OfUser(userId, Collections::ImpressionsHistory))));
}

Task<LanguageNodeImpressionEntity>
UserRepositoryFirestoreImpl::AddImpressionHistoryItem(std::string userId, LanguageNodeImpressionEntity item) {
    IDocumentStore* store = co_await _firestoreService.Firestore();
    // Awaited, unlike the write of a user, so a failure of `Add` reaches the caller in place of
    // the item.
    co_await store->Add(Collections::OfUser(userId, Collections::ImpressionsHistory),
                        ImpressionHistoryItemAdapter::Serialize(item));
    co_return item;
}

} // namespace Brindle
