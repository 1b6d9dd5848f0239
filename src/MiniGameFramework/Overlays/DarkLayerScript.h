#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class Image;

/// Dims the screen with the image of its own object, which is active only while it shows.
class DarkLayerScript final : public Component {
public:
    float FadeInTime = 1;
    float FadeOutTime = 1;
    /// The alpha that a fade-in reaches.
    float FadeInValue = 0.8f;

    /// Each ends after its time, even if the other has taken over.
    Task<> FadeIn();
    Task<> FadeOut();

    Image& DarkImage() const;
};

/// A canvas that hosts a dark layer.
///
/// No scene carries it: the drink bar's popups, the only screens that fade a dark layer, drive theirs directly and
/// wait for its fades, which this host does not give back; the other screens dim with a fixed dimmer.
class CommonUICanvasScript final : public Component {
public:
    explicit CommonUICanvasScript(DarkLayerScript& darkLayer) : _darkLayer(darkLayer) {}

    void ShowDarkImage() { _darkLayer.FadeIn(); }
    void HideDarkImage() { _darkLayer.FadeOut(); }

private:
    DarkLayerScript& _darkLayer;
};

/// Fills a parent on a canvas. It starts hidden, and stops touches while it shows.
DarkLayerScript& AddDarkLayer(SceneObject& parent);

} // namespace Brindle
