/*
 * Connects app-data records to the signed-in user: one provider writes a record back through the
 * repository, the other finds a game's record from the game's id. Both ask the shared data service
 * for the user on each call, so they follow its replacement.
 */
#include "Data/Users/UserAppDataProviders.h"

#include "Data/Documents/UserFirestoreAdapter.h"
#include "Foundation/Games/MiniGameId.h"
#include "Learning/Storage/Repositories.h"

namespace Brindle {

Task<> UserAppDataProviderBase::Push(UserAppDataPtr record) {
    if (!record) {
        return FailedTask(std::logic_error("The user's app data is pushed before it is initialized"));
    }
    // PushChanges read the record from the current user just before, with no wait between, so a
    // record here implies a user.
    return _userRepository.UpdateUserAppData(std::move(record), CurrentUser()->Id);
}

// Ids are compared in turn and the first match decides the type. An id outside these five gives
// null, which Provide passes on.
UserAppDataPtr MiniGameSpecificUserAppDataProvider::CreateRecord(const MiniGameIdCatalogueSO& miniGameIds,
                                                                 std::string_view miniGameId) {
    if (miniGameIds.ARPhoto.Equals(miniGameId)) {
        return std::make_shared<ARUserAppDataEntity>();
    }
    if (miniGameIds.Cooking.Equals(miniGameId)) {
        return std::make_shared<CookingUserAppDataEntity>();
    }
    if (miniGameIds.Dressup.Equals(miniGameId)) {
        return std::make_shared<DressUpUserAppDataEntity>();
    }
    if (miniGameIds.Maze.Equals(miniGameId)) {
        return std::make_shared<MazeUserAppDataEntity>();
    }
    if (miniGameIds.Runner.Equals(miniGameId)) {
        return std::make_shared<RunnerUserAppDataEntity>();
    }
    return nullptr;
}

UserAppDataPtr MiniGameSpecificUserAppDataProvider::Provide(const std::string& miniGameId) {
    // This new record only shows FindRecordLike which kind to look for; the caller gets the user's
    // own record, never this one.
    const UserAppDataPtr kind = CreateRecord(_miniGameIds, miniGameId);
    const UserPtr user = _sharedDataService.User();
    if (!kind || !user) {
        return nullptr;
    }
    const UserAppDataPtr* record = FindRecordLike(*kind, *user);
    return record ? *record : nullptr;
}

} // namespace Brindle
