#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Services/Accounts/FirebaseAuthController.h"
#include "Services/Development/AppLayers.h"
#include "Support/LearningStoreContract.h"

namespace Brindle {

/// The cloud-backed store as the app composes it: over the cached user repository and the content repositories of the
/// embedded backend, for a child who has just signed in anonymously.
struct SignedInCloudHarness {
    static ILearningAdaptivityDataProvider& Open(PlatformTest& test) {
        Scenes().Persistent().Build([](Scene& app) { InstallAppLayersUpToServices(app); });
        test.Advance(3);
        auto& auth = test.Get<FirebaseAuthController>();
        if (!test.Await(auth.Authorize(AuthenticationOptions::Anonymous))) {
            throw std::runtime_error("The anonymous sign-in failed");
        }
        auto& users = test.Get<IUserRepository>();
        const std::string userId = auth.CurrentUser()->UserId;
        for (int poll = 0; !test.Await(users.DoesUserExist(userId)); ++poll) {
            if (poll == 30) {
                throw std::runtime_error("The backend made no user document");
            }
            test.Advance(1);
        }
        test.Get<ISharedDataService>().SetUser(test.Await(users.GetUserById(userId)));
        return test.Get<ILearningAdaptivityDataProvider>();
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(SignedInCloud, LearningStoreContract, SignedInCloudHarness);

} // namespace Brindle
