#include "DataTest.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Runs/MiniGameRunHistoryService.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Backend/Embedded/BackendControls.h"

namespace Brindle {

namespace {

class RunHistoryTest : public DataTest {
protected:
    void SetUp() override {
        StartData();
        Get<RunsHistoryDataScriptableObject>() = {.RunStart = FromCivil({2026, 3, 1, 9, 30}), .MiniGameId = "maze"};
    }

    void SignIn() {
        auto user = std::make_shared<UserEntity>();
        user->Id = UserId;
        Get<ISharedDataService>().SetUser(user);
    }

    std::vector<DocumentSnapshot> Runs() {
        return Await(Get<IDocumentStore>().GetAll(Collections::OfUser(UserId, Collections::RunHistory)));
    }

    void FinishRun(std::optional<RunDictionary> runData) {
        Await(Get<IMiniGameRunHistoryService>().ProcessRunHistoryData(nullptr, std::move(runData)));
        Step(3);
    }
};

} // namespace

TEST_F(RunHistoryTest, EveryFinishedRunAddsADocumentWithTheRunsFields) {
    SignIn();
    FinishRun(std::nullopt);
    FinishRun(RunDictionary{{"Stars", 3}});

    const std::vector<DocumentSnapshot> runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    const DocumentMap expected{{"AppVersion", "1.0.0"},
                               {"RunStart", FromCivil({2026, 3, 1, 9, 30})},
                               {"MiniGameId", "maze"},
                               {"RunData", nullptr},
                               {"NodesImpressions", DocumentArray{}}};
    EXPECT_EQ(DocumentValue(runs[0].Fields).ToJson().dump(2), DocumentValue(expected).ToJson().dump(2));
    EXPECT_EQ(FieldOf(runs[1].Fields, "RunData"), (DocumentMap{{"Stars", 3}}));
}

TEST_F(RunHistoryTest, ARunWithoutAUserIsSkippedAndARejectedOneIsReported) {
    FinishRun(std::nullopt);
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "Nobody is signed in"));

    SignIn();
    Get<BackendControls>()[BackendCall::Write].Outcome = CallOutcome::Fail;
    FinishRun(std::nullopt);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "was rejected"));
    Get<BackendControls>()[BackendCall::Write].Outcome = CallOutcome::Succeed;
    EXPECT_TRUE(Runs().empty());
}

} // namespace Brindle
