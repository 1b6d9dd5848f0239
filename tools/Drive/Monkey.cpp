#include "Drive/Monkey.h"

#include "Drive/Driver.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiInspection.h"
#include "Platform/Device/NetworkSwitch.h"

#include <filesystem>
#include <map>
#include <unordered_set>

namespace Brindle {

namespace {

/// The middles of the live colliders of the world that lie on the screen.
std::vector<Vec2> Things() {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return {};
    }
    const Vec2 size = Global<Screen>().Size();
    std::vector<Vec2> points;
    for (Scene* scene : Scenes().All()) {
        for (const Collider2D* collider : scene->Root().GetComponentsInChildren<Collider2D>()) {
            const Vec2 point(camera->WorldToScreenPoint(collider->WorldCenter()));
            if (collider->IsActiveAndEnabled() && point.x >= 0 && point.y >= 0 && point.x < size.x &&
                point.y < size.y) {
                points.push_back(point);
            }
        }
    }
    return points;
}

std::vector<Vec2> ReachableControls() {
    std::vector<Vec2> points;
    for (const Tappable& control : ListTappables()) {
        if (control.State == TapState::Reachable) {
            points.push_back(control.Point);
        }
    }
    return points;
}

/// Takes the network away at random moments and gives it back, as a child's tablet loses its Wi-Fi.
class NetworkWeather {
public:
    NetworkWeather(Driver& driver, RandomSource& random)
        : _driver(driver), _random(random), _network(driver.Services().Resolve<NetworkSwitch>()),
          _next(Time::RealTime() + _random.Range(5.0f, 60.0f)) {}

    NetworkWeather(const NetworkWeather&) = delete;
    NetworkWeather& operator=(const NetworkWeather&) = delete;

    /// Whatever comes after the monkey expects the network it started with.
    ~NetworkWeather() { _network.GoOnline(); }

    void Update() {
        if (Time::RealTime() < _next) {
            return;
        }
        const bool goesOff = _network.IsOnline();
        goesOff ? _network.GoOffline() : _network.GoOnline();
        // Mostly short losses, now and then one long enough for every retry to give up.
        _next = Time::RealTime() +
                (goesOff ? _random.Range(2.0f, _random.Value() < 0.2f ? 90.0f : 30.0f) : _random.Range(10.0f, 90.0f));
        _driver.Report({{"network", goesOff ? "off" : "on"}});
    }

private:
    Driver& _driver;
    RandomSource& _random;
    NetworkSwitch& _network;
    double _next;
};

/// How long a screen has shown nothing new. A look that it has had before, as a pressed button flickers between two,
/// is nothing new.
class Stretch {
public:
    explicit Stretch(double start) : _lastNew(start) {}

    /// The seconds since the last new look.
    double See(size_t look, double now) {
        if (_seen.size() > MostLooksKept) {
            _seen.clear();
        }
        if (_seen.insert(look).second) {
            _lastNew = now;
        }
        _longest = std::max(_longest, now - _lastNew);
        return now - _lastNew;
    }

    double Longest() const { return _longest; }

private:
    static constexpr size_t MostLooksKept = 1000;

    std::unordered_set<size_t> _seen;
    double _lastNew;
    double _longest = 0;
};

/// Watches for a screen without a way out: one that stays the same whatever is pressed, or that offers nothing to
/// press for long. A screen that changes by itself, as a flight or a song does, is caught only by the second.
class StuckWatch {
public:
    StuckWatch(Driver& driver, StuckLimits limits)
        : _driver(driver), _limits(limits), _screen(Time::RealTime()), _controls(Time::RealTime()),
          _choice(Time::RealTime()) {}

    void Look() {
        const double now = Time::RealTime();
        if (now < _nextLook) {
            return;
        }
        _nextLook = now + LookPeriod;
        // Acts last a few seconds, and a caller may steer between them, so each look counts the time since the last.
        _secondsIn[_driver.ActiveSceneName()] += now - std::exchange(_lastLook, now);
        // Events are no sign of a way on: a dead button is still reported as tapped.
        const size_t controls = ControlsDigest();
        const double unchanged =
            _screen.See(controls ^ (std::hash<std::string>()(Coarse(Global<Renderer>().CaptureScreen())) * 31), now);
        _controls.See(controls, now);
        const bool hasChoice = !Things().empty() || !ReachableControls().empty();
        const double withoutChoice = _choice.See(hasChoice ? _nextChoice++ : 0, now);
        if (unchanged > _limits.Unchanged) {
            Fail(fmt::format("Nothing has changed for {} s, whatever was pressed.", _limits.Unchanged));
        }
        if (withoutChoice > _limits.NothingToPress) {
            Fail(fmt::format("There has been nothing to press for {} s.", _limits.NothingToPress));
        }
    }

    /// How near the run came to each limit, how long the texts and controls stayed the same, for tuning them, and
    /// about how long it spent in each scene.
    Json Summary() const {
        return {{"longest_unchanged", std::round(_screen.Longest())},
                {"longest_without_choice", std::round(_choice.Longest())},
                {"longest_same_controls", std::round(_controls.Longest())},
                {"seconds_in", Rounded(_secondsIn)}};
    }

private:
    static Json Rounded(const std::map<std::string, double>& seconds) {
        Json rounded = Json::object();
        for (const auto& [scene, time] : seconds) {
            rounded[scene] = std::round(time);
        }
        return rounded;
    }

    // A frame's capture costs as much as several frames, and being stuck is a matter of tens of seconds.
    static constexpr double LookPeriod = 1;

    /// The texts on the screen and what a press reaches, and which scene is active.
    size_t ControlsDigest() const {
        std::string summary = _driver.ActiveSceneName();
        for (const VisibleText& text : ListVisibleTexts()) {
            summary += '\n' + text.Text;
        }
        for (const Tappable& control : ListTappables()) {
            if (control.State == TapState::Reachable) {
                summary += '\n' + control.Path;
            }
        }
        return std::hash<std::string>()(summary);
    }

    /// The screen in a few cells of a few shades each, so that a fading tint or a bobbing idle is a few looks over and
    /// over, while a thing that goes somewhere, or a new picture, makes a new one.
    static std::string Coarse(const Picture& screen) {
        constexpr int Columns = 32;
        constexpr int Rows = 18;
        std::vector<uint32_t> sums(Columns * Rows * 3);
        std::vector<uint32_t> counts(Columns * Rows);
        for (int y = 0; y < screen.Height; ++y) {
            for (int x = 0; x < screen.Width; ++x) {
                const size_t cell =
                    static_cast<size_t>(y * Rows / screen.Height * Columns + x * Columns / screen.Width);
                const uint8_t* pixel =
                    &screen.Pixels[(static_cast<size_t>(y) * screen.Width + x) * Picture::BytesPerPixel];
                for (int channel = 0; channel < 3; ++channel) {
                    sums[cell * 3 + channel] += pixel[channel];
                }
                ++counts[cell];
            }
        }
        std::string shades(sums.size(), '\0');
        for (size_t index = 0; index < sums.size(); ++index) {
            shades[index] = static_cast<char>(sums[index] / std::max(counts[index / 3], 1u) / 32);
        }
        return shades;
    }

    [[noreturn]] void Fail(const std::string& why) {
        const std::filesystem::path folder =
            _limits.ShotFolder.empty() ? std::filesystem::current_path() : _limits.ShotFolder;
        const std::filesystem::path shot =
            folder / fmt::format("monkey-stuck-seed{}-{:.0f}s.png", _driver.Options().Seed, Time::RealTime());
        std::string saved;
        try {
            _driver.SaveScreenshot(shot);
            saved = " The screen is in " + shot.string() + ".";
        } catch (const DriveError&) {
            saved = " The screen could not be saved.";
        }
        _driver.Report({{"stuck", why}, {"shot", shot.string()}});
        throw DriveError(fmt::format("Stuck: {} {}{}", why, _driver.DescribeScreen(), saved));
    }

    Driver& _driver;
    StuckLimits _limits;
    double _nextLook = 0;
    Stretch _screen;
    Stretch _controls;
    // A look with a choice is always new; one without is always the same.
    Stretch _choice;
    size_t _nextChoice = 1;
    std::map<std::string, double> _secondsIn;
    double _lastLook = Time::RealTime();
};

class Monkey : public Owner {
public:
    Monkey(Driver& driver, StuckLimits limits)
        : _driver(driver), _random(driver.Options().Seed * 7919 + Time::FrameCount()), _network(driver, _random),
          _stuck(driver, limits) {
        Log::OnLine().Add(this, [this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error && !IsExpectedError(text)) {
                _errors.emplace_back(text);
            }
        });
    }

    void Act() {
        _network.Update();
        const int roll = _random.Range(0, 100);
        if (roll < 70) {
            _driver.Tap(roll < 45 ? AnyTarget() : AnyPoint());
        } else if (roll < 88) {
            // A drag often takes a thing of the world, such as a picture to carry, and brings it onto another.
            const Vec2 from = roll < 79 ? AnyTarget() : AnyPoint();
            const Vec2 to = _random.Value() < 0.4f ? AnyTarget() : AnyPoint();
            _driver.Drag(from, to, _random.Range(0.05f, 0.6f));
        } else if (roll < 97) {
            _driver.PressKey(Pick({Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Enter, Key::Backspace}));
        } else if (roll < 99) {
            _driver.Type(Pick<std::string_view>({"a", "7", "@b.co", "<b>", "é", " "}));
        } else {
            _driver.PressKey(Key::Escape);
        }
        // Mostly hasty, as a small child is, but now and then patient enough for a prompt to end.
        _driver.Wait(_random.Value() < 0.1f ? _random.Range(1.0f, 3.0f) : _random.Range(0.0f, 0.3f));
        ThrowOnErrors();
        _stuck.Look();
    }

    ~Monkey() override {
        Failures::Guard([this] { _driver.Report({{"monkey", _stuck.Summary()}}); });
    }

private:
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Vec2 AnyPoint() {
        const float x = _random.Value();
        return Vec2(x, _random.Value()) * Global<Screen>().Size();
    }

    /// A control that a press would reach, or a thing of the world, each as likely as the other: in a game of
    /// things to carry, the few buttons around them are not the main attraction.
    Vec2 AnyTarget() {
        std::vector<Vec2> points = Things();
        std::ranges::copy(ReachableControls(), std::back_inserter(points));
        return points.empty() ? AnyPoint() : points[_random.Range(0, static_cast<int>(points.size()))];
    }

    void ThrowOnErrors() {
        if (!_errors.empty()) {
            throw DriveError(fmt::format("An error in the log: \"{}\". {}", Join(std::exchange(_errors, {}), "\"; \""),
                                         _driver.DescribeScreen()));
        }
    }

    Driver& _driver;
    RandomSource _random;
    NetworkWeather _network;
    StuckWatch _stuck;
    std::vector<std::string> _errors;
};

} // namespace

bool IsExpectedError(std::string_view line) {
    constexpr std::string_view Expected[] = {
        // A request that the lost network failed is kept, or asked again, once the network is back.
        "cannot be reached while offline",
        // Games log a child's wrong or silent answer as an error, and then answer it.
        "Distractor: ",
        "Wrong Blank: ",
        "Speech recognition error - description=",
    };
    return std::ranges::any_of(Expected, [&](std::string_view part) { return Contains(line, part); });
}

void RunMonkey(Driver& driver, double seconds, const std::function<void()>& beforeEachAct, StuckLimits limits) {
    Monkey monkey(driver, limits);
    for (const double end = Time::RealTime() + seconds; Time::RealTime() < end;) {
        if (beforeEachAct) {
            beforeEachAct();
        }
        monkey.Act();
    }
}

} // namespace Brindle
