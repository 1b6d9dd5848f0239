#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Ui/CanvasTree.h"
#include "Engine/Ui/UiRect.h"

#include <vector>

namespace Brindle {

enum class CanvasMode {
    /// Fills the screen, above all that cameras draw.
    Overlay,
    /// Fills the screen, but is sorted among the main camera's sprites: for backdrops, or UI under a world object.
    Camera,
    /// A part of the world that moves with its object, such as a bubble over a character.
    World,
};

/// The root of a tree of `UiRect`s, which it draws and hit-tests. Canvases draw by `SortingOrder`, the highest on top.
///
/// A canvas that fills the screen is at least 2732 x 1536 canvas pixels and expands along one axis. In world space it
/// is centred on the origin at 153.6 pixels a unit, just where a default camera looks. A canvas below another one
/// keeps its place and takes that one's mode; it only lifts its subtree to an order of its own.
class Canvas final : public Drawable {
public:
    explicit Canvas(int sortingOrder = 0, CanvasMode mode = CanvasMode::Overlay);

    UiRect& Box() const { return *_box; }
    CanvasMode Mode() const { return Outermost()._mode; }

    Vec2 WorldToScreen(Vec3 worldPoint) const;
    Ray ScreenToRay(Vec2 screenPoint) const;

    /// The topmost object of this canvas that stops a touch at the point, or null.
    SceneObject* Pick(Vec2 screenPoint);
    /// The enabled canvases from the bottom to the top; of two with one order, the later enabled is on top.
    static const std::vector<Canvas*>& Enabled();

    void Draw(DrawList& list, const Camera& camera) override;
    bool IsSeenBy(const Camera& camera) const override;
    void DrawInPixels(DrawList& list);

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Outermost() const;
    Mat4 WorldToPixels() const;
    void FitToScreen();

    CanvasMode _mode;
    UiRect* _box = nullptr;
    CanvasTree _tree;
};

/// Fades and switches everything on and below its object at once. Nested groups multiply.
class CanvasGroup final : public UiComponent {
public:
    float Alpha = 1;
    /// While false, controls below still stop touches but do nothing.
    bool IsInteractable = true;
    /// While false, touches pass through everything below.
    bool BlocksTouches = true;

    struct Effect {
        float Alpha = 1;
        bool IsInteractable = true;
        bool BlocksTouches = true;
    };
    /// What the enabled groups on an object and above it come to.
    static Effect Combined(const SceneObject* object);
};

/// Keeps its rectangle on the screen's safe area. Its parent must fill the screen.
class SafeArea final : public UiComponent {
protected:
    void OnAttach() override;

private:
    void Apply();
};

} // namespace Brindle
