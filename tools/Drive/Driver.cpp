/*
 * Runs the whole app without a window and lets a script play it: open scenes, tap, drag, type,
 * wait and look. Nearly all control passes through Step, which runs one frame and then throws what
 * failed during it. Callbacks on the engine collect event names and failures as frames run, and
 * the waiting methods step until their condition holds or a limit is reached. Input methods forget
 * earlier events before they act, so that a following WaitForEvent sees what the input caused.
 */
#include "Drive/Driver.h"

#include "App/Composition.h"
#include "App/Development/DevelopmentScenes.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Ui/UiInspection.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Headless/MixRecorder.h"
#include "Platform/Headless/OffscreenRendering.h"
#include "Platform/Headless/VirtualMicrophone.h"
#include "Services/Analytics/Analytics.h"

#include <fstream>

namespace Brindle {

namespace {

// Frames for which a tap holds the pointer down, counting the one that Press runs.
constexpr int FramesOfATap = 3;

void InstallHeadlessDevices(Container& container) {
    // Bound under both types: the app asks for IMicrophone, and Microphone() resolves the virtual
    // one to steer it.
    container.Bind<IMicrophone, VirtualMicrophone>().As<VirtualMicrophone>().Eager();
}

} // namespace

// The runtime reads its seed from `_options`, as `options` has been moved from by then, so
// `_options` must be declared ahead of `_runtime`. The engine is watched before the app is
// composed, so that logs and failures of the composition are noted too.
Driver::Driver(DriverOptions options) : _options(std::move(options)), _runtime({.Seed = _options.Seed}) {
    WatchTheEngine();
    UseOffscreenRendering();
    Global<Screen>().Resize(_options.Size.x, _options.Size.y);
    ComposeApp({.Kind = PlatformKind::Headless, .DataPath = _options.DataFolder, .Seed = _options.Seed},
               [this](Container& container) {
                   InstallHeadlessDevices(container);
                   // The caller's overrides run last, after the headless devices have been bound.
                   if (_options.Overrides) {
                       _options.Overrides(container);
                   }
               });
    RegisterDevelopmentScenes();
}

Driver::~Driver() {
    // A run that failed is the one whose sound is most wanted.
    Failures::Guard([this] { SaveRecording(); });
}

void Driver::Quit() {
    // The recording is saved while the runtime still stands, and failures are thrown last, so
    // those reported during the shutdown reach the caller as well.
    SaveRecording();
    _runtime.Quit();
    ThrowIfFailed();
}

void Driver::WatchTheEngine() {
    Log::OnLine().Add(this, [this](LogLevel level, std::string_view text) {
        Report({{"log", ToLower(EnumName(level))}, {"text", text}});
    });
    // Failures are only collected here. ThrowIfFailed throws them from Step or Quit, once the
    // engine's own code has returned.
    Failures::OnReported().Add(this,
                               [this](std::exception_ptr error) { _failures.push_back(Failures::Describe(error)); });
    // Bus messages and analytics events land in the same list of names, so WaitForEvent and
    // CountEvents find both kinds and do not tell them apart.
    EventBus::OnAnyEmit().Add(this, [this](const BusMessage& message) {
        NoteEvent(message.Name);
        Report({{"bus", message.Name}});
    });
    Analytics::OnAnyEvent().Add(
        this, [this](const std::string& name, AnalyticsType mask, const EventParameters& parameters) {
            NoteEvent(name);
            Report({{"analytics", name}, {"mask", static_cast<int>(mask)}, {"params", ParametersAsJson(parameters)}});
        });
    // While recording, what starts to sound and in which group, so that the recording can be checked against it.
    Global<AudioSystem>().OnAdded().Add(this, [this](const Playback& sound) {
        if (_recorder) {
            Report({{"sound", sound.Clip.Name()},
                    {"group", ToLower(EnumName(sound.Group))},
                    {"length", std::round(sound.Clip.Length() * 1000) / 1000},
                    {"volume", sound.Volume * sound.VolumeScale}});
        }
    });
}

void Driver::NoteEvent(std::string_view name) {
    _events.emplace_back(name);
}

void Driver::OpenScene(std::string_view name) {
    ForgetEarlierEvents();
    OpenDevelopmentScene(name);
    // Keeps Step from opening the app's first scene on top of this one.
    _hasOpenedScene = true;
    Step();
}

void Driver::Step() {
    // The exchange sets the flag and gives its old value, so the first scene is opened once at
    // most, and not at all after OpenScene.
    if (!std::exchange(_hasOpenedScene, true)) {
        OpenFirstScene();
    }
    // Each frame gets the same length whatever the real duration was: at a rate of 50 it is 0.02
    // s.
    _runtime.RunFrame(1.0 / _frameRate.value_or(Application::TargetFrameRate()));
    ThrowIfFailed();
}

void Driver::Wait(double seconds) {
    // The condition never holds, so only the limit ends the wait, and the result says nothing.
    TryWaitUntil([] { return false; }, seconds);
    // Events that came during the wait are forgotten as well. A script that needs one of them has
    // to use WaitForEvent instead.
    ForgetEarlierEvents();
}

bool Driver::TryWaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is asked before the clock and before each frame, so one that already holds
    // costs no frame, and a limit of 0 still asks once. The small subtraction keeps rounding in
    // the summed frame times from adding one more frame.
    for (const double end = Time::RealTime() + limit - 1e-6; !condition(); Step()) {
        if (Time::RealTime() >= end) {
            return false;
        }
    }
    return true;
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, double limit) {
    if (!TryWaitUntil(condition, limit)) {
        ThrowTimedOut(what, limit);
    }
}

bool Driver::TryLookUntil(const std::function<bool()>& condition, double limit) {
    // Zero makes the first look happen at once.
    double nextLook = 0;
    return TryWaitUntil(
        [&] {
            // Frames between two looks count as "not yet". What appears and vanishes between looks
            // goes unseen, and so may a change shortly before the limit.
            if (Time::RealTime() < nextLook) {
                return false;
            }
            nextLook = Time::RealTime() + LookPeriod - 1e-6;
            return condition();
        },
        limit);
}

void Driver::LookUntil(std::string_view what, const std::function<bool()>& condition, double limit) {
    if (!TryLookUntil(condition, limit)) {
        ThrowTimedOut(what, limit);
    }
}

void Driver::ThrowTimedOut(std::string_view what, double limit) const {
    // The screen is described at the moment of giving up, so the message shows what was there
    // instead.
    throw DriveError(fmt::format("Timed out after {} s waiting for {}. {}", limit, what, DescribeScreen()));
}

void Driver::WaitForEvent(std::string_view name, double limit) {
    const auto hasCome = [&] {
        // The position is a member and moves past each name it reads, matching or not. After A, B,
        // a wait for B also uses up A, so a later wait for A needs a new one. Waiting twice for
        // one name needs two events.
        while (_firstFreshEvent < _events.size()) {
            if (_events[_firstFreshEvent++] == name) {
                return true;
            }
        }
        return false;
    };
    WaitUntil(fmt::format("the event \"{}\"", name), hasCome, limit);
}

int Driver::CountEvents(std::string_view name) const {
    // Counts in the whole list, including names that WaitForEvent has already passed.
    return static_cast<int>(std::ranges::count(_events, name));
}

bool Driver::CanTap(std::string_view name) const {
    const auto found = FindTappable(name);
    // A thing that exists but cannot be reached by a press gives false here, although FindTappable
    // returns it.
    return found && found->State == TapState::Reachable;
}

bool Driver::Sees(std::string_view textPart) const {
    return std::ranges::any_of(ListVisibleTexts(),
                               [&](const VisibleText& text) { return Contains(text.Text, textPart); });
}

void Driver::Tap(std::string_view name) {
    const auto found = FindTappable(name);
    if (!found) {
        throw DriveError(fmt::format("There is nothing called \"{}\" to tap in \"{}\"", name, ActiveSceneName()));
    }
    // Where it was, in screenshot pixels, so that a script can tap the same thing in a real window.
    const Vec2 point = glm::round(Vec2(found->Point.x, Global<Screen>().Size().y - found->Point.y));
    // The reported y counts from the top: on a screen 600 high, a point at y 100 is reported as
    // 500. The tap below uses the point as it was found.
    Report({{"tapped", name}, {"at", {static_cast<int>(point.x), static_cast<int>(point.y)}}});
    Tap(found->Point);
}

void Driver::TapWhenReady(std::string_view name, double limit) {
    // Looking is dearer than a frame, so look ten times a second. Gentle idle motion counts as standing still.
    const float stillness = Global<Screen>().Size().y / 60;
    double nextLook = 0;
    std::optional<Vec2> point;
    const auto isReady = [&] {
        if (Time::RealTime() < nextLook) {
            return false;
        }
        nextLook = Time::RealTime() + 0.1;
        const auto found = FindTappable(name);
        const bool isReachable = found && found->State == TapState::Reachable;
        // Stores the new position and gives the one from the look before. A look that finds the
        // thing missing or out of reach clears it, so two good looks in a row are needed.
        const auto earlier = std::exchange(point, isReachable ? std::optional(found->Point) : std::nullopt);
        // On a screen 600 high, the thing must have moved less than 10 between the two looks.
        return point && earlier && glm::distance(*point, *earlier) < stillness;
    };
    WaitUntil(fmt::format("\"{}\" to be tappable", name), isReady, limit);
    // WaitUntil throws unless isReady returned true, so `point` holds the latest position here.
    Tap(*point);
}

void Driver::Tap(Vec2 point) {
    Press(point);
    // Starts at 1 because Press has already run a frame. The pointer is down for 3 frames, and the
    // release takes a fourth.
    for (int frame = 1; frame < FramesOfATap; ++frame) {
        Step();
    }
    Input::FeedPointerUp(_finger);
    Step();
}

void Driver::Press(Vec2 point) {
    // Has to come before the input, or events caused by the press would be forgotten too.
    ForgetEarlierEvents();
    // The place is remembered because Release takes none: the pointer goes up where it last was.
    Input::FeedPointerDown(_finger = point);
    Step();
}

void Driver::Move(Vec2 point) {
    Input::FeedPointerMove(_finger = point);
    Step();
}

void Driver::Release() {
    Input::FeedPointerUp(_finger);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    // The clock starts after the frame of the press. With a duration of 0 the body never runs, so
    // nothing is divided by zero and the pointer jumps to the end.
    for (const double start = Time::RealTime(); Time::RealTime() - start < seconds;) {
        Move(Lerp(from, to, static_cast<float>((Time::RealTime() - start) / seconds)));
    }
    // The loop stops short of the full share, so this puts the pointer exactly on `to` before it
    // is lifted.
    Move(to);
    Release();
}

void Driver::PressKeys(const std::vector<Key>& chord) {
    ForgetEarlierEvents();
    // The keys go down within one frame and come up within the next, so the app sees them held
    // together.
    std::ranges::for_each(chord, Input::FeedKeyDown);
    Step();
    std::ranges::for_each(chord, Input::FeedKeyUp);
    Step();
}

void Driver::Type(std::string_view text) {
    ForgetEarlierEvents();
    Input::FeedText(text);
    Step();
}

VirtualMicrophone& Driver::Microphone() const {
    return Services().Resolve<VirtualMicrophone>();
}

std::string Driver::ActiveSceneName() const {
    return Scenes().Active() ? Scenes().Active()->Name() : "";
}

std::string Driver::DescribeScreen() const {
    std::vector<std::string> texts;
    for (const VisibleText& text : ListVisibleTexts()) {
        texts.push_back(fmt::format("\"{}\"", text.Text));
    }
    std::vector<std::string> controls;
    for (const Tappable& tappable : ListTappables()) {
        if (tappable.State == TapState::Reachable) {
            controls.push_back(tappable.Path);
        }
    }
    return fmt::format("Scene \"{}\" shows {}; a press reaches {}", ActiveSceneName(),
                       texts.empty() ? "no text" : Join(texts, ", "),
                       controls.empty() ? "nothing" : Join(controls, ", "));
}

Json Driver::Document(std::string_view path) const {
    auto& table = Services().Resolve<DocumentTable>();
    const auto toJson = [](const DocumentSnapshot& document) {
        return document.Exists ? DocumentValue(document.Fields).ToJson() : Json();
    };
    // Collections and documents alternate along a path, so an odd number of slashes names a
    // document: "users/a" is one, while "users" and "users/a/items" are collections. A missing
    // document gives null, and an empty collection gives an empty object.
    if (std::ranges::count(path, '/') % 2 == 1) {
        return toJson(table.Get(path));
    }
    Json collection = Json::object();
    for (const DocumentSnapshot& document : table.GetAll(path)) {
        collection[document.Id] = toJson(document);
    }
    return collection;
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    // Before the first step no scene is open, so one frame is run to have something to capture.
    if (!_hasOpenedScene) {
        Step();
    }
    const Bytes png = Global<Renderer>().CaptureScreen().ToPng();
    // The flush comes before the test, so a write that fails only when the buffer is emptied is
    // noticed too.
    if (!(std::ofstream(file, std::ios::binary) << AsText(png) << std::flush)) {
        throw DriveError("Cannot write " + file.string());
    }
}

void Driver::Record(std::filesystem::path file) {
    // A recording that is still running goes to its own file first, because the next line replaces
    // the name.
    SaveRecording();
    _recordingFile = std::move(file);
    _recorder = std::make_unique<MixRecorder>();
    Report({{"recording", _recordingFile.string()}});
}

void Driver::SaveRecording() {
    // Moving the recorder out leaves the member empty, so saving again, as the destructor does
    // after Quit, does nothing, even if SaveWav has thrown.
    if (const auto recorder = std::move(_recorder)) {
        recorder->SaveWav(_recordingFile);
    }
}

void Driver::Report(const Json& fields) const {
    if (_options.Output) {
        Json line = {{"t", std::round(Time::RealTime() * 1000) / 1000}};
        // Fields are laid over the time, so a field called "t" would replace it. The time is
        // rounded to milliseconds: 1.23456 becomes 1.235.
        line.update(fields);
        _options.Output(line);
    }
}

void Driver::ThrowIfFailed() {
    if (!_failures.empty()) {
        // The list is emptied as it is thrown, so each failure is raised once and a caller that
        // catches it can go on stepping.
        throw DriveError("Unobserved failure: " + Join(std::exchange(_failures, {}), "; "));
    }
}

} // namespace Brindle
