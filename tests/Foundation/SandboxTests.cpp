/*
 * Tests the sandbox's camera controls and the references that remember a field's value across
 * scene loads. The camera tests feed keys and compare the pointer's state, the log and the ride's
 * position. The reference tests build a small rig whose component has one field for each kind of
 * value, save or set fields through reflection, and load the rig anew to prove that a value came
 * from the reference. Since a load replaces the objects, the helpers look them up by name each
 * time.
 */
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Development/Sandbox/FlyingCameras.h"
#include "Foundation/Development/Sandbox/SandboxScene.h"
#include "Foundation/Development/Sandbox/ValueReference.h"
#include "Support/PlatformTest.h"

namespace Brindle {
namespace {

class SandboxTest : public PlatformTest {
protected:
    /// The messages of the log, without their stamps.
    std::vector<std::string> Messages(size_t from = 0) const {
        std::vector<std::string> messages;
        for (size_t index = from; index < LogLines.size(); ++index) {
            const std::string& text = LogLines[index].Text;
            // What follows this mark is the message, and 14 is the length of the mark. A line
            // without it is taken whole.
            const size_t start = text.find("</color></b>: ");
            messages.push_back(start == std::string::npos ? text : text.substr(start + 14));
        }
        return messages;
    }
};

TEST_F(SandboxTest, EndKeepsThePointerInsideTheWindowOrLetsItGo) {
    LoadScene([](Scene& scene) { scene.CreateScript<ExtendedFlycam>("Camera"); });
    // Steps once with the key down and once with it up, so that each call counts as a new press.
    const auto pressEnd = [this] {
        Input::FeedKeyDown(Key::End);
        Step();
        Input::FeedKeyUp(Key::End);
        Step();
    };
    pressEnd();
    EXPECT_EQ(Input::CursorLockState(), CursorLockMode::None) << "Nothing happens in the first seconds";
    Advance(3);

    pressEnd();
    EXPECT_EQ(Input::CursorLockState(), CursorLockMode::Confined);
    pressEnd();
    EXPECT_EQ(Input::CursorLockState(), CursorLockMode::None);
    // `Locked` is set from outside, to show that the key turns every state but `Confined` into
    // `Confined`.
    Input::SetCursorLockState(CursorLockMode::Locked);
    pressEnd();
    EXPECT_EQ(Input::CursorLockState(), CursorLockMode::Confined);

    std::vector<std::string> ends;
    for (const LogLine& line : LogLines) {
        // The logged word is the state that the press found, not the one it set. The press in the
        // first seconds leaves no line, so three are expected from four presses.
        if (const size_t found = line.Text.find(": End "); found != std::string::npos) {
            ends.push_back(line.Text.substr(found + 2));
        }
    }
    EXPECT_THAT(ends, testing::ElementsAre("End None", "End Confined", "End Locked"));
}

TEST_F(SandboxTest, F5LoadsTheSandboxAnewAndTheRideGoesOnFromWhereItWas) {
    LoadScene(BuildSandboxScene);
    // A mark of the first scene's own, since a new scene may well be given the freed one's address.
    Scenes().Active()->CreateObject("Marked before F5");
    // Looks the camera up on each call, because F5 replaces the scene and a kept pointer would
    // dangle.
    const auto riding = [] { return Scenes().Active()->Root().Find("Camera")->GetComponent<FlyOrMoveController>(); };
    riding()->Percentage = 0.4f;
    Input::FeedKeyDown(Key::F5);
    Step();
    Input::FeedKeyUp(Key::F5);
    Advance(0.5);
    ASSERT_EQ(Scenes().Active()->Root().Find("Marked before F5"), nullptr);
    EXPECT_FLOAT_EQ(riding()->Percentage, 0.4f);
    EXPECT_TRUE(HasLogged(LogLevel::Info, "Set as 0.4"));
    // The file store writes on a thread of its own.
    EXPECT_TRUE(StepInRealTimeUntil([this] { return !ReadFromDisk("full-scale-sample.wav").empty(); }));
}

// A nested value that is described by itself, so that its field is reached through the path
// "Bounds/".
struct Limits {
    float Top = 1;
};

// Has a plain number, a nested struct, an object, a component and a piece of content, each of
// which is written and read back differently.
class Tuned final : public Component {
public:
    float Speed = 2;
    Limits Bounds;
    SceneObject* Target = nullptr;
    Tuned* Partner = nullptr;
    Sprite Picture;
};

class ValueReferenceTest : public SandboxTest {
protected:
    ValueReferenceTest() {
        // `Limits` is described first, since the description of `Bounds` needs its address.
        static const Reflection& limits =
            Reflection::Describe<Limits>("Limits", {Reflection::Field("Top", &Limits::Top)});
        Reflection::Describe<Tuned>(
            "Tuned", {Reflection::Field("Speed", &Tuned::Speed), Reflection::Field("Bounds", &Tuned::Bounds, &limits),
                      Reflection::Field("Target", &Tuned::Target), Reflection::Field("Partner", &Tuned::Partner),
                      Reflection::Field("Picture", &Tuned::Picture)});
        Load();
    }

    /// The rig anew, with its first values.
    void Load() {
        LoadScene([](Scene& scene) {
            SceneObject& rig = scene.CreateObject("Rig");
            rig.CreateChild("Camera").AddComponent<Tuned>();
            rig.CreateChild("Goal");
            rig.CreateChild("Other").AddComponent<Tuned>();
            rig.CreateChild("Hidden").SetActive(false);
        });
    }
    // The result is good only until the next `Load`, and the name must belong to an object with a
    // `Tuned`, since nothing is checked here.
    static Tuned& At(std::string_view name) { return *Scenes().Active()->Root().Find(name)->GetComponent<Tuned>(); }
};

TEST_F(ValueReferenceTest, AValueIsRememberedAndPutBackOnTheObjectLoadedAnew) {
    At("Camera").Speed = 5;
    At("Camera").Bounds.Top = 7;
    ValueReference speed(At("Camera"), "", "Speed");
    ValueReference top(At("Camera"), "Bounds/", "Top");
    speed.Resave();
    top.Resave();
    Load();
    // Makes sure the new rig has its first value. Otherwise the 5 below would prove nothing.
    ASSERT_EQ(At("Camera").Speed, 2);
    const size_t from = LogLines.size();
    speed.SetValue(true);
    top.SetValue(true);
    EXPECT_EQ(At("Camera").Speed, 5);
    EXPECT_EQ(At("Camera").Bounds.Top, 7);
    // An empty value resets the number to 0 and is logged as null.
    speed.SetValue({}, false, false);
    EXPECT_EQ(At("Camera").Speed, 0);
    EXPECT_THAT(Messages(from), testing::ElementsAre("Setting... Camera.Tuned.Speed.", "Set as 5",
                                                     "Setting... Camera.Tuned.Bounds/Top.", "Set as 7",
                                                     "Setting... Camera.Tuned.Speed.", "Set as null"));
}

TEST_F(ValueReferenceTest, ObjectsAreFoundByTheirPathsAndContentByItsName) {
    ValueReference target(At("Camera"), "", "Target");
    ValueReference partner(At("Camera"), "", "Partner");
    ValueReference picture(At("Camera"), "", "Picture");
    // An object is named by its path from the scene's root. A component's path has its type added
    // at the end, as in "/Rig/Other/Tuned".
    target.SetValue(std::string("/Rig/Goal"), false, false);
    partner.SetValue(std::string("/Rig/Other/Tuned"), false, false);
    picture.SetValue(std::string("ui/coin"), false, false);
    EXPECT_EQ(At("Camera").Target, Scenes().Active()->Root().Find("Goal"));
    EXPECT_EQ(At("Camera").Partner, &At("Other"));
    EXPECT_EQ(At("Camera").Picture.Name(), "ui/coin");

    // Saving goes the other way and turns the pointer or the picture back into its text.
    partner.Resave();
    EXPECT_EQ(std::any_cast<std::string>(partner.Value), "/Rig/Other/Tuned");
    picture.Resave();
    EXPECT_EQ(std::any_cast<std::string>(picture.Value), "ui/coin");
}

TEST_F(ValueReferenceTest, WhatCannotBeFoundIsToldAndChangesNothing) {
    // Gives the field a value beforehand, so that a failed write that cleared it would be noticed.
    At("Camera").Target = Scenes().Active()->Root().Find("Goal");
    ValueReference target(At("Camera"), "", "Target");
    ValueReference partner(At("Camera"), "", "Partner");
    ValueReference picture(At("Camera"), "", "Picture");
    // Holds the references themselves, not copies. For components the text is split at the last
    // slash: "/Rig/Goal/Tuned" looks for `Tuned` at "/Rig/Goal", and a bare "Tuned" leaves an
    // empty path in the message.
    const struct {
        ValueReference& Reference;
        std::string Value;
        LogLevel Level;
        std::string Message;
    } cases[] = {
        {target, "/Rig/Nowhere", LogLevel::Warning, "Cannot access Scenenode at /Rig/Nowhere, is it disabled?"},
        {target, "/Rig/Hidden", LogLevel::Warning, "Cannot access Scenenode at /Rig/Hidden, is it disabled?"},
        {partner, "Tuned", LogLevel::Error, "Could not find Component Tuned at "},
        {partner, "/Rig/Goal/Tuned", LogLevel::Error, "Could not find Component Tuned at /Rig/Goal"},
        {picture, "no/such/picture", LogLevel::Error,
         "Field is Object but couldn't find it by type!\nname: no/such/picture\ntype: Sprite"},
    };
    for (const auto& [reference, value, level, message] : cases) {
        const size_t from = LogLines.size();
        reference.SetValue(std::string(value), false, false);
        // Each attempt logs the line "Setting..." and then its complaint. The assertion stops the
        // test before the last line is read if either is absent.
        ASSERT_EQ(LogLines.size(), from + 2) << value;
        EXPECT_EQ(LogLines.back().Level, level) << value;
        EXPECT_EQ(Messages(from).back(), message);
    }
    EXPECT_EQ(At("Camera").Target, Scenes().Active()->Root().Find("Goal"));
    EXPECT_EQ(At("Camera").Partner, nullptr);

    // `Colour` is not among the described fields, so the reference has nothing to attach to.
    ValueReference unknown(At("Camera"), "", "Colour");
    unknown.SetValue(std::any(1.0f), false, false);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "No reference is attached to this ValueReference"));
    // The owner is looked up by its path here, and a hidden object is not found that way. The
    // reference ends up unattached, and both complaints follow the first line.
    Scenes().Active()->Root().Find("Camera")->SetActive(false);
    const size_t from = LogLines.size();
    target.SetValue(std::string("/Rig/Goal"), true, false);
    EXPECT_THAT(Messages(from), testing::ElementsAre("Setting... Camera.Tuned.Target.",
                                                     "Cannot access Scenenode at /Rig/Camera, is it disabled?",
                                                     "No reference is attached to this ValueReference"));
}

} // namespace
} // namespace Brindle
