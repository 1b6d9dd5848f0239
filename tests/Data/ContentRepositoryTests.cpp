#include "DataTest.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Device/AppVersionFromBuildImpl.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Device/NetworkSwitch.h"

namespace Brindle {

namespace {

class ContentRepositoryTest : public DataTest {
protected:
    void SetUp() override { StartData(); }
};

} // namespace

TEST_F(ContentRepositoryTest, AFreshInstallWithoutANetworkPlaysFromTheSeededCaches) {
    Get<NetworkSwitch>().GoOffline();
    const Task<LanguageNodeList> nodes = Get<ILanguageNodeRepository>().GetLanguageNodes();
    Step(2);
    ASSERT_TRUE(nodes.IsDone());
    EXPECT_GT(nodes.Result().size(), 50u);

    const Task<MiniGameLearningInfoList> infos = Get<IMiniGameLearningInfoRepository>().GetMiniGameLearningInfos();
    Step(2);
    ASSERT_TRUE(infos.IsDone());
    std::vector<std::string> games;
    for (const MiniGameLearningInfoPtr& info : infos.Result()) {
        games.push_back(info->MiniGameIdentifier);
        EXPECT_TRUE(info->Visibility) << info->MiniGameIdentifier << " would be hidden from the menus";
    }
    EXPECT_EQ(games, (std::vector<std::string>{"arphoto", "cooking", "dressup", "garden", "maze", "music", "runner"}));
    Step(5);
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "Could not refresh"));
}

TEST_F(ContentRepositoryTest, TheSeedsAndTheBackendHoldTheSameContent) {
    const auto documents = Await(Get<IDocumentStore>().GetAll(std::string(Collections::LanguageNodes)));
    const LanguageNodeList nodes = Await(Get<ILanguageNodeRepository>().GetLanguageNodes());
    EXPECT_EQ(documents.size(), nodes.size());
    EXPECT_EQ(Await(Get<IDocumentStore>().GetAll(std::string(Collections::MiniGames))).size(), 7u);
}

TEST(AppVersionRange, BoundsAreInclusiveAndAMissingPartIsLowerThanZero) {
    const struct {
        const char* Version;
        std::optional<std::string> Min;
        std::optional<std::string> Max;
        bool Expected;
    } cases[] = {
        {"1.0.0", "1.0", std::nullopt, true},
        {"1.9.9", "2.0.0", std::nullopt, false},
        {"2.0.0", "2.0.0", std::nullopt, true},
        {"1.2", "1.2.0", std::nullopt, false},
        {"1.2.0", std::nullopt, "1.2", false},
        {"3.0", std::nullopt, std::nullopt, true},
        {"1.5", "1.0", "2.0", true},
        {"2.0.1", "1.0", "2.0", false},
    };
    AppBuild build{.Version = "1.0.0", .BuildNumber = 1};
    for (const auto& each : cases) {
        EXPECT_EQ(AppVersionFromBuildImpl(build).IsVersionInRange(each.Version, each.Min, each.Max), each.Expected)
            << each.Version << " in [" << each.Min.value_or("") << ", " << each.Max.value_or("") << "]";
    }
    EXPECT_ANY_THROW(AppVersionFromBuildImpl(build).IsVersionInRange("1.0", "", std::nullopt));
    EXPECT_ANY_THROW(AppVersionFromBuildImpl(build).IsVersionInRange("1.0", "one", std::nullopt));
}

} // namespace Brindle
