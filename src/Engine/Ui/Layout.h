#pragma once

#include "Engine/Ui/UiRect.h"

#include <cstdint>
#include <vector>

namespace Brindle {

/// Folds the values that a layout depends on into one number, so that it runs again only when one of them changes.
class LayoutInputs {
public:
    template <typename... Values>
    void Add(const Values&... values) {
        (AddBytes(&values, sizeof values), ...);
    }
    uint64_t Hash() const { return _hash; }

private:
    void AddBytes(const void* bytes, size_t count);

    uint64_t _hash = 14695981039346656037u;
};

/// A component that sizes or places rectangles. It catches up with any change before the frame is drawn.
class LayoutDriver : public UiComponent {
public:
    /// Runs the layout if anything that it depends on has changed, and tells whether it did.
    bool CatchUp();

protected:
    virtual void CollectInputs(LayoutInputs& inputs) = 0;
    virtual void Apply() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t HashInputs();

    uint64_t _appliedHash = 0;
};

/// Brings every layout on and below an object up to date at once, also while it is inactive.
void RebuildLayout(SceneObject& root);

enum class Alignment { Start, Center, End };

/// Places the active children of its object.
class LayoutGroup : public LayoutDriver {
public:
    Insets Padding;
    /// Where the children go when there is room to spare. `Start` is the left and the top.
    Alignment Horizontal = Alignment::Center;
    Alignment Vertical = Alignment::Center;

    /// The size that just holds the children and the padding.
    virtual Vec2 PreferredSize() = 0;

protected:
    void CollectInputs(LayoutInputs& inputs) override;
    /// The rectangles to place, in sibling order. The list is reused by the next call.
    const std::vector<UiRect*>& Items();
    /// The room within the padding.
    Vec2 InnerSize() const;
    /// Where a block of that size starts within the padding, by the alignment.
    Vec2 AlignedStart(Vec2 size) const;
    /// `start` counts right and down from the top left corner of the padded room.
    void PlaceItem(UiRect& item, Vec2 start, Vec2 size) const;

private:
    void OnChildrenChanged() override { ++_childrenRevision; }

    std::vector<UiRect*> _items;
    unsigned _childrenRevision = 0;
};

enum class Axis { Horizontal, Vertical };

/// A row from left to right, or a column from top to bottom. Children keep their own sizes.
class StackLayout : public LayoutGroup {
public:
    explicit StackLayout(Axis axis, float spacing = 0) : Direction(axis), Spacing(spacing) {}

    Axis Direction;
    float Spacing;
    /// Makes the children of a column as wide as the column, and those of a row as high as the row.
    bool StretchesAcross = false;

    Vec2 PreferredSize() override;

protected:
    void CollectInputs(LayoutInputs& inputs) override;
    void Apply() override;
};

/// Equal cells, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cellSize = {100, 100}, Vec2 spacing = {}, int columnCount = 0);

    Vec2 CellSize;
    Vec2 Spacing;
    /// With 0, as many as fit.
    int ColumnCount;

    Vec2 PreferredSize() override;

protected:
    void CollectInputs(LayoutInputs& inputs) override;
    void Apply() override;

private:
    int Columns() const;
};

enum class FitAxes { Width, Height, Both };

/// Sizes its rectangle to the layout group, label or image on the same object. It grows about its pivot.
class ContentSizeFitter : public LayoutDriver {
public:
    explicit ContentSizeFitter(FitAxes axes = FitAxes::Both) : Axes(axes) {}

    FitAxes Axes;
    Vec2 MinimumSize;
    /// A value of 0 or less is no limit. Text wraps at the maximum width.
    Vec2 MaximumSize;

protected:
    void CollectInputs(LayoutInputs& inputs) override;
    void Apply() override;

private:
    Vec2 ContentSize() const;
};

} // namespace Brindle
