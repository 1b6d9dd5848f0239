#include "Drive/Monkey.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiKit.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Playthroughs/Playthrough.h"

#include <fmt/format.h>

namespace Brindle {
namespace {

using ::testing::HasSubstr;

/// Counts on a label every frame, as a timed sequence moves; after `seconds` (never, if negative) it stops and shows a
/// button whose taps count on the label.
class Sequence final : public Component {
public:
    Sequence(Label& label, Button& button, double seconds) : _label(label), _button(button), _seconds(seconds) {}

    void Awake() override {
        _start = Time::RealTime();
        _button.Object().SetActive(false);
        _button.OnClick.Add(this, [this] { _label.SetText(fmt::format("Tapped {}", ++_taps)); });
    }

    void Update() override {
        if (_seconds >= 0 && Time::RealTime() - _start > _seconds) {
            _button.Object().SetActive(true);
        } else {
            _label.SetText(fmt::format("Frame {}", Time::FrameCount()));
        }
    }

private:
    Label& _label;
    Button& _button;
    double _seconds;
    double _start = 0;
    int _taps = 0;
};

class MonkeyWatch : public Playthrough {
protected:
    StuckLimits Limits{.Unchanged = 20, .NothingToPress = 40, .ShotFolder = Folder.Path()};

    void SetUp() override {
        App().Wait(0.1);
        // A button that does nothing, on a screen that never changes.
        Scenes().Register("deaf_button", [](Scene& scene) {
            Canvas& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
            Ui::AddLabel(canvas, "Title", Place::Top({0, 80}, {800, 100}), "Press me");
            Ui::AddTextButton(canvas, "Nothing", Place::Center({500, 170}), "Nothing", Palette::Leaf);
        });
        Scenes().Register("still_text", [](Scene& scene) {
            Ui::AddLabel(Ui::AddCanvas(scene.Root(), "Canvas"), "Title", Place::Center({800, 100}), "Nothing here");
        });
        AddSequence("endless_spinner", -1);
        AddSequence("intermission", 30);
    }

    static void AddSequence(std::string name, double seconds) {
        Scenes().Register(std::move(name), [seconds](Scene& scene) {
            Canvas& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
            Label& label = Ui::AddLabel(canvas, "Counter", Place::Top({0, 80}, {800, 100}));
            Button& button = Ui::AddTextButton(canvas, "Go", Place::Center({500, 170}), "Go", Palette::Leaf);
            scene.CreateScript<Sequence>("Sequence", label, button, seconds);
        });
    }
};

TEST_F(MonkeyWatch, AScreenWithoutAWayOutFailsTheRunAndAWaitDoesNot) {
    const struct {
        std::string_view Scene;
        std::string_view Failure;
    } cases[] = {
        {"deaf_button", "Nothing has changed for 20 s"},
        {"still_text", "Nothing has changed for 20 s"},
        {"endless_spinner", "nothing to press for 40 s"},
        {"intermission", ""},
    };
    for (const auto& [scene, failure] : cases) {
        SCOPED_TRACE(scene);
        App().OpenScene(scene);
        const double start = Time::RealTime();
        if (failure.empty()) {
            EXPECT_NO_THROW(RunMonkey(App(), 60, {}, Limits));
            continue;
        }
        EXPECT_THAT([&] { RunMonkey(App(), 80, {}, Limits); },
                    ::testing::ThrowsMessage<DriveError>(AllOf(HasSubstr(failure), HasSubstr(std::string(scene)))));
        // It is found soon after the limit, once a pressed button's few looks have all been seen, not at the end.
        const double limit = failure.starts_with("Nothing") ? Limits.Unchanged : Limits.NothingToPress;
        EXPECT_LT(Time::RealTime() - start, limit + 10);
    }
    const auto shots = std::ranges::count_if(std::filesystem::directory_iterator(Folder.Path()), [](const auto& entry) {
        return entry.path().filename().string().starts_with("monkey-stuck-") && entry.path().extension() == ".png";
    });
    EXPECT_EQ(shots, 3) << "each stuck screen was saved";
}

TEST_F(MonkeyWatch, AnErrorInTheLogFailsTheRunUnlessTheLostNetworkExplainsIt) {
    App().OpenScene("intermission");
    const auto logOnce = [](std::string line) {
        return [line, hasLogged = false]() mutable {
            if (!std::exchange(hasLogged, true)) {
                Log::Error(line);
            }
        };
    };
    EXPECT_NO_THROW(RunMonkey(App(), 5, logOnce("A read failed: The backend cannot be reached while offline"), Limits));
    EXPECT_THAT([&] { RunMonkey(App(), 5, logOnce("The drawer is stuck"), Limits); },
                ::testing::ThrowsMessage<DriveError>(HasSubstr("The drawer is stuck")));
}

/// The whole app from the map, on a few seeds, while the network comes and goes.
class WholeAppMonkey : public Playthrough, public ::testing::WithParamInterface<int> {};

TEST_P(WholeAppMonkey, GoesIntoGamesAndBackWithoutGettingStuck) {
    Start({.Seed = static_cast<uint64_t>(GetParam())});
    // From the first run, which the network's loss may interrupt as well.
    Run("monkey 75 app");
    EXPECT_FALSE(Lines("network", "off").empty());
    EXPECT_TRUE(App().Services().Resolve<NetworkSwitch>().IsOnline()) << "the network is given back at the end";
    // Into a game and out again: the map opens anew after a game's scene has.
    const auto played = std::ranges::find(Report, "wrapper_game_launched_playable",
                                          [](const Json& line) { return line.value("analytics", ""); });
    EXPECT_NE(std::find_if(played, Report.end(),
                           [](const Json& line) { return line.value("analytics", "") == "wrapper_launched"; }),
              Report.end());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeAppMonkey, ::testing::Values(3, 5));

} // namespace
} // namespace Brindle
