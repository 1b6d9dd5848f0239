/*
 * Keeps the chosen gender in the device's record and, once the user's data is initialized, in the
 * user's records too. A choice confirmed before that is marked on the device alone, and
 * CopyToNewUser carries it over later.
 */
#include "Hub/FirstRun/AvatarChoice.h"

#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Hub/Controller/LogFailure.h"

namespace Brindle::Hub {

CharacterTypes AvatarChoice::Selected() const {
    return _userData.CityWrapper.Gender();
}

void AvatarChoice::Select(CharacterTypes gender) {
    if (_sharedData.Initialized()) {
        // Changes the user's record without pushing it; PushToUser does that after the
        // confirmation.
        _sharedData.SetGender(gender);
    }
    _userData.CityWrapper.SetGender(gender);
}

Task<> AvatarChoice::Confirm() {
    if (_sharedData.Initialized() && _wrapperData.Initialized()) {
        co_await PushToUser();
    }
    _userData.CityWrapper.SetGenderIsConfirmed(true);
}

bool AvatarChoice::IsConfirmedForUser() const {
    return _wrapperData.Initialized() && _wrapperData.GenderIsConfirmed();
}

Task<> AvatarChoice::CopyToNewUser() {
    // A user who has already confirmed a choice keeps it, whatever the device holds.
    if (_userData.CityWrapper.GenderIsConfirmed() && _wrapperData.Initialized() && !_wrapperData.GenderIsConfirmed()) {
        co_await PushToUser();
    }
}

void AvatarChoice::Forget() {
    _userData.CityWrapper.SetGenderIsConfirmed(false);
}

Task<> AvatarChoice::PushToUser() {
    // Both records change in one frame and are pushed at once, since the next version of the document replaces what
    // was not pushed.
    _sharedData.SetGender(_userData.CityWrapper.Gender());
    _wrapperData.SetGenderIsConfirmed(true);
    // Each push has its own LogFailure, so one that fails does not stop the other, and Confirm
    // still goes on to mark the device.
    co_await WhenAll(LogFailure(this, _wrapperData.PushChanges(), "Saving the confirmed avatar"),
                     LogFailure(this, _sharedData.PushChanges(), "Saving the avatar"));
}

} // namespace Brindle::Hub
