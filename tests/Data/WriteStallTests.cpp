/*
 * Times how long each kind of write holds up a single frame and fails when the median goes over
 * the budget. The fixture plants a large node-state cache before the data layer starts, so that
 * the writes work against a full store. Measure repeats one write several times; StallOf times the
 * issuing call and each frame after it and keeps the longest. Judging by the median lets a lone
 * slow run pass.
 */
#include "DataTest.h"

#include "Data/Cloud/NodeStateCacheFormat.h"
#include "Data/Cloud/NodeStateStore.h"
#include "Data/Configuration/ABTestingController.h"
#include "Data/Local/UserData.h"
#include "Data/Runs/MiniGameRunHistoryService.h"
#include "Data/Snapshots/SessionSnapshotTaker.h"
#include "Data/Snapshots/SessionSnapshotsController.h"
#include "Engine/Core/EventBus.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Session/Impression.h"
#include "Learning/Storage/Repositories.h"
#include "Platform/Storage/Base64.h"
#include "Platform/Storage/Preferences.h"
#include "Support/ThreadTime.h"

#include <algorithm>
#include <cstdio>

namespace Brindle {

namespace {

#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
// The sanitizers slow this work up to forty times over, the encoding of the content caches most; the frame budget is
// for the release build, and here it only catches a gross slip.
constexpr double BudgetMilliseconds = 250;
#else
constexpr double BudgetMilliseconds = 5;
#endif
constexpr int NodeStates = 10'000;
// An odd number, so the median is a value that was really measured: 7 / 2 is 3, the fourth of
// seven sorted times.
constexpr int Repeats = 7;

class LargeTaker final : public ISessionSnapshotTaker, public Owner {
public:
    const std::string& MiniGameId() const override { return _miniGameId; }
    Task<std::string> TakeSessionSnapshot() override {
        // The padding is 256 * 1024 = 262,144 characters, so the snapshot is large. There is
        // nothing to wait for, and the task finishes without suspending.
        co_return "{\"MiniGameId\":\"maze\",\"Padding\":\"" + std::string(256 * 1024, 'x') + "\"}";
    }

private:
    std::string _miniGameId = "maze";
};

class WriteStallTest : public DataTest {
protected:
    void SetUp() override {
        // A long-played child: the node-state cache is the largest text the layer stores.
        NodeStateCacheFormat::Entries users;
        for (int node = 0; node < NodeStates; ++node) {
            const std::string identifier = std::to_string(node);
            users[UserId][identifier] = {
                .State = std::make_shared<LanguageNodeStateEntity>(identifier, KnowledgeLevelEntity(0.5f))};
        }
        // Has to be stored before StartData, so that the layer finds it when it loads its caches.
        Get<Preferences>().SetString("LanguageNodeStatesKey", Base64::Encode(NodeStateCacheFormat::Encode(users)));
        StartData();
        Step(10);
    }

    /// The longest frame from issuing the write until it is done: the issuing call itself and every frame after.
    double StallOf(const std::function<void()>& issue, const std::function<bool()>& isDone, int frames = 30) {
        double longest = StallMillisecondsOf(issue);
        // isDone is asked before each frame. One that answers true at once limits the measurement
        // to the issuing call; one that answers false has all the frames timed.
        for (int frame = 0; frame < frames && !isDone(); ++frame) {
            longest = std::max(longest, StallMillisecondsOf([this] { Step(); }));
        }
        return longest;
    }

    void Measure(const std::string& kind, const std::function<double()> stall) {
        std::vector<double> stalls;
        for (int each = 0; each < Repeats; ++each) {
            stalls.push_back(stall());
            // Lets work left over from this repeat run off, so that it is not counted in the next
            // one.
            Step(3);
        }
        std::ranges::sort(stalls);
        const double median = stalls[stalls.size() / 2];
        std::printf("%-36s median %6.2f ms, longest %6.2f ms\n", kind.c_str(), median, stalls.back());
        // Puts the median into the test report as well as on the console.
        RecordProperty(kind, std::to_string(median));
        EXPECT_LT(median, BudgetMilliseconds) << kind;
    }
};

} // namespace

TEST_F(WriteStallTest, NoKindOfWriteStallsAFrame) {
    // Runs on across the cases, so the values written differ between repeats. Seven display names
    // and seven coin counts bring it to 14, so the node states sent are those of "14" to "20".
    int count = 0;
    Measure("save section", [&] {
        return StallOf([&] { Get<UserData>().CityWrapper.SetDisplayName("Ana " + std::to_string(++count)); },
                       [] { return true; });
    });
    Measure("A/B configuration", [&] {
        return StallOf([&] { Get<ABTestingController>().GetConfig<ABLogInScriptableObject>().Save(); },
                       [] { return true; });
    });

    auto& users = Get<IUserRepository>();
    const UserPtr user = Await(users.GetUserById(UserId));
    Measure("user document and cache", [&] {
        // Declared outside the issuing lambda because isDone still needs the task afterwards, and
        // left empty so that making the task is part of the timed call.
        std::optional<Task<UserPtr>> push;
        user->GetUserAppData<SharedUserAppDataEntity>()->Coins = ++count;
        return StallOf([&] { push = users.UpdateUser(user, UserId); }, [&] { return push->IsDone(); });
    });

    Measure("node states, 10,000 cached", [&] {
        std::optional<Task<LanguageNodeStateList>> send;
        return StallOf(
            [&] {
                // The modulo keeps the identifier among the cached ones, "0" to "9999", so an
                // existing entry is changed, from 0.5 to 0.75, and the cache does not grow.
                Get<NodeStateStore>().Queue(
                    UserId, std::make_shared<LanguageNodeStateEntity>(std::to_string(count++ % NodeStates),
                                                                      KnowledgeLevelEntity(0.75f)));
                send = Get<NodeStateStore>().Send(UserId);
            },
            [&] { return send->IsDone(); });
    });

    Measure("content caches", [&] {
        std::optional<Task<LanguageNodeList>> nodes;
        std::optional<Task<MiniGameLearningInfoList>> games;
        // Both answer from the cache at once; the refreshes that store the caches land in later frames.
        return StallOf(
            [&] {
                nodes = Get<ILanguageNodeRepository>().GetLanguageNodes();
                games = Get<IMiniGameLearningInfoRepository>().GetMiniGameLearningInfos();
            },
            [] { return false; }, 40);
    });

    Measure("snapshot file", [&] {
        // Taking the snapshot stays outside StallOf; what is timed is the work done inside the
        // Emit call.
        Await(Get<SessionSnapshotsController>().TakeSessionSnapshot(std::make_shared<LargeTaker>()));
        return StallOf([] { EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished); },
                       [] { return true; }, 3);
    });

    auto shared = std::make_shared<UserEntity>();
    shared->Id = UserId;
    Get<ISharedDataService>().SetUser(shared);
    Measure("run document", [&] {
        // Filled anew for each repeat, so that each run starts from the same data.
        Get<RunsHistoryDataScriptableObject>() = {.RunStart = FromCivil({2026, 3, 1, 9, 30}), .MiniGameId = "maze"};
        std::optional<Task<MiniGameRunHistoryEntity>> run;
        return StallOf([&] { run = Get<IMiniGameRunHistoryService>().ProcessRunHistoryData(nullptr, RunDictionary{}); },
                       [&] { return run->IsDone(); });
    });
    TakeFailures();
}

} // namespace Brindle
