#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Masks.h"

namespace Brindle {

// The engine's own components do these three jobs.
using SafeAreaScript = SafeArea;
using ContentSizeFitterWithMaxScript = ContentSizeFitter;
using SoftMaskWithWorldSpaceMultiScript = HoleMask;

enum class RuntimePlatform { Desktop, Android, IPhone };

/// Keeps its object active on one platform only.
///
/// No scene carries it: the app runs on the desktop alone, so no screen of ours has a part meant for another one.
class ShowOnPlatformScript final : public Component {
public:
    static constexpr RuntimePlatform RunningPlatform = RuntimePlatform::Desktop;

    explicit ShowOnPlatformScript(RuntimePlatform platform) : _platform(platform) {}

private:
    void Awake() override { Object().SetActive(_platform == RunningPlatform); }

    RuntimePlatform _platform;
};

} // namespace Brindle
