/*
 * Reports which texts are visible and what can be pressed, with a point to tap for each target.
 * Colliders and canvas boxes are first gathered as candidates with their screen bounds; then hit
 * tests look for a point that reaches each one, which decides its state. A search by name filters
 * between these two steps, because the probing is the costly part. Results hold plain object
 * pointers, so use them only while those objects exist.
 */
#include "Engine/Ui/UiInspection.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Masks.h"

namespace Brindle {
namespace {

Rect OnScreen(const Rect& bounds) {
    return bounds.Intersection({{}, Global<Screen>().Size()});
}

// Goes from the box up to its root and cuts the bounds by each enabled clip mask, one on the box's
// own object included.
Rect UnclippedBounds(const UiRect& box) {
    Rect bounds = OnScreen(box.ScreenBounds());
    for (const SceneObject* object = &box.Object(); object; object = object->Parent()) {
        if (const auto* clip = object->GetComponent<ClipMask>(); clip && clip->IsEnabled()) {
            bounds = bounds.Intersection(clip->Box().ScreenBounds());
        }
    }
    return bounds;
}

/// Empty for a collider that reaches behind a perspective camera.
Rect ScreenBoundsOf(const Collider& collider, const Camera& camera) {
    std::optional<Rect> bounds;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index choose the signs: corner 5 is binary 101 and gives (1, -1,
        // 1).
        const Vec3 signs = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vec3 world = collider.Object().TransformPoint(collider.Center + collider.HalfSize() * signs);
        const Vec3 point = camera.WorldToScreenPoint(world);
        // A point behind a perspective camera projects mirrored, so a single such corner would
        // spoil the bounds.
        if (camera.Mode == Projection::Perspective && point.z <= 0) {
            return {};
        }
        const Rect dot = Rect::FromSize(point, {});
        bounds = bounds.value_or(dot).Union(dot);
    }
    return OnScreen(*bounds);
}

std::vector<UiRect*> ActiveBoxes() {
    std::vector<UiRect*> boxes;
    for (const Canvas* canvas : std::vector(Canvas::Enabled())) {
        for (UiRect* box : canvas->Object().GetComponentsInChildren<UiRect>()) {
            // The search below an outer canvas also finds the boxes of a canvas nested in it.
            // Keeping a box only under its own canvas lists it once.
            if (box->Object().IsActiveInHierarchy() && box->FindCanvas() == canvas) {
                boxes.push_back(box);
            }
        }
    }
    return boxes;
}

std::string FirstText(const SceneObject& object) {
    for (const Label* label : object.GetComponentsInChildren<Label>()) {
        if (label->IsActiveAndEnabled() && !label->Text().empty()) {
            return label->Layout().ShownText();
        }
    }
    return {};
}

/// Tries a grid of points, from the middle outward.
std::optional<Vec2> FindReachablePoint(const SceneObject& target, const Rect& bounds) {
    constexpr int Rings = 4;
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring visit each column, the rows between only the two
            // ends, so ring 2 adds 16 points. Ring 0 must take the first case, since a step of 2 *
            // 0 would never end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                // The divisor is 9, so the outermost points lie 4/9 of the size from the centre
                // and stay off the edges.
                const Vec2 point = bounds.Center() + bounds.Size() * Vec2(column, row) / (2.0f * Rings + 1);
                if (PressTargetOf(HitTest(point).Object) == &target) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

/// What takes presses, before the dear search for a point that reaches it.
struct Candidate {
    SceneObject* Target;
    Rect Bounds;
};

// Colliders come first, and only if there is a main camera. Targets are not merged: two visible
// colliders with the same press target give two candidates.
std::vector<Candidate> Candidates() {
    std::vector<Candidate> candidates;
    if (const Camera* camera = Camera::Main()) {
        for (const Collider* collider : EnabledColliders()) {
            SceneObject* target = PressTargetOf(&collider->Object());
            if (const Rect bounds = ScreenBoundsOf(*collider, *camera); target && !bounds.IsEmpty()) {
                candidates.push_back({target, bounds});
            }
        }
    }
    for (const UiRect* box : ActiveBoxes()) {
        SceneObject& object = box->Object();
        // A child whose presses go to a parent is skipped, or the parent would be listed again
        // with the child's bounds.
        if (PressTargetOf(&object) != &object || !CanvasGroup::Combined(&object).BlocksTouches) {
            continue;
        }
        if (const Rect bounds = UnclippedBounds(*box); !bounds.IsEmpty()) {
            candidates.push_back({&object, bounds});
        }
    }
    return candidates;
}

Tappable Describe(const Candidate& candidate, std::string text) {
    SceneObject& target = *candidate.Target;
    Tappable tappable{.Object = &target,
                      .Name = target.Name(),
                      .Path = target.Path(),
                      .Text = std::move(text),
                      .ScreenBounds = candidate.Bounds};
    const std::optional<Vec2> point = FindReachablePoint(target, candidate.Bounds);
    // Being covered is checked first, so a disabled target that no probe reaches is reported as
    // covered.
    if (!point) {
        tappable.State = TapState::Covered;
    } else if (!TakesPresses(target)) {
        tappable.State = TapState::Disabled;
    } else {
        tappable.State = Tweens::IsSettling(target) ? TapState::Settling : TapState::Reachable;
    }
    tappable.Point = point.value_or(candidate.Bounds.Center());
    return tappable;
}

} // namespace

std::vector<VisibleText> ListVisibleTexts() {
    constexpr float FaintestAlpha = 0.02f;
    std::vector<VisibleText> texts;
    for (const UiRect* box : ActiveBoxes()) {
        const auto* label = box->Object().GetComponent<Label>();
        // The label's own alpha and that of its groups multiply: 0.5 in groups that combine to
        // 0.03 makes 0.015, which is left out.
        if (!label || !label->IsEnabled() || label->Text().empty() ||
            label->Tint().A * CanvasGroup::Combined(&box->Object()).Alpha < FaintestAlpha) {
            continue;
        }
        if (const Rect bounds = UnclippedBounds(*box); !bounds.IsEmpty()) {
            texts.push_back({box->Object().Name(), label->Layout().ShownText(), bounds});
        }
    }
    return texts;
}

std::vector<Tappable> ListTappables() {
    std::vector<Tappable> tappables;
    for (const Candidate& candidate : Candidates()) {
        tappables.push_back(Describe(candidate, FirstText(*candidate.Target)));
    }
    return tappables;
}

std::optional<Tappable> FindTappable(std::string_view name) {
    // Only the objects of that name are searched for a point that reaches them, since a covered one takes the longest.
    const std::string pathEnd = "/" + std::string(name);
    std::optional<Tappable> best;
    for (const Candidate& candidate : Candidates()) {
        std::string text = FirstText(*candidate.Target);
        // The slash on both sides restricts the match to whole names: "Close" finds "Dialog/Close"
        // but not "Dialog/AutoClose", and still finds a root object called "Close".
        if (text != name && !("/" + candidate.Target->Path()).ends_with(pathEnd)) {
            continue;
        }
        Tappable tappable = Describe(candidate, std::move(text));
        // The order of `TapState` is the ranking, from `Reachable` down to `Disabled`, so
        // reordering it changes the choice here. On a tie the earlier candidate stays.
        if (!best || tappable.State < best->State) {
            best = std::move(tappable);
        }
        // Nothing ranks higher, so the remaining candidates are spared their hit tests.
        if (best->State == TapState::Reachable) {
            break;
        }
    }
    return best;
}

} // namespace Brindle
