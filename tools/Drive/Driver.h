#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Key.h"
#include "Engine/Scene/SceneLoader.h"

#include <filesystem>
#include <stdexcept>

namespace Brindle {

class MixRecorder;
class VirtualMicrophone;

/// A bad command, a time-out, or a failure in the app that nobody observed.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path DataFolder;
    uint64_t Seed = 1;
    IVec2 Size{1280, 720};

    /// Gets each line of the report.
    std::function<void(const Json&)> Output;

    /// Lets a test replace bindings of the app-wide container.
    Installer Overrides;
};

/// The whole app, headless and on the virtual clock, worked only through input and the microphone. It opens the app's
/// first scene with its first frame, unless OpenScene came first. Points are the engine's: pixels, y from the bottom.
class Driver : public Owner {
public:
    static constexpr double DefaultLimit = 60;

    /// How often the Look forms read the screen. Reading it costs more than a frame, and a person takes longer to see.
    static constexpr double LookPeriod = 0.1;

    explicit Driver(DriverOptions options);
    ~Driver() override;

    /// Ends the app in good order and saves a recording. Throws if anything failed unobserved.
    void Quit();

    void OpenScene(std::string_view name);

    // Time

    void Step();
    void Wait(double seconds);

    /// Overrides the app's target frame rate.
    void SetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }

    /// Advances until the condition holds. The Try form answers false on a time-out; the other throws, naming `what`.
    bool TryWaitUntil(const std::function<bool()>& condition, double limit = DefaultLimit);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double limit = DefaultLimit);

    /// As the Wait forms, but the condition is asked only once a LookPeriod, so it may read the screen.
    bool TryLookUntil(const std::function<bool()>& condition, double limit = DefaultLimit);
    void LookUntil(std::string_view what, const std::function<bool()>& condition, double limit = DefaultLimit);

    /// Advances until a bus or analytics event. One that the last input has already caused counts, once.
    void WaitForEvent(std::string_view name, double limit = DefaultLimit);

    /// How often a bus or analytics event has come since the start.
    int CountEvents(std::string_view name) const;

    // Input

    /// Whether a press would reach the object of that name, path ending or text.
    bool CanTap(std::string_view name) const;
    bool Sees(std::string_view textPart) const;

    /// Throws if there is no such object. A covered one is tapped all the same, and the cover gets the tap.
    void Tap(std::string_view name);

    /// First waits until the object can be reached and has stopped moving.
    void TapWhenReady(std::string_view name, double limit = DefaultLimit);
    void Tap(Vec2 point);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void PressKey(Key key) { PressKeys({key}); }
    void PressKeys(const std::vector<Key>& chord);
    void Type(std::string_view text);
    VirtualMicrophone& Microphone() const;

    // Looking

    Container& Services() const { return Scenes().Persistent().Services(); }
    std::string ActiveSceneName() const;

    /// The active scene, the texts shown and the controls that a press would reach, for a reason why a run stopped.
    std::string DescribeScreen() const;

    /// The first component of that type in any scene, active or not, for a bot to read.
    template <class T>
    T* FindScript() const {
        for (Scene* scene : Scenes().All()) {
            if (T* found = scene->Root().GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// A backend document's fields (null if there is none), or a collection's documents by id. It takes no time, and
    /// works while the network is off.
    Json Document(std::string_view path) const;

    void SaveScreenshot(const std::filesystem::path& file);
    void Record(std::filesystem::path file);

    /// Adds a line to the report, after the time.
    void Report(const Json& fields) const;

    const DriverOptions& Options() const { return _options; }

private:
    void WatchTheEngine();
    void NoteEvent(std::string_view name);
    void ForgetEarlierEvents() { _firstFreshEvent = _events.size(); }
    void SaveRecording();
    void ThrowIfFailed();
    [[noreturn]] void ThrowTimedOut(std::string_view what, double limit) const;

    DriverOptions _options;
    std::vector<std::string> _events;
    size_t _firstFreshEvent = 0;
    std::vector<std::string> _failures;
    std::optional<int> _frameRate;
    Vec2 _finger;
    bool _hasOpenedScene = false;
    std::filesystem::path _recordingFile;
    std::unique_ptr<MixRecorder> _recorder;
    Runtime _runtime;
};

} // namespace Brindle
