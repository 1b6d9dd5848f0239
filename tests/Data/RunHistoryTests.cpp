#include "DataTest.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Documents/ProgressAdapters.h"
#include "Data/Runs/MiniGameRunHistoryService.h"
#include "Learning/Core/MiniGameLearningInfo.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"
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

TEST_F(RunHistoryTest, ARunsImpressionsTakeTheirGroupsLearningTypeAndCountOnlyFailuresAsFailed) {
    const MiniGameLearningInfoPtr info =
        Await(Get<ILearningAdaptivityDataProvider>().GetMiniGameLearningInfoModel("maze"));
    const auto implicit =
        std::ranges::find(info->LearningDataGroups, LearningType::Implicit, &MiniGameLearningDataGroup::LearningType);
    ASSERT_NE(implicit, info->LearningDataGroups.end()) << "the maze has a group that it only shows";

    auto node = std::make_shared<LanguageNodeEntity>();
    node->ContentIdentifier = "cat";
    const DateTime when = FromCivil({2026, 3, 1, 9, 31});
    auto session = std::make_shared<MiniGameLearningAdaptivity>();
    session->OutputLearningInfo.OutputLearningDataGroups = {
        {implicit->Identifier, 0, "", {{node, when, {.ImageOutput = true}, ImpressionResultType::None, 0}}},
        {"NoSuchGroup", 0, "", {{node, when, {.AudioInput = true}, ImpressionResultType::Failure, 0.5f}}},
    };
    SignIn();
    Await(Get<IMiniGameRunHistoryService>().ProcessRunHistoryData(session, std::nullopt));
    Step(3);

    const std::vector<DocumentSnapshot> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    const auto impression = [&](bool imageOutput, bool audioInput, const char* learning, const char* result) {
        return DocumentMap{{"LanguageNode", "cat"}, {"DateTime", when},           {"LearningType", learning},
                           {"ResultType", result},  {"ImageOutput", imageOutput}, {"TextOutput", false},
                           {"AudioOutput", false},  {"AudioInput", audioInput},   {"TextInput", false}};
    };
    const DocumentArray expected{impression(true, false, "Implicit", "Success"),
                                 impression(false, true, "Explicit", "Failure")};
    EXPECT_EQ(DocumentValue(FieldOf(runs[0].Fields, "NodesImpressions")).ToJson().dump(2),
              DocumentValue(expected).ToJson().dump(2));
}

TEST_F(RunHistoryTest, RunsWrittenByOneProcessAreReadByTheNext) {
    SignIn();
    FinishRun(RunDictionary{{"Stars", 2}});
    StopEngine();
    StartData();
    const std::vector<DocumentSnapshot> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(MiniGamesRunHistoryFirestoreAdapter::Deserialize(runs[0].Fields).RunData, (RunDictionary{{"Stars", 2}}));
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
