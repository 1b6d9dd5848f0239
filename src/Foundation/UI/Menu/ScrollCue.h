#pragma once

#include "Engine/Scene/Component.h"

namespace Brindle {

class Button;
class ScrollView;

/// A round arrow that bobs at the foot of a scroll view while more lies below, so that a child who sees only part of a
/// grid knows that it goes on. A tap on it scrolls most of a screen further.
class ScrollCueScript final : public Component {
public:
    ScrollCueScript(ScrollView& view, Button& button);

private:
    void Awake() override;
    void LateUpdate() override;
    bool HasMoreBelow() const;

    ScrollView& _view;
    Button& _button;
    float _restingY = 0;
    float _time = 0;
};

/// The cue over the view, as a sibling of it under `parent`, so that it does not scroll away.
ScrollCueScript& AddScrollCue(SceneObject& parent, ScrollView& view);

} // namespace Brindle
