#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {
class Image;
}

namespace Brindle::Photo {

class ARObjectScript;
class ARRaycasterScript;

/// The viewfinder turns green while the centre ray meets any object, and white again when it meets none.
class ARViewportFrameScript final : public Component {
public:
    static constexpr float ColorChangeDuration = 1;

    explicit ARViewportFrameScript(Image& frame) : _frame(&frame) {}

    void Construct(ARRaycasterScript& raycaster) { _raycaster = &raycaster; }

    void SetTarget(SceneObject* target) { _target = target; }
    void Reset();

private:
    void OnEnable() override;
    void AnimateTo(bool isOnObject);

    Image* _frame;
    ARRaycasterScript* _raycaster = nullptr;
    SceneObject* _target = nullptr;
};

} // namespace Brindle::Photo
