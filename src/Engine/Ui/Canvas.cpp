/*
 * Ties trees of rectangles to the screen or to the world. Enabled canvases stand in one shared
 * registry, sorted whenever it is read, and overlays are drawn from it on the renderer's overlay
 * event, while the other modes are drawn for a camera through Draw. A nested canvas takes mode and
 * transform from its outermost one, but draws and picks from a tree of its own.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Brindle {
namespace {

class CanvasRegistry : public Owner {
public:
    CanvasRegistry() { Global<Renderer>().OnDrawOverlay.Add(this, &CanvasRegistry::DrawOverlays); }

    /// Sorts by insertion, which is stable, allocates nothing and has next to nothing to do on most calls.
    const std::vector<Canvas*>& Sorted() {
        const auto order = [](const Canvas* canvas) { return std::pair(canvas->SortingLayer, canvas->SortingOrder); };
        for (auto next = Canvases.begin(); next != Canvases.end(); ++next) {
            // Everything before next is in order already. upper_bound puts a canvas behind its
            // equals, which keeps the later enabled one on top, and the rotation moves nothing if
            // the canvas is in place.
            std::rotate(std::ranges::upper_bound(Canvases.begin(), next, order(*next), {}, order), next, next + 1);
        }
        return Canvases;
    }

    std::vector<Canvas*> Canvases;

private:
    void DrawOverlays(DrawList& list) {
        for (Canvas* canvas : Sorted()) {
            if (canvas->Mode() == CanvasMode::Overlay) {
                canvas->DrawInPixels(list);
            }
        }
    }
};

} // namespace

Canvas::Canvas(int sortingOrder, CanvasMode mode) : _mode(mode) {
    SortingOrder = sortingOrder;
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    if (Mode() != CanvasMode::World) {
        return WorldToPixels() * Vec4(worldPoint, 1);
    }
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint(worldPoint)) : Vec2();
}

Ray Canvas::ScreenToRay(Vec2 screenPoint) const {
    const Camera* camera = Camera::Main();
    if (Mode() == CanvasMode::World && camera && camera->Mode == Projection::Perspective) {
        return camera->ScreenPointToRay(screenPoint);
    }
    const Screen& screen = Global<Screen>();
    const SceneObject& root = Outermost().Object();
    // Inverts WorldToPixels: at a canvas scale of 0.5, a point 100 pixels right of the screen's
    // centre lies 200 canvas pixels right of the root's origin.
    const Vec2 onCanvas = (screenPoint - screen.Size() * 0.5f) / screen.CanvasScale();
    const Ray ray = Mode() == CanvasMode::World && camera ? camera->ScreenPointToRay(screenPoint)
                                                          : Ray{root.TransformPoint({onCanvas, 0}), root.Forward()};
    // A flat view shows every z, so its line of sight starts well before anything on the canvas.
    constexpr float Lead = 1000;
    return {ray.At(-Lead), ray.Direction};
}

SceneObject* Canvas::Pick(Vec2 screenPoint) {
    return _tree.Pick(Object(), screenPoint);
}

const std::vector<Canvas*>& Canvas::Enabled() {
    // This is the registry's own vector, so no canvas may be enabled or disabled while a caller
    // walks it.
    return Global<CanvasRegistry>().Sorted();
}

void Canvas::Draw(DrawList& list, const Camera& camera) {
    if (Mode() == CanvasMode::World) {
        _tree.Draw(Object(), list, Mat4(1));
        return;
    }
    // The pixel view replaces the camera's, which must be back in place for whatever the list
    // draws after this canvas.
    list.SetPixelView();
    DrawInPixels(list);
    list.SetView(camera.WorldToClip(list.TargetSize().x / list.TargetSize().y));
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    const CanvasMode mode = Mode();
    // An overlay is seen by no camera, since the registry draws it. A Camera canvas answers to the
    // main camera alone, or it would appear in the picture of each one.
    return mode == CanvasMode::World ? Drawable::IsSeenBy(camera)
                                     : mode == CanvasMode::Camera && &camera == Camera::Main();
}

void Canvas::DrawInPixels(DrawList& list) {
    _tree.Draw(Object(), list, WorldToPixels());
}

void Canvas::OnAttach() {
    _box = &UiRect::Of(Object());
    Global<Screen>().OnResized.Add(this, &Canvas::FitToScreen);
    FitToScreen();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Global<CanvasRegistry>().Canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Global<CanvasRegistry>().Canvases, this);
    Drawable::OnDisable();
}

const Canvas& Canvas::Outermost() const {
    const SceneObject* parent = Object().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

// The root's own transform is undone, so a canvas stays on the screen wherever its parent goes.
Mat4 Canvas::WorldToPixels() const {
    // The product works from right to left: from the world into the root's own space, then to
    // pixels with z flattened to 0, then shifted so that the root's origin lands on the screen's
    // centre.
    const Screen& screen = Global<Screen>();
    const Mat4 centered = glm::translate(Mat4(1), Vec3(screen.Size() * 0.5f, 0));
    return glm::scale(centered, Vec3(Vec2(screen.CanvasScale()), 0)) * glm::inverse(Outermost().Object().WorldMatrix());
}

void Canvas::FitToScreen() {
    // The canvas's own _mode is enough here, since the second test lets only an outermost canvas
    // through.
    if (_mode == CanvasMode::World || &Outermost() != this) {
        return;
    }
    const Screen& screen = Global<Screen>();
    Object().SetLocalScale(1 / Screen::PixelsPerUnit);
    _box->SetPlace(Place::Center(screen.Size() / screen.CanvasScale()));
}

CanvasGroup::Effect CanvasGroup::Combined(const SceneObject* object) {
    Effect effect;
    // A null object, as above a root without a parent, gives the neutral effect. Two groups at 0.5
    // come to 0.25, and a single false switch on the way up decides for the object.
    for (; object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            effect.Alpha *= Clamp01(group->Alpha);
            effect.IsInteractable &= group->IsInteractable;
            effect.BlocksTouches &= group->BlocksTouches;
        }
    }
    return effect;
}

void SafeArea::OnAttach() {
    UiComponent::OnAttach();
    Global<Screen>().OnResized.Add(this, &SafeArea::Apply);
    Apply();
}

void SafeArea::Apply() {
    const Screen& screen = Global<Screen>();
    const Rect area = screen.SafeArea();
    // The anchors are shares of the parent: on a screen 2000 wide, an area from 100 to 1900 gives
    // 0.05 and 0.95.
    Box().SetPlace(Place::Between(area.Min / screen.Size(), area.Max / screen.Size()));
}

} // namespace Brindle
