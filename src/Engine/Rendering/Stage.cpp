/*
 * Sorts the drawables a camera sees into painting order, with each sorting group kept together.
 * Gather writes groups and visible drawables into one flat list, sorted first by the group they
 * belong to, and ForEachInGroup walks it as a tree from NoGroup down. Draw and PaintingOrder share
 * that list and refill it on each call, so neither may be called while the other is walking it.
 */
#include "Engine/Rendering/Stage.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Brindle {
namespace {

// Sequences are counted up before use and so start at 1, which leaves 0 for the top level.
constexpr uint32_t NoGroup = 0;

} // namespace

void Stage::Add(SortingGroup& group) {
    _groups[&group.Object()] = {&group, ++_lastGroupSequence};
}

void Stage::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}

void Stage::Remove(Drawable& drawable) {
    std::erase(_drawables, &drawable);
}

void Stage::Remove(SortingGroup& group) {
    _groups.erase(&group.Object());
}

std::span<Camera* const> Stage::CamerasByDepth() {
    // An insertion sort is stable without allocating.
    for (auto next = _cameras.begin(); next != _cameras.end(); ++next) {
        // Moves the camera behind those of equal or lower depth in the sorted part: depths 0, 1, 0
        // become 0, 0, 1, with the equal ones in their former order.
        std::rotate(std::ranges::upper_bound(_cameras.begin(), next, (*next)->Depth, {}, &Camera::Depth), next,
                    next + 1);
    }
    return _cameras;
}

template <typename Visit>
void Stage::ForEachInGroup(uint32_t group, const Visit& visit) const {
    // The binary search relies on Gather having sorted by Group first.
    for (const Item& item : std::ranges::equal_range(_items, group, {}, &Item::Group)) {
        if (item.Content != nullptr) {
            visit(*item.Content);
        } else {
            // A group without visible members has an empty range here and draws nothing.
            ForEachInGroup(item.Sequence, visit);
        }
    }
}

void Stage::Draw(const Camera& camera, DrawList& list) {
    Gather(camera);
    const Mat4 view = camera.WorldToClip(list.TargetSize().x / list.TargetSize().y);
    ForEachInGroup(NoGroup, [&](Drawable& drawable) {
        // Set anew for each drawable, since one before it may have changed the view, as a covering
        // sprite does.
        list.SetView(view);
        drawable.Draw(list, camera);
    });
}

void Stage::Gather(const Camera& camera) {
    const Vec3 away = camera.SortAxis.value_or(camera.Object().Forward());
    const auto nearness = [&](const SceneObject& object) {
        const float distance = glm::dot(object.Position(), away);
        // Far things come first: distances 10 and 2 become -10 and -2. A NaN would break the
        // ordering that the sort requires, so it counts as 0.
        return std::isnan(distance) ? 0 : -distance;
    };

    _items.clear();
    for (const auto& [object, entry] : _groups) {
        // The search starts at the parent, or the group would find itself and become its own
        // member.
        _items.push_back({GroupAround(object->Parent()), entry.Group->SortingLayer, entry.Group->SortingOrder,
                          nearness(*object), entry.Sequence});
    }
    // Drawables number on from the last group, so no two items tie, and equal drawables keep the
    // order in which they were added.
    uint32_t sequence = _lastGroupSequence;
    for (Drawable* drawable : _drawables) {
        if (drawable->IsSeenBy(camera)) {
            const SceneObject& object = drawable->Object();
            _items.push_back({GroupAround(&object), drawable->SortingLayer, drawable->SortingOrder, nearness(object),
                              ++sequence, drawable});
        }
    }
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tie(item.Group, item.Layer, item.Order, item.Nearness, item.Sequence);
    });
}

std::vector<const Drawable*> Stage::PaintingOrder(const Camera& camera) {
    Gather(camera);
    std::vector<const Drawable*> order;
    ForEachInGroup(NoGroup, [&](const Drawable& drawable) { order.push_back(&drawable); });
    return order;
}

// Finds the nearest group, starting with the object itself, so a drawable on a group's own object
// is a member of it. Without groups the walk ends at once.
uint32_t Stage::GroupAround(const SceneObject* object) const {
    for (; object != nullptr && !_groups.empty(); object = object->Parent()) {
        if (const auto found = _groups.find(object); found != _groups.end()) {
            return found->second.Sequence;
        }
    }
    return NoGroup;
}

} // namespace Brindle
