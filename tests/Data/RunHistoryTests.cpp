/*
 * Finishes mini-game runs through the run history service and reads back the documents it adds to
 * the user's run history collection. The start time and game id come from
 * RunsHistoryDataScriptableObject, which the fixture fills, while the run data and the learning
 * session are passed with each call. A user has to be set before a run finishes, or no document is
 * written. Further tests cover a restart of the engine, the cost of a write behind a long history,
 * and a write that the backend rejects.
 */
#include "DataTest.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Documents/ProgressAdapters.h"
#include "Data/Runs/MiniGameRunHistoryService.h"
#include "Foundation/Logging/Crashlytics.h"
#include "Learning/Core/MiniGameLearningInfo.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Backend/DocumentStore.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Backend/Embedded/BackendDatabase.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Support/ThreadTime.h"

namespace Brindle {

namespace {

/// Keeps what reaches crash reporting.
class CrashReports final : public ICrashlyticsImplementation {
public:
    explicit CrashReports(std::vector<std::string>& reports) : _reports(reports) {}

    std::string Id() const override { return "test"; }
    void Log(const std::string&) override {}
    void LogException(std::exception_ptr exception) override { _reports.push_back(Crashlytics::Describe(exception)); }
    void SetCustomKey(const std::string&, const std::string&) override {}

private:
    // The vector belongs to the test, which can still read it after the factory's unique_ptr has
    // given this object away.
    std::vector<std::string>& _reports;
};

class RunHistoryTest : public DataTest {
protected:
    void SetUp() override {
        StartData();
        // Set after StartData, because Get needs the running engine. The documents must show these
        // two values as RunStart and MiniGameId.
        Get<RunsHistoryDataScriptableObject>() = {.RunStart = FromCivil({2026, 3, 1, 9, 30}), .MiniGameId = "maze"};
    }

    void SignIn() {
        auto user = std::make_shared<UserEntity>();
        // Runs() builds its collection path from the same UserId, so a user with another id would
        // leave it looking in the wrong collection.
        user->Id = UserId;
        Get<ISharedDataService>().SetUser(user);
    }

    std::vector<DocumentSnapshot> Runs() {
        return Await(Get<IDocumentStore>().GetAll(Collections::OfUser(UserId, Collections::RunHistory)));
    }

    // Passes no learning session, so the document's NodesImpressions is an empty array; a runData
    // of nullopt is stored as a null RunData field. The engine is stepped after the awaited call
    // and before a test looks at the store or the log.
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
    // Comparing the whole map as indented text catches extra fields as well as missing ones, and a
    // failure prints both documents in readable form.
    EXPECT_EQ(DocumentValue(runs[0].Fields).ToJson().dump(2), DocumentValue(expected).ToJson().dump(2));
    EXPECT_EQ(FieldOf(runs[1].Fields, "RunData"), (DocumentMap{{"Stars", 3}}));
}

TEST_F(RunHistoryTest, ARunsImpressionsTakeTheirGroupsLearningTypeAndCountOnlyFailuresAsFailed) {
    // The group is looked up in the maze's own learning data, because an impression's learning
    // type is found through its group's identifier and an invented one would not match.
    const MiniGameLearningInfoPtr info =
        Await(Get<ILearningAdaptivityDataProvider>().GetMiniGameLearningInfoModel("maze"));
    const auto implicit =
        std::ranges::find(info->LearningDataGroups, LearningType::Implicit, &MiniGameLearningDataGroup::LearningType);
    ASSERT_NE(implicit, info->LearningDataGroups.end()) << "the maze has a group that it only shows";

    auto node = std::make_shared<LanguageNodeEntity>();
    node->ContentIdentifier = "cat";
    const DateTime when = FromCivil({2026, 3, 1, 9, 31});
    auto session = std::make_shared<MiniGameLearningAdaptivity>();
    // The first group matches one of the maze's Implicit groups, so its impression is saved as
    // "Implicit"; "NoSuchGroup" matches none and falls back to "Explicit". Results are reduced to
    // two as well: None is saved as "Success" and Failure as "Failure".
    session->OutputLearningInfo.OutputLearningDataGroups = {
        {implicit->Identifier, 0, "", {{node, when, {.ImageOutput = true}, ImpressionResultType::None, 0}}},
        {"NoSuchGroup", 0, "", {{node, when, {.AudioInput = true}, ImpressionResultType::Failure, 0.5f}}},
    };
    SignIn();
    Await(Get<IMiniGameRunHistoryService>().ProcessRunHistoryData(session, std::nullopt));
    Step(3);

    const std::vector<DocumentSnapshot> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    // Takes just the fields in which the two impressions differ; the node, the time and the three
    // flags fixed at false are common to both.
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
    // Stopping and starting again leaves only what reached the disk. SignIn is not repeated, since
    // Runs() asks the store directly and needs no current user.
    StopEngine();
    StartData();
    const std::vector<DocumentSnapshot> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(MiniGamesRunHistoryFirestoreAdapter::Deserialize(runs[0].Fields).RunData, (RunDictionary{{"Stars", 2}}));
}

namespace {

// The test compares medians, which a single slow write cannot shift; the longest time is only
// printed.
struct WriteTimes {
    double MedianMilliseconds;
    double LongestMilliseconds;
};

/// Each write commits while it is issued, so the call's own time is what a frame pays for it.
WriteTimes TimeWrites(const std::function<void()>& write, int count) {
    std::vector<double> times;
    for (int each = 0; each < count; ++each) {
        times.push_back(ThreadMillisecondsOf(write));
    }
    std::ranges::sort(times);
    // Needs a count of at least 1, since an empty vector has neither element. With 50 sorted times
    // the median is taken at index 25, the upper of the two middle ones.
    return {times[times.size() / 2], times.back()};
}

} // namespace

TEST_F(RunHistoryTest, ARunCostsTheSameToSaveAfterTenThousandRuns) {
    LanguageNodeImpressionEntity impression{.LanguageNodeContentIdentifier = "cat",
                                            .LearningType = ImpressionLearningType::Explicit,
                                            .ResultType = ImpressionResultType::Success};
    // Serialized once up front, so the timings cover adding a document and not building its
    // fields.
    const DocumentMap run = MiniGamesRunHistoryFirestoreAdapter::Serialize(
        {"1.0.0", FromCivil({2026, 3, 1, 9, 30}), "maze", RunDictionary{{"Stars", 3}}, ImpressionList(20, impression)});
    const std::string collection = Collections::OfUser(UserId, Collections::RunHistory);
    std::vector<Task<std::string>> writes;
    // The tasks are kept and awaited after both measurements, so that waiting for them is not
    // counted in the timings while a failed write still comes to light.
    const auto save = [&] { writes.push_back(Get<IDocumentStore>().Add(collection, run)); };

    const WriteTimes first = TimeWrites(save, 50);
    // Fills the collection through the table beneath the document store, inside one database
    // write, so these 10,000 documents are neither timed nor kept as tasks.
    Get<BackendDatabase>().Write([&](SqliteDatabase&) {
        for (int each = 0; each < 10'000; ++each) {
            Get<DocumentTable>().Add(collection, run);
        }
    });
    const WriteTimes later = TimeWrites(save, 50);
    for (const Task<std::string>& write : writes) {
        Await(write);
    }
    std::printf("a run's write: %.2f ms (longest %.2f) with none before, %.2f ms (longest %.2f) after 10,000\n",
                first.MedianMilliseconds, first.LongestMilliseconds, later.MedianMilliseconds,
                later.LongestMilliseconds);
    RecordProperty("FirstMilliseconds", std::to_string(first.MedianMilliseconds));
    RecordProperty("LaterMilliseconds", std::to_string(later.MedianMilliseconds));
    // A cost that grew with the history would be many times higher after 10,000.
    EXPECT_LT(later.MedianMilliseconds, 2 * first.MedianMilliseconds + 0.5);
}

TEST_F(RunHistoryTest, ARunWithoutAUserIsSkippedAndARejectedOneIsReported) {
    // SignIn has not been called yet, so this run ends in a warning and not in a document.
    FinishRun(std::nullopt);
    EXPECT_TRUE(HasLogged(LogLevel::Warning, "Nobody is signed in"));

    std::vector<std::string> reports;
    // The recorder is installed and reporting enabled before the failing write, since that write
    // must reach crash reporting as well as the log.
    Crashlytics::UseImplementation([&reports] { return std::make_unique<CrashReports>(reports); });
    Crashlytics::EnableCrashlytics();
    SignIn();
    Get<BackendControls>()[BackendCall::Write].Outcome = CallOutcome::Fail;
    FinishRun(std::nullopt);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "was rejected"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], ::testing::HasSubstr("BackendError"));
    Get<BackendControls>()[BackendCall::Write].Outcome = CallOutcome::Succeed;
    // Covers both runs: neither the one without a user nor the rejected one left a document.
    EXPECT_TRUE(Runs().empty());
    StopEngine(); // before the reports go
}

} // namespace Brindle
