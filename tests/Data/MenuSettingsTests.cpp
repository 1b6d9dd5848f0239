#include "DataTest.h"

#include "Data/Configuration/ABTestingController.h"
#include "Foundation/UI/Menu/MenuItemData.h"
#include "Learning/Entities/UserServices.h"

namespace Brindle {

namespace {

class MenuSettingsTest : public DataTest {
protected:
    void SetUp() override {
        StartData();
        auto user = std::make_shared<UserEntity>();
        user->Id = UserId;
        user->UserAppData = {_runner, _cooking, std::make_shared<DressUpUserAppDataEntity>()};
        Get<ISharedDataService>().SetUser(user);
    }

    bool ShowsMenu(const std::string& game) { return Get<IMiniGameMenuSettingsProvider>().IsMenuOnStartRequired(game); }

    std::shared_ptr<RunnerUserAppDataEntity> _runner = std::make_shared<RunnerUserAppDataEntity>();
    std::shared_ptr<CookingUserAppDataEntity> _cooking = std::make_shared<CookingUserAppDataEntity>();
};

} // namespace

TEST_F(MenuSettingsTest, AGameWithARunCounterSkipsItsMenuOnTheFirstRunOnly) {
    EXPECT_FALSE(ShowsMenu("runner"));
    EXPECT_FALSE(ShowsMenu("cooking"));
    EXPECT_TRUE(ShowsMenu("dressup")) << "no run counter";
    EXPECT_TRUE(ShowsMenu("maze")) << "no entry";

    _runner->NumberOfRun = 1;
    EXPECT_TRUE(ShowsMenu("runner"));
}

TEST_F(MenuSettingsTest, TheConfigurationCanAskForTheMenuOnTheFirstRun) {
    auto& config = Get<ABTestingController>().GetConfig<MiniGameMenuABConfigScriptableObject>();
    config.Data.ShowOnFirstRun = true;
    config.Save();
    SetUp(); // the next start, which loads the saved configuration

    EXPECT_TRUE(ShowsMenu("runner"));
}

} // namespace Brindle
