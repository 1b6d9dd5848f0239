#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Place.h"

namespace Brindle {

class BlinkingScript;

enum class PipMood { Idle, Talking, Happy, Sad };

/// Pip, the friendly alien who guides the child. It goes on an object with an image or a sprite renderer.
class PipScript final : public Component {
public:
    void SetMood(PipMood mood);

private:
    void OnAttach() override;
    void Update() override;

    BlinkingScript* _face = nullptr;
    PipMood _mood = PipMood::Idle;
    float _talkingTime = 0;
    bool _isMouthOpen = false;
};

/// Pip on a canvas. The picture is square.
PipScript& AddPip(SceneObject& parent, const Place& place, PipMood mood = PipMood::Idle);

} // namespace Brindle
