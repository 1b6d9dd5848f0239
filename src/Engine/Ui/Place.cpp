/*
 * Builds anchored rectangles from gaps, margins and sizes. Corners, edges and the centre go
 * through `Pinned`, bands and fills through `Between`, which turns margins into a position and a
 * size delta for a centred pivot.
 */
#include "Engine/Ui/Place.h"

namespace Brindle {
namespace {

Place Pinned(Vec2 anchor, Vec2 gap, Vec2 size) {
    Place place = Place::At(anchor, size);
    for (int axis = 0; axis < 2; ++axis) {
        // This is 1 at anchor 0, -1 at anchor 1 and 0 in the middle. At anchor 1, a gap of 40 and
        // a size of 200 put the centre at -(40 + 100) = -140.
        const float inward = 1 - 2 * anchor[axis];
        place.Position[axis] = inward == 0 ? gap[axis] : inward * (gap[axis] + size[axis] / 2);
    }
    return place;
}

} // namespace

Place Place::Center(Vec2 size) {
    return Center({}, size);
}

Place Place::Center(Vec2 shift, Vec2 size) {
    return Pinned({0.5f, 0.5f}, shift, size);
}

Place Place::TopLeft(Vec2 gap, Vec2 size) {
    return Pinned({0, 1}, gap, size);
}

Place Place::Top(Vec2 gap, Vec2 size) {
    return Pinned({0.5f, 1}, gap, size);
}

Place Place::TopRight(Vec2 gap, Vec2 size) {
    return Pinned({1, 1}, gap, size);
}

Place Place::Left(Vec2 gap, Vec2 size) {
    return Pinned({0, 0.5f}, gap, size);
}

Place Place::Right(Vec2 gap, Vec2 size) {
    return Pinned({1, 0.5f}, gap, size);
}

Place Place::BottomLeft(Vec2 gap, Vec2 size) {
    return Pinned({0, 0}, gap, size);
}

Place Place::Bottom(Vec2 gap, Vec2 size) {
    return Pinned({0.5f, 0}, gap, size);
}

Place Place::BottomRight(Vec2 gap, Vec2 size) {
    return Pinned({1, 0}, gap, size);
}

Place Place::TopBand(float height, Insets margin) {
    // Any bottom margin passed in is overwritten so that the height comes out right: a top of 60
    // and a height of 160 give a bottom of -220, a total of -160 and so a size delta of 160.
    margin.Bottom = -margin.Top - height;
    return Between({0, 1}, {1, 1}, margin);
}

Place Place::BottomBand(float height, Insets margin) {
    margin.Top = -margin.Bottom - height;
    return Between({0, 0}, {1, 0}, margin);
}

Place Place::LeftBand(float width, Insets margin) {
    margin.Right = -margin.Left - width;
    return Between({0, 0}, {0, 1}, margin);
}

Place Place::RightBand(float width, Insets margin) {
    margin.Left = -margin.Right - width;
    return Between({1, 0}, {1, 1}, margin);
}

Place Place::At(Vec2 share, Vec2 size) {
    return {.AnchorMin = share, .AnchorMax = share, .SizeDelta = size};
}

Place Place::Fill(Insets margin) {
    return Between({0, 0}, {1, 1}, margin);
}

Place Place::Between(Vec2 minimumShare, Vec2 maximumShare, Insets margin) {
    return {.AnchorMin = minimumShare,
            .AnchorMax = maximumShare,
            .Position = Vec2(margin.Left - margin.Right, margin.Bottom - margin.Top) * 0.5f,
            .SizeDelta = -margin.Total()};
}

Place Place::WithPivot(Vec2 pivot) const {
    return {AnchorMin, AnchorMax, pivot, Position + (pivot - Pivot) * SizeDelta, SizeDelta};
}

} // namespace Brindle
