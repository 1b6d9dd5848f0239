/*
 * Records each lifecycle hook of small probe components and compares the whole sequence as one
 * line of text. The probes get their journal by injection, so a scene with its own binding writes
 * to a different journal than the rest. A journal has to outlive the scenes that write to it,
 * because probes still report while they are being destroyed; this decides where the engine is
 * stopped.
 */
#include "Engine/Core/Text.h"
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

struct Journal {
    // Empties the journal as it reads it, so each check sees just what happened since the last
    // one.
    std::string Take() { return Join(std::exchange(Lines, {}), " "); }
    std::vector<std::string> Lines;
};

class Probe final : public Component {
public:
    void Construct(Journal& journal) {
        _journal = &journal;
        Note("construct");
    }

private:
    void Note(const std::string& hook) { _journal->Lines.push_back(Object().Name() + "." + hook); }
    void Awake() override { Note("awake"); }
    void OnEnable() override {
        Note("enable");
        // The subscription lasts while the probe is enabled and is made anew each time, so a
        // disabled probe no longer answers.
        EventBus::Listen("ping", WhileEnabled(), [this] { Note("ping"); });
    }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal* _journal = nullptr;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { Services().BindInstance(Notes); }
    // Members are destroyed before the base class. The engine has to stop while Notes still
    // exists, since the probes write to it as they end.
    ~SceneTest() override { StopEngine(); }

    Journal Notes;
};

TEST_F(SceneTest, HooksComeInTheDocumentedOrder) {
    Scene& scene = LoadScene([](Scene& built) {
        built.CreateScript<Probe>("a");
        built.CreateScript<Probe>("hidden").Object().SetActive(false);
        built.CreateScript<Probe>("b");
    });
    // All probes are constructed before the first one wakes, and the hidden one is constructed but
    // not woken. Awake and enable come in pairs for each object, while start, update and late each
    // pass over all objects before the next begins.
    EXPECT_EQ(Notes.Take(), "a.construct hidden.construct b.construct a.awake a.enable b.awake b.enable "
                            "a.start b.start a.update b.update a.late b.late");

    scene.Root().Find("a")->SetActive(false);
    // Waking and enabling happen within this call, so the new probe already hears the ping, but
    // its start waits for the next frame.
    scene.Root().Find("hidden")->SetActive(true);
    EventBus::Emit("ping");
    Step();
    EXPECT_EQ(Notes.Take(), "a.disable hidden.awake hidden.enable b.ping hidden.ping "
                            "hidden.start b.update hidden.update b.late hidden.late");

    LoadScene();
    // The object a was disabled before and gets no second disable, yet it is destroyed like the
    // others. All the disabling comes before the first destroy.
    EXPECT_EQ(Notes.Take(), "hidden.disable b.disable a.destroy hidden.destroy b.destroy");
}

TEST_F(SceneTest, TemplateWakesOnlyWhenWhole) {
    LoadScene().Root().Instantiate([](SceneObject& parent) {
        parent.CreateChild("a").AddComponent<Probe>();
        parent.CreateChild("b").AddComponent<Probe>();
    });
    // If children woke as they were added, a.awake would stand before b.construct. No start
    // appears because no frame has run since.
    EXPECT_EQ(Notes.Take(), "a.construct b.construct a.awake a.enable b.awake b.enable");
}

TEST_F(SceneTest, HeldLoadWaitsAndBringsItsBindings) {
    const Handle<Scene> first = LoadScene();
    Scenes().Register("second", [](Scene& scene) { scene.CreateScript<Probe>("a"); });
    Journal local;
    const auto load = Scenes().LoadInBackground("second", LoadSceneMode::Single,
                                                [&](Container& extra) { extra.BindInstance(local); });
    load->AllowSceneActivation = false;
    // Ten frames are ample for loading, so what holds the scene back is the flag. The old scene
    // lives on until it is lifted.
    Step(10);
    EXPECT_TRUE(first);
    EXPECT_EQ(load->Progress(), SceneLoadOperation::ReadyProgress);

    load->AllowSceneActivation = true;
    Await(load->AsTask());
    EXPECT_FALSE(first);
    EXPECT_FALSE(local.Lines.empty());
    EXPECT_TRUE(Notes.Lines.empty());
    // The local journal dies at the end of this test, before the fixture's destructor, so the
    // probe has to be gone by then.
    StopEngine();
}

TEST_F(SceneTest, AnAdditiveSceneJoinsTheActiveOneAndEndsWithIt) {
    Scenes().Register("single", [](Scene& scene) { scene.CreateScript<Probe>("a"); });
    Scenes().Register("added", [](Scene& scene) { scene.CreateScript<Probe>("b"); });
    Scenes().Register("next", [](Scene&) {});
    Await(Scenes().Load("single")->AsTask());
    const auto added = Scenes().LoadInBackground("added", LoadSceneMode::Additive);
    added->AllowSceneActivation = false;
    Step(3);
    EXPECT_EQ(Scenes().Find("added"), nullptr);
    added->AllowSceneActivation = true;
    Await(added->AsTask());
    // Joining does not change which scene is active.
    EXPECT_EQ(Scenes().Active()->Name(), "single");
    ASSERT_NE(Scenes().Find("added"), nullptr);
    // Throws away what the loads have written, so that the next check sees only the way out.
    Notes.Take();

    // A held additive load belongs to the scene that is left.
    const auto pending = Scenes().LoadInBackground("added", LoadSceneMode::Additive);
    pending->AllowSceneActivation = false;
    Await(Scenes().Load("next")->AsTask());
    // The added scene ends completely before the one it had joined.
    EXPECT_EQ(Notes.Take(), "b.disable b.destroy a.disable a.destroy");
    EXPECT_EQ(Scenes().All().size(), 2U);
    // Permission that comes after the scene was left must not bring the load back.
    pending->AllowSceneActivation = true;
    Step(3);
    EXPECT_EQ(Scenes().Find("added"), nullptr);
}

TEST_F(SceneTest, ObjectEndsWithItsOwnSceneUnlessKept) {
    Scene& scene = LoadScene();
    const Handle<SceneObject> lent = scene.CreateObject("lent");
    const Handle<SceneObject> kept = scene.CreateObject("kept");
    // A new parent in the persistent scene does not change where the object belongs: it still ends
    // with the scene that made it.
    lent->SetParent(Scenes().Persistent().Root());
    kept->KeepAcrossScenes();
    LoadScene();
    EXPECT_FALSE(lent);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, MissingBindingFailsTheLoad) {
    // Takes away the binding made by the fixture, so the probe's Construct cannot be served.
    Services().Unbind<Journal>();
    EXPECT_THROW(LoadScene([](Scene& scene) { scene.CreateScript<Probe>("a"); }), std::logic_error);
    // A failed load must not leave the scene system waiting, or no other load could follow.
    EXPECT_FALSE(Scenes().IsLoading());
}

TEST_F(SceneTest, WorldTransformSurvivesReparenting) {
    Scene& scene = LoadScene();
    SceneObject& arm = scene.CreateObject("arm").SetLocalPosition(Vec2(1, 0)).SetLocalAngle(90).SetLocalScale(2);
    SceneObject& hand = arm.CreateChild("hand").SetLocalPosition(Vec2(1, 0));
    // The hand's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the arm's
    // (1, 0), which gives (1, 2).
    EXPECT_LT(glm::distance(hand.Position(), Vec3(1, 2, 0)), 1e-5);
    hand.SetParent(scene.Root(), SceneObject::Keep::WorldTransform);
    EXPECT_LT(glm::distance(hand.LocalPosition(), Vec3(1, 2, 0)), 1e-5);
    EXPECT_NEAR(hand.LocalAngle(), 90, 1e-3);
    // The hand now hangs below the root, so this would make the root its own descendant.
    EXPECT_THROW(scene.Root().SetParent(hand), std::logic_error);
}

} // namespace
} // namespace Brindle
