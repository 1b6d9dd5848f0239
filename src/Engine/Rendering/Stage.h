#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace Brindle {

class Camera;
class Drawable;
class DrawList;
class SceneObject;
class SortingGroup;

/// The enabled cameras, drawables and sorting groups of all scenes, which enter and leave by themselves. It puts what
/// a camera sees into painting order.
class Stage {
public:
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Add(Drawable& drawable) { _drawables.push_back(&drawable); }
    void Add(SortingGroup& group);
    void Remove(Camera& camera);
    void Remove(Drawable& drawable);
    void Remove(SortingGroup& group);

    std::span<Camera* const> CamerasByDepth();
    void Draw(const Camera& camera, DrawList& list);
    /// What the camera would draw, first to last.
    std::vector<const Drawable*> PaintingOrder(const Camera& camera);

private:
    /// A drawable or a group, with its place among the other members of its own group.
    struct Item {
        uint32_t Group = 0;
        int Layer = 0;
        int Order = 0;
        float Nearness = 0;
        uint32_t Sequence = 0;
        /// Null for a group, whose members have its `Sequence` as their `Group`.
        Drawable* Content = nullptr;
    };

    struct GroupEntry {
        SortingGroup* Group = nullptr;
        uint32_t Sequence = 0;
    };

    /// Gathers and sorts what the camera sees.
    void Gather(const Camera& camera);
    uint32_t GroupAround(const SceneObject* object) const;
    template <typename Visit>
    void ForEachInGroup(uint32_t group, const Visit& visit) const;

    std::vector<Camera*> _cameras;
    std::vector<Drawable*> _drawables;
    std::unordered_map<const SceneObject*, GroupEntry> _groups;
    uint32_t _lastGroupSequence = 0;
    std::vector<Item> _items;
};

} // namespace Brindle
