/*
 * Picks one of two texts at each enabling by whether a friend's invitation is known; without a
 * controller, it counts as none.
 */
#include "Hub/SignIn/SignInTexts.h"

#include "Services/Accounts/FirebaseAuthController.h"

namespace Brindle::Hub {

void SignInTextSetterScript::OnEnable() {
    const bool isInvited = _firebaseAuthController && _firebaseAuthController->IsInvitedByFriend();
    TextWithInvitation.SetActive(isInvited);
    TextWithoutInvitation.SetActive(!isInvited);
}

} // namespace Brindle::Hub
