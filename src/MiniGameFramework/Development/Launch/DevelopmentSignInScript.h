#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class FirebaseAuthController;
class ISharedDataService;
class IUserRepository;

/// Does the hub's part for a launch scene: signs in, anonymously if need be, and makes the cloud user the current one.
class DevelopmentSignInScript final : public Component {
public:
    void Construct(FirebaseAuthController& firebaseAuthController, ISharedDataService& sharedDataService,
                   IUserRepository& userRepository);

    Event<> OnUserRetrieved;

private:
    void Start() override;
    void OnAuthenticationStatusChange();
    void Authorize();
    Task<> RetrieveUserData();

    FirebaseAuthController* _firebaseAuthController = nullptr;
    ISharedDataService* _sharedDataService = nullptr;
    IUserRepository* _userRepository = nullptr;
};

} // namespace Brindle
