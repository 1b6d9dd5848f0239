#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Brindle {

class CanvasGroup;
class ClipMask;
class DrawList;
class Graphic;
class HoleMask;
class SceneObject;
class UiRect;

/// The active objects of one canvas in painting order, with their enabled parts looked up. It is gathered again only
/// when a tree has changed.
class CanvasTree {
public:
    /// `view` is applied to every object's world matrix.
    void Draw(SceneObject& root, DrawList& list, const Mat4& view);
    SceneObject* Pick(SceneObject& root, Vec2 screenPoint);

private:
    struct Node {
        SceneObject* Object = nullptr;
        UiRect* Box = nullptr;
        CanvasGroup* Group = nullptr;
        ClipMask* Clip = nullptr;
        HoleMask* Holes = nullptr;
        bool HasHandler = false;
        size_t FirstGraphic = 0;
        size_t GraphicsEnd = 0;
        /// The index after the last node below this one.
        size_t SubtreeEnd = 0;
    };

    void CatchUp(SceneObject& root);
    void Gather(SceneObject& object);
    void DrawNode(size_t index, DrawList& list, Mat4 view, Color tint) const;
    static bool LetsIn(const Node& node, Vec2 screenPoint);

    std::vector<Node> _nodes;
    std::vector<Graphic*> _graphics;
    uint64_t _hierarchyVersion = 0;
};

} // namespace Brindle
