#pragma once

#include "Engine/Animation/Tweens.h"

namespace Brindle {
class CanvasGroup;
class Graphic;
class Image;
class UiRect;
} // namespace Brindle

/// Tweens of UI parts. The component is the target. To move, turn or scale UI, tween its object as any other.
namespace Brindle::Tweens {

Tween Fade(CanvasGroup& group, float toAlpha, float seconds);
Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float toAmount, float seconds);
Tween Resize(UiRect& box, Vec2 toSize, float seconds);

} // namespace Brindle::Tweens
