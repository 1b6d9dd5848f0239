#include "DataTest.h"

#include "Data/DataInstaller.h"
#include "Data/StartUp/FirebaseInitializer.h"
#include "Foundation/FoundationInstaller.h"
#include "Learning/LearningInstaller.h"
#include "Platform/Backend/Accounts.h"

namespace Brindle {

void DataTest::StartData() {
    Restart();
    Scenes().Persistent().Build([](Scene& app) {
        InstallFoundation(app.Services());
        InstallLearning(app.Services());
        InstallData(app.Services());
    });
    ASSERT_TRUE(Await(Get<FirebaseInitializer>().Initialize()));
    if (UserId.empty()) {
        UserId = Await(Get<IAccounts>().SignInAnonymously())->UserId;
    }
}

} // namespace Brindle
