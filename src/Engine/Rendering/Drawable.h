#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Brindle {

class Camera;
class DrawList;

/// One bit for each layer that a scene object can be on.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// Something that cameras draw while it is enabled. There is no depth buffer: a camera draws by sorting layer, then by
/// sorting order, then from far to near, and last in the order of enabling.
class Drawable : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;

    /// The list's view is already the camera's. Must not change the scene.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;
    /// By default, whether the camera's mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes all drawables at and below its object sort as one thing, so that nothing comes between them. Their own
/// sorting counts only among themselves. Groups may be nested.
class SortingGroup : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brindle
