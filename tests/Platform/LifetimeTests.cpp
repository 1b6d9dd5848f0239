/*
 * Checks that nothing runs for a script once it is destroyed, and that what its callbacks captured
 * is freed. One parameterised test starts several kinds of pending work, destroys the script in a
 * different way for each entry of Endings, and then lets the awaited moments pass. A shared
 * counter serves twice: its value tells of calls, its use count of captures still held. Two
 * further tests fix what the event bus does when listeners are removed or emit during a dispatch.
 */
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Ui/UiKit.h"
#include "Platform/Http/HttpClient.h"
#include "Support/LoopbackServer.h"
#include "Support/PlatformTest.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;

/// A script with one of everything pending. Each callback holds `witness`, so its count shows what has been freed.
class Busy final : public Component {
public:
    void BeginEverything(IHttpClient& http, const std::string& address, const std::shared_ptr<int>& witness) {
        const auto call = [witness] { ++*witness; };
        After(this, 1, call);
        Tweens::Scale(Object(), 2, 1).OnComplete(this, call);
        Sequence(this).AppendInterval(1).AppendCallback(call);
        EventBus::Listen("late", this, call);
        // The condition turns true only when the script is dead, so this callback could run only
        // on a dead script.
        WaitUntil(this, [this] { return !IsAlive(); }).Then(this, call);
        http.Send({.Address = address}).Then(this, call);
    }

    // Takes the pointer by value so that the coroutine's frame holds its own reference. The frame
    // must be freed at the second wait, before the increment.
    Task<> DestroyInFlow(std::shared_ptr<int> witness) {
        co_await NextFrame();
        Object().Destroy();
        co_await NextFrame();
        ++*witness;
    }
};

struct Ending {
    const char* Name;
    void (*Cause)(Busy& script, Button& button, const std::shared_ptr<int>& witness);
};

const Ending Endings[] = {
    {"InItsOwnClick",
     [](Busy& script, Button& button, const std::shared_ptr<int>& witness) {
         button.OnClick.Add(script, [&script] { script.Object().Destroy(); });
         button.OnClick.Add(script, [witness] { ++*witness; });
         Input::FeedPointerDown(Global<Screen>().Size() / 2.0f);
         Input::FeedPointerUp(Global<Screen>().Size() / 2.0f);
     }},
    {"InItsOwnTweenCallback",
     [](Busy& script, Button&, const std::shared_ptr<int>& witness) {
         // The completion is bound to the app, so the script's death alone does not silence it;
         // the tween has to end with its target.
         Tweens::Rotate(script.Object(), 90, 0.01f)
             .OnUpdate(script, [&script] { script.Object().Destroy(); })
             .OnComplete(AppLifetime(), [witness] { ++*witness; });
     }},
    {"InItsOwnEvent",
     [](Busy& script, Button&, const std::shared_ptr<int>& witness) {
         EventBus::Listen("end", script, [&script, witness] {
             script.Object().Destroy();
             EXPECT_EQ(*witness, 0) << "The captures must last until the listener returns";
         });
         EventBus::Listen("end", script, [witness] { ++*witness; });
         EventBus::Emit("end");
     }},
    {"InItsOwnCoroutine",
     [](Busy& script, Button&, const std::shared_ptr<int>& witness) { script.DestroyInFlow(witness); }},
    {"ByLeavingTheScene", [](Busy&, Button&, const std::shared_ptr<int>&) {
         Scenes().Register("next", [](Scene&) {});
         Scenes().Load("next");
     }}};

class LifetimeTest : public PlatformTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(LifetimeTest, NothingIsCalledOnTheDeadAndAllIsFreed) {
    LoopbackServer server;
    server.Hang();
    Button& button =
        Ui::AddIconButton(Ui::AddCanvas(LoadScene().Root(), "Canvas"), "Button", Place::Center({400, 400}), "play");
    const Handle<Busy> script = button.Object().AddComponent<Busy>();
    const auto witness = std::make_shared<int>(0);
    script->BeginEverything(Get<IHttpClient>(), server.Address(), witness);
    Step();

    GetParam().Cause(*script, button, witness);
    Step(5);
    ASSERT_FALSE(script);
    // Only the test's own reference is left, although the server has not answered yet.
    EXPECT_EQ(witness.use_count(), 1);

    server.AnswerWith(200);
    EXPECT_EQ(AwaitInRealTime(Get<IHttpClient>().Send({.Address = server.Address()})).Status, 200);
    EventBus::Emit("late");
    // Goes past the delays of 1 set above, so that a surviving timer or tween would show.
    Advance(2);
    EXPECT_EQ(*witness, 0);
}

INSTANTIATE_TEST_SUITE_P(Destroyed, LifetimeTest, ::testing::ValuesIn(Endings),
                         [](const auto& info) { return std::string(info.param.Name); });

class EventTest : public EngineTest {
public:
    void Hear(const BusMessage& message) { Heard.push_back(message.Get<int>() ? *message.Get<int>() : -1); }

    std::vector<int> Heard;
};

// Each StopListening takes away one registration. Emit 1 still reaches both copies of Hear, emit 2
// the one that is left, and emit 3 none.
TEST_F(EventTest, RemovalDuringDispatchCountsFromTheNextEmit) {
    EventBus::Listen("count", this, [this] { EventBus::StopListening("count", this, &EventTest::Hear); });
    EventBus::Listen("count", this, &EventTest::Hear);
    EventBus::Listen("count", this, &EventTest::Hear);
    for (int emit = 1; emit <= 3; ++emit) {
        EventBus::Emit("count", emit);
    }
    EXPECT_THAT(Heard, ElementsAre(1, 1, 2));
}

TEST_F(EventTest, NestedEmitKeepsItsOwnData) {
    // The inner emit carries no data, which ends the recursion and makes Hear store -1 before the
    // outer dispatch goes on to store 7.
    EventBus::Listen("count", this, [](const BusMessage& message) {
        if (message.Data.has_value()) {
            EventBus::Emit("count");
        }
    });
    EventBus::Listen("count", this, &EventTest::Hear);
    EventBus::Emit("count", 7);
    EXPECT_THAT(Heard, ElementsAre(-1, 7));
}

} // namespace
} // namespace Brindle
