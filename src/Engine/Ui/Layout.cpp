/*
 * Keeps rectangles sized and placed to suit their content. Enabled drivers enter a global
 * registry, and in the layout phase of a frame Settle calls CatchUp on them until a pass changes
 * nothing or the pass limit is reached. CatchUp hashes what CollectInputs gathers and calls Apply
 * only when the hash differs, so whatever Apply depends on must be reflected in the inputs, or a
 * change goes unnoticed.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Label.h"

namespace Brindle {
namespace {

/// One layout's result may be another's input, so they take turns until none has anything left to do.
void Settle(const std::vector<LayoutDriver*>& drivers) {
    constexpr int MaximumPasses = 12;
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < MaximumPasses; ++pass) {
        hasChanged = false;
        // By index, since a resize listener may enable or disable drivers.
        for (size_t index = 0; index < drivers.size(); ++index) {
            // With |= the right side runs whatever hasChanged holds, so an early change does not
            // cost later drivers their turn in the pass.
            hasChanged |= drivers[index]->IsAlive() && drivers[index]->IsEnabled() && drivers[index]->CatchUp();
        }
    }
}

struct LayoutRegistry : Owner {
    LayoutRegistry() {
        OnFrame(FramePhase::Layout).Add(this, [this] { Settle(Enabled); });
    }

    std::vector<LayoutDriver*> Enabled;
};

Vec2 ShareOf(Alignment horizontal, Alignment vertical) {
    return Vec2(static_cast<int>(horizontal), static_cast<int>(vertical)) * 0.5f;
}

} // namespace

void LayoutInputs::AddBytes(const void* bytes, size_t count) {
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), count)) {
        _hash = (_hash ^ byte) * 1099511628211u;
    }
}

bool LayoutDriver::CatchUp() {
    const uint64_t hash = HashInputs();
    // The stored hash is from before Apply. When Apply alters its own inputs, as a stack does by
    // stretching its children, the next pass runs it again, and the one after that can find the
    // hash steady.
    if (std::exchange(_appliedHash, hash) == hash) {
        return false;
    }
    Apply();
    return true;
}

uint64_t LayoutDriver::HashInputs() {
    LayoutInputs inputs;
    inputs.Add(Box().Size());
    CollectInputs(inputs);
    return inputs.Hash();
}

void LayoutDriver::OnEnable() {
    Global<LayoutRegistry>().Enabled.push_back(this);
}

void LayoutDriver::OnDisable() {
    std::erase(Global<LayoutRegistry>().Enabled, this);
}

void RebuildLayout(SceneObject& root) {
    Settle(root.GetComponentsInChildren<LayoutDriver>());
}

void LayoutGroup::CollectInputs(LayoutInputs& inputs) {
    inputs.Add(Padding, Horizontal, Vertical, _childrenRevision);
    for (const UiRect* item : Items()) {
        inputs.Add(item->Size(), item->Pivot());
    }
}

const std::vector<UiRect*>& LayoutGroup::Items() {
    _items.clear();
    for (size_t index = 0; index < Object().ChildCount(); ++index) {
        const SceneObject& child = Object().Child(index);
        if (auto* box = child.GetComponent<UiRect>(); box && child.IsActive() && !box->IgnoresLayout) {
            _items.push_back(box);
        }
    }
    return _items;
}

Vec2 LayoutGroup::InnerSize() const {
    return Box().Size() - Padding.Total();
}

Vec2 LayoutGroup::AlignedStart(Vec2 size) const {
    // With 100 of room, a block of 60 starts at 0, 20 or 40 by its alignment; a centred one of 140
    // starts at -20 and sticks out evenly on both sides.
    return (InnerSize() - size) * ShareOf(Horizontal, Vertical);
}

void LayoutGroup::PlaceItem(UiRect& item, Vec2 start, Vec2 size) const {
    item.SetPlace(Place::TopLeft(start + Vec2(Padding.Left, Padding.Top), size).WithPivot(item.Pivot()));
}

Vec2 StackLayout::PreferredSize() {
    // The axis value doubles as a vector index, 0 for x and 1 for y, so 1 - along is the other
    // axis.
    const int along = static_cast<int>(Direction);
    Vec2 size;
    const std::vector<UiRect*>& items = Items();
    for (const UiRect* item : items) {
        size[along] += item->Size()[along] + (item == items.front() ? 0 : Spacing);
        size[1 - along] = std::max(size[1 - along], item->Size()[1 - along]);
    }
    return size + Padding.Total();
}

void StackLayout::CollectInputs(LayoutInputs& inputs) {
    LayoutGroup::CollectInputs(inputs);
    inputs.Add(Direction, Spacing, StretchesAcross);
}

void StackLayout::Apply() {
    const int along = static_cast<int>(Direction);
    float cursor = AlignedStart(PreferredSize() - Padding.Total())[along];
    // Loops over a copy, since placing an item may run listeners, and another call of Items would
    // clear the shared list under the loop.
    for (UiRect* item : std::vector(Items())) {
        Vec2 size = item->Size();
        if (StretchesAcross) {
            size[1 - along] = InnerSize()[1 - along];
        }
        Vec2 start = AlignedStart(size);
        start[along] = cursor;
        PlaceItem(*item, start, size);
        cursor += size[along] + Spacing;
    }
}

GridLayout::GridLayout(Vec2 cellSize, Vec2 spacing, int columnCount)
    : CellSize(cellSize), Spacing(spacing), ColumnCount(columnCount) {}

int GridLayout::Columns() const {
    const float pitch = std::max(CellSize.x + Spacing.x, 1.0f);
    // A row has one gap fewer than columns, so one spacing is added to the width: 320 of room with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 keeps rounding error from losing a
    // column.
    return ColumnCount > 0 ? ColumnCount : std::max(1, static_cast<int>((InnerSize().x + Spacing.x + 0.01f) / pitch));
}

Vec2 GridLayout::PreferredSize() {
    const int count = static_cast<int>(Items().size());
    const int columns = Columns();
    // Rows round up: 7 items in 3 columns take 3 rows, while 2 items are only 2 columns wide.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    return (count > 0 ? cells * (CellSize + Spacing) - Spacing : Vec2()) + Padding.Total();
}

void GridLayout::CollectInputs(LayoutInputs& inputs) {
    LayoutGroup::CollectInputs(inputs);
    inputs.Add(CellSize, Spacing, ColumnCount);
}

void GridLayout::Apply() {
    const Vec2 origin = AlignedStart(PreferredSize() - Padding.Total());
    const int columns = Columns();
    int index = 0;
    for (UiRect* item : std::vector(Items())) {
        const Vec2 cell = IVec2(index % columns, index / columns);
        PlaceItem(*item, origin + cell * (CellSize + Spacing), CellSize);
        ++index;
    }
}

void ContentSizeFitter::CollectInputs(LayoutInputs& inputs) {
    inputs.Add(Axes, MinimumSize, MaximumSize);
    // Measuring text is too dear to do every frame.
    if (const auto* label = Object().GetComponent<Label>()) {
        // The revision stands in for the measured size. The width, which affects wrapping, is
        // already hashed with the box size.
        inputs.Add(label->Revision());
    } else {
        inputs.Add(ContentSize());
    }
}

Vec2 ContentSizeFitter::ContentSize() const {
    if (auto* group = Object().GetComponent<LayoutGroup>()) {
        return group->PreferredSize();
    }
    const auto* graphic = Object().GetComponent<Graphic>();
    const float widthLimit = MaximumSize.x > 0 ? MaximumSize.x : TextLayout::Unlimited;
    // Fitting the height alone wraps at the present width, since Apply keeps that width.
    return graphic ? graphic->PreferredSize(Axes == FitAxes::Height ? Box().Size().x : widthLimit) : Box().Size();
}

void ContentSizeFitter::Apply() {
    Vec2 size = glm::max(ContentSize(), MinimumSize);
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes != FitAxes::Both && axis != static_cast<int>(Axes)) {
            size[axis] = Box().Size()[axis];
        } else if (MaximumSize[axis] > 0) {
            // The maximum comes last, so it wins over a larger minimum. An axis that is not fitted
            // ignores both.
            size[axis] = std::min(size[axis], MaximumSize[axis]);
        }
    }
    Box().SetSize(size);
}

} // namespace Brindle
