/*
 * Flattens the objects of one canvas into an array, then draws and hit-tests by walking it. Draw
 * and Pick both let CatchUp gather the array again if the hierarchy version has moved. Nodes lie
 * in preorder, a parent before its children, and SubtreeEnd lets a walk jump over a whole branch.
 * Array order is painting order, so Pick keeps the last match as the topmost.
 */
#include "Engine/Ui/CanvasTree.h"

#include "Engine/Input/PointerHandler.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/LineOfSight.h"
#include "Engine/Ui/Masks.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Brindle {
namespace {

template <class T>
bool Match(Component& component, T*& slot) {
    T* match = dynamic_cast<T*>(&component);
    slot = match ? match : slot;
    return match != nullptr;
}

// Scales about the box's centre in world space: with the centre at x = 10 and a scale of 0.9, a
// point at 20 goes to 19.
Mat4 WithFeedbackScale(const Mat4& view, const UiRect& box) {
    const Vec3 center = box.Object().TransformPoint({box.LocalBounds().Center(), 0});
    return glm::translate(glm::scale(glm::translate(view, center), Vec3(box.FeedbackScale)), -center);
}

} // namespace

void CanvasTree::Draw(SceneObject& root, DrawList& list, const Mat4& view) {
    CatchUp(root);
    // Groups above the root have no node in the array, so their alpha has to enter here.
    DrawNode(0, list, view, Color::White().WithAlpha(CanvasGroup::Combined(root.Parent()).Alpha));
}

SceneObject* CanvasTree::Pick(SceneObject& root, Vec2 screenPoint) {
    if (!CanvasGroup::Combined(root.Parent()).BlocksTouches) {
        return nullptr;
    }
    const Canvas* canvas = root.GetComponent<Canvas>();
    if (!canvas) {
        return nullptr;
    }
    CatchUp(root);
    // Every object of the tree belongs to this canvas, so one line of sight serves them all.
    const Ray lineOfSight = canvas->ScreenToRay(screenPoint);
    SceneObject* topmost = nullptr;
    for (size_t index = 0; index < _nodes.size();) {
        const Node& node = _nodes[index];
        // A node that refuses the point takes its whole branch with it, even children that reach
        // outside its box.
        if (!LetsIn(node, screenPoint) || (node.Clip && !LineOfSightMeets(lineOfSight, *node.Box))) {
            index = node.SubtreeEnd;
            continue;
        }
        if (node.Box && (node.HasHandler || node.Box->BlocksTouches) && LineOfSightMeets(lineOfSight, *node.Box)) {
            topmost = node.Object;
        }
        ++index;
    }
    return topmost;
}

// Clipping is left to the caller, which has the line of sight.
bool CanvasTree::LetsIn(const Node& node, Vec2 screenPoint) {
    return (!node.Group || node.Group->BlocksTouches) && (!node.Holes || node.Holes->Covers(screenPoint)) &&
           (!node.Box || !node.Box->TouchFilter || node.Box->TouchFilter(screenPoint));
}

void CanvasTree::CatchUp(SceneObject& root) {
    // The version is the only key to the cache, so a tree must be given the same root on every
    // call.
    if (std::exchange(_hierarchyVersion, SceneObject::HierarchyVersion()) != SceneObject::HierarchyVersion()) {
        _nodes.clear();
        _graphics.clear();
        Gather(root);
    }
}

void CanvasTree::Gather(SceneObject& object) {
    Node node{.Object = &object, .FirstGraphic = _graphics.size()};
    for (const auto& component : object.Components()) {
        // The order of these tests matters: the box is taken even from a disabled component, while
        // the other parts count only when active and enabled.
        if (Match(*component, node.Box) || !component->IsActiveAndEnabled() || Match(*component, node.Group) ||
            Match(*component, node.Clip) || Match(*component, node.Holes)) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            _graphics.push_back(graphic);
        } else if (dynamic_cast<PointerHandler*>(component.get())) {
            node.HasHandler = true;
        }
    }
    node.GraphicsEnd = _graphics.size();

    const size_t index = _nodes.size();
    _nodes.push_back(node);
    for (size_t childIndex = 0; childIndex < object.ChildCount(); ++childIndex) {
        SceneObject& child = object.Child(childIndex);
        if (child.IsActive() && !child.GetComponent<Canvas>()) {
            Gather(child);
        }
    }
    // Gathering the children may reallocate the array, so the node is finished through its index
    // and not through a reference.
    _nodes[index].SubtreeEnd = _nodes.size();
}

// The view and the tint are copies, so what a node does to them reaches its branch but not its
// siblings.
void CanvasTree::DrawNode(size_t index, DrawList& list, Mat4 view, Color tint) const {
    const Node& node = _nodes[index];
    if (node.Group) {
        tint.A *= Clamp01(node.Group->Alpha);
    }
    // An alpha of 0 drops the whole branch, whereas a graphic with an invisible tint drops out
    // alone.
    if (tint.A <= 0) {
        return;
    }
    if (node.Box) {
        tint = tint * node.Box->FeedbackTint;
        view = node.Box->FeedbackScale == 1 ? view : WithFeedbackScale(view, *node.Box);
    }

    const Mat4 transform = view * node.Object->WorldMatrix();
    if (node.Clip) {
        list.PushClip(transform, node.Box->LocalBounds());
    }
    if (node.Holes) {
        list.SetMask(node.Holes->ToAlphaMask());
    }
    for (size_t graphic = node.FirstGraphic; graphic < node.GraphicsEnd; ++graphic) {
        if (_graphics[graphic]->Tint().A > 0) {
            _graphics[graphic]->Draw(list, transform, tint);
        }
    }
    // Visits direct children only: with nodes 1 and 3 below 0, and 2 below 1, the walk steps from
    // 1 to its SubtreeEnd, which is 3.
    for (size_t child = index + 1; child < node.SubtreeEnd; child = _nodes[child].SubtreeEnd) {
        DrawNode(child, list, view, tint);
    }
    if (node.Holes) {
        list.ClearMask();
    }
    if (node.Clip) {
        list.PopClip();
    }
}

} // namespace Brindle
