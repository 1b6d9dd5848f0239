#pragma once

#include "Engine/Scene/Component.h"

#include <limits>

namespace Brindle {

class Label;

/// Measures the frame rate in periods of half a second, whether or not its meter shows.
class DebugStatsScript final : public Component {
public:
    /// Carries a `bool`: whether the meter shows.
    static constexpr char ShowFpsMeterEvent[] = "ShowFpsMeter";
    static constexpr float FPSMeasurePeriod = 0.5f;

    explicit DebugStatsScript(SceneObject& fpsTextsHolder) : _fpsTextsHolder(fpsTextsHolder) {}

    /// In real seconds since the app started.
    float TimeBeforeAnalysing = 2;

    int CurrentFps() const { return _currentFps; }
    int MinimumFPS() const { return _minimumFps; }
    float CalculateAverageFPS() const;

    /// Also forgets the minimum.
    void ShowFps(bool isShown);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    SceneObject& _fpsTextsHolder;
    double _currentTime = 0;
    double _fpsNextPeriod = FPSMeasurePeriod;
    int _fpsAccumulator = 0;
    int _currentFps = 0;
    int _minimumFps = std::numeric_limits<int>::max();
    int _averageFpsSum = 0;
    int _averageFpsSumCount = 0;
};

/// Writes the measured frame rates into three labels.
class FPSDisplayTextScript final : public Component {
public:
    FPSDisplayTextScript(DebugStatsScript& debugStats, Label& current, Label& minimum, Label& average)
        : _debugStats(debugStats), _currentFpsText(current), _minFpsText(minimum), _averageFpsText(average) {}

    float AverageFpsCalculationDelay = 1;

private:
    void Start() override;
    void Update() override;
    void WriteAverage();

    DebugStatsScript& _debugStats;
    Label& _currentFpsText;
    Label& _minFpsText;
    Label& _averageFpsText;
    double _lastAverageFpsUpdateTime = 0;
};

/// Adds the hidden meter to a scene, above everything else, and binds its DebugStatsScript.
void InstallDebugStats(Scene& scene);

} // namespace Brindle
