#pragma once

#include "Engine/Input/Input.h"
#include "Support/EngineTest.h"

namespace Brindle {

/// An engine that is played through real input. Points are screen pixels; each action runs at least one frame.
class TouchTest : public EngineTest {
public:
    void Press(Vec2 point);
    void MoveTo(Vec2 point, int frames = 1);
    void Release();
    void Tap(Vec2 point);
    /// By name, end of path or text. Fails the test if it is not on the screen; a covered one is tapped in vain.
    void Tap(std::string_view tappable);
    void Drag(Vec2 from, Vec2 to, int frames = 6);
    void PressKey(Key key);
    void Type(std::string_view text);

    static bool IsShown(std::string_view text);
};

} // namespace Brindle
