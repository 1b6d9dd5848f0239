#pragma once

#include "Engine/Async/Task.h"
#include "Learning/Entities/UserServices.h"

namespace Brindle {

class IUserRepository;
struct MiniGameIdCatalogueSO;

/// Typed access to the current user's app-data records. The user is replaced whenever its document changes, so keep no
/// record across a wait.
class IUserAppDataProvider {
public:
    virtual ~IUserAppDataProvider() = default;

    /// Null when there is no user, or no such record.
    template <class T>
    std::shared_ptr<T> GetData() const {
        const UserPtr user = CurrentUser();
        return user ? user->GetUserAppData<T>() : nullptr;
    }
    template <class T>
    bool IsInitialized() const {
        return GetData<T>() != nullptr;
    }
    /// Completes once the write is issued.
    template <class T>
    Task<> PushChanges() {
        return Push(GetData<T>());
    }

protected:
    virtual UserPtr CurrentUser() const = 0;
    /// The record is null when the user lacks it.
    virtual Task<> Push(UserAppDataPtr record) = 0;
};

/// The app's provider, over the signed-in user and the cloud repository.
class UserAppDataProviderBase final : public IUserAppDataProvider {
public:
    UserAppDataProviderBase(ISharedDataService& sharedDataService, IUserRepository& userRepository)
        : _sharedDataService(sharedDataService), _userRepository(userRepository) {}

private:
    UserPtr CurrentUser() const override { return _sharedDataService.User(); }
    Task<> Push(UserAppDataPtr record) override;

    ISharedDataService& _sharedDataService;
    IUserRepository& _userRepository;
};

/// Finds the signed-in user's record of a game by the game's id.
class MiniGameSpecificUserAppDataProvider final : public IMiniGameSpecificUserAppDataProvider {
public:
    MiniGameSpecificUserAppDataProvider(const MiniGameIdCatalogueSO& miniGameIds, ISharedDataService& sharedDataService)
        : _miniGameIds(miniGameIds), _sharedDataService(sharedDataService) {}

    /// A new record of the kind that the game keeps, or null.
    static UserAppDataPtr CreateRecord(const MiniGameIdCatalogueSO& miniGameIds, std::string_view miniGameId);

    UserAppDataPtr Provide(const std::string& miniGameId) override;

private:
    const MiniGameIdCatalogueSO& _miniGameIds;
    ISharedDataService& _sharedDataService;
};

} // namespace Brindle
