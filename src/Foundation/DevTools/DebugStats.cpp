/*
 * Measures the frame rate by counting updates over half-second periods and writes it on a plate
 * that starts hidden. InstallDebugStats puts the measuring script on the canvas and the writing
 * script on the plate, so hiding the plate does not switch off the measuring. A message on the
 * event bus shows or hides the plate.
 */
#include "Foundation/DevTools/DebugStats.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"

namespace Brindle {

void InstallDebugStats(Scene& scene) {
    constexpr int AboveEverything = 10'000;
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "DebugStats", AboveEverything);
    SceneObject& meter =
        Ui::AddPlate(canvas, "FpsMeter", Place::Top({0, 20}, {640, 210}), Palette::Ink.WithAlpha(0.8f)).Object();
    meter.AddComponent<StackLayout>(Axis::Vertical);
    meter.SetActive(false);
    const auto addLine = [&](const char* name) -> Label& {
        return Ui::AddLabel(meter, name, Place::Sized({600, 62}), {}, Ui::SmallText, Palette::White);
    };
    Label& current = addLine("Current");
    Label& minimum = addLine("Minimum");
    Label& average = addLine("Average");

    auto& stats = canvas.Object().AddComponent<DebugStatsScript>(meter);
    meter.AddComponent<FPSDisplayTextScript>(stats, current, minimum, average);
    scene.Services().BindInstance(stats);
}

float DebugStatsScript::CalculateAverageFPS() const {
    // Before the first period has ended there is nothing to divide by, and the average is 0.
    return _averageFpsSumCount == 0 ? 0 : static_cast<float>(_averageFpsSum) / static_cast<float>(_averageFpsSumCount);
}

void DebugStatsScript::ShowFps(bool isShown) {
    _fpsTextsHolder.SetActive(isShown);
    _minimumFps = std::numeric_limits<int>::max();
}

void DebugStatsScript::Awake() {
    EventBus::Listen(ShowFpsMeterEvent, this, [this](const BusMessage& message) {
        // A message that carries no bool hides the meter.
        const bool* isShown = message.Get<bool>();
        ShowFps(isShown && *isShown);
    });
}

void DebugStatsScript::Start() {
    ShowFps(false);
}

void DebugStatsScript::Update() {
    // Frames up to this moment are not counted, so a slow launch affects neither the minimum nor
    // the average.
    if (Time::RealTime() <= TimeBeforeAnalysing) {
        return;
    }
    _currentTime += Time::UnscaledDeltaTime();
    ++_fpsAccumulator;
    if (_currentTime > _fpsNextPeriod) {
        // The count is divided by the nominal period: 30 frames in 0.5 s give 60. The exchange
        // also clears the counter for the next period.
        _currentFps = static_cast<int>(static_cast<float>(std::exchange(_fpsAccumulator, 0)) / FPSMeasurePeriod);
        _minimumFps = std::min(_minimumFps, _currentFps);
        _averageFpsSum += _currentFps;
        ++_averageFpsSumCount;
        // Moves on by a fixed step, not from the current time, so small overruns do not add up. A
        // period that ends at 0.52 is followed by one that ends just after 1.0.
        _fpsNextPeriod += FPSMeasurePeriod;
    }
}

void FPSDisplayTextScript::Start() {
    WriteAverage();
}

void FPSDisplayTextScript::Update() {
    _currentFpsText.SetText(fmt::format("Current FPS: {}", _debugStats.CurrentFps()));
    _minFpsText.SetText(fmt::format("Minimum FPS: {}", _debugStats.MinimumFPS()));
    if (Time::GameTime() - _lastAverageFpsUpdateTime > AverageFpsCalculationDelay) {
        WriteAverage();
    }
}

void FPSDisplayTextScript::WriteAverage() {
    _lastAverageFpsUpdateTime = Time::GameTime();
    // This rounds halves to the even number.
    _averageFpsText.SetText(fmt::format("Average FPS: {}", std::lrint(_debugStats.CalculateAverageFPS())));
}

} // namespace Brindle
