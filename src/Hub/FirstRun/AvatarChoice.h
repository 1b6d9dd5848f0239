#pragma once

#include "Engine/Async/Waits.h"
#include "Learning/Entities/UserAppData.h"

namespace Brindle {
class ISharedUserAppDataService;
class IWrapperUserAppDataService;
class UserData;
} // namespace Brindle

namespace Brindle::Hub {

/// Keeps the choice of the girl or the boy. It may be made before the user exists, so it is saved on the device, and
/// reaches the user as soon as there are both a user and a confirmed choice.
class AvatarChoice final : public Owner {
public:
    AvatarChoice(UserData& userData, ISharedUserAppDataService& sharedData, IWrapperUserAppDataService& wrapperData)
        : _userData(userData), _sharedData(sharedData), _wrapperData(wrapperData) {}

    CharacterTypes Selected() const;
    void Select(CharacterTypes gender);
    /// A failed push is only logged.
    Task<> Confirm();
    bool IsConfirmedForUser() const;

    Task<> CopyToNewUser();
    /// Withdraws the device's confirmation, so that the next user does not inherit it.
    void Forget();

private:
    Task<> PushToUser();

    UserData& _userData;
    ISharedUserAppDataService& _sharedData;
    IWrapperUserAppDataService& _wrapperData;
};

} // namespace Brindle::Hub
