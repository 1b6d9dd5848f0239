/*
 * Builds the sky from back to front, as what is added later is drawn on top, and sets the moon and
 * the planet floating at different speeds so that they drift out of step.
 */
#include "Foundation/UI/NightSky.h"

#include "Engine/Animation/Tweens.h"

namespace Brindle {

UiRect& AddNightSky(Ui::ParentRef parent) {
    UiRect& sky = Ui::AddBox(parent, "NightSky");
    sky.BlocksTouches = true;
    Ui::AddBackground(sky, "ui/sky/night");
    Ui::AddBackground(sky, "ui/sky/stars");
    StartFloating(Ui::AddImage(sky, "Moon", Place::TopRight({40, 36}, {240, 240}), "ui/sky/moon").Object(), 18, 3.1f);
    StartFloating(Ui::AddImage(sky, "Planet", Place::BottomLeft({20, 230}, {360, 250}), "ui/sky/planet").Object(), 26,
                  3.7f);
    Ui::AddImage(sky, "Clouds", Place::Bottom({0, -150}, {3840, 600}), "ui/sky/clouds");
    return sky;
}

void StartFloating(SceneObject& object, float height, float seconds) {
    // The height is relative to where the object is now, and one way takes the given time: the
    // moon rises 18 in 3.1 seconds and is back after 6.2.
    Tweens::LocalMoveY(object, height, seconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace Brindle
