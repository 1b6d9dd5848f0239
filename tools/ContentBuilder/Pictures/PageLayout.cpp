/*
 * Rounds each drawing up to whole blocks of Alignment pixels and gives it a spot on a page.
 * LayOutPages gives large drawings their own pages at once and gathers the small ones by folder,
 * and PackAtlases then adds the shared pages behind those. Places point into the caller's span, so
 * the drawings must not move while the layouts are in use.
 */
#include "Pictures/PageLayout.h"

#include <algorithm>
#include <cmath>

namespace Brindle {
namespace {

using Place = PageLayout::Place;

constexpr int Alignment = 1 << (PictureTierCount - 1);
constexpr int AtlasSide = 2048;
constexpr int AtlasPadding = 2 * Alignment;
constexpr int LargestSharedArea = 400 * 400;

// With Alignment at 4, a length of 101 at resolution 1 gives 25.25 blocks, hence 26, and is stored
// as 104 pixels.
int StoredLength(float length, float resolution) {
    return static_cast<int>(std::ceil(length * resolution / Alignment)) * Alignment;
}

// The limit on the sides guarantees that a small picture and its padding fit an empty atlas, so
// PackAtlases need not check for that after it starts a new one.
bool IsSmall(const Place& place) {
    return place.Width * place.Height <= LargestSharedArea && std::max(place.Width, place.Height) <= AtlasSide / 2;
}

/// Fills shelves from left to right, the tallest pictures first.
void PackAtlases(std::vector<Place> places, std::vector<PageLayout>& pages) {
    // Equal heights fall back to the address, which is the order within the span, so the same
    // input gives the same layout.
    std::ranges::sort(places, {}, [](const Place& place) { return std::pair(-place.Height, place.Of); });
    pages.push_back({.Padding = AtlasPadding});
    int left = 0;
    int top = 0;
    for (Place& place : places) {
        const int width = place.Width + 2 * AtlasPadding;
        const int height = place.Height + 2 * AtlasPadding;
        if (left + width > AtlasSide) {
            left = 0;
            // The page ends below the tallest picture so far, so the new shelf cannot overlap the
            // one above.
            top = pages.back().Height;
        }
        if (top + height > AtlasSide) {
            pages.push_back({.Padding = AtlasPadding});
            left = 0;
            top = 0;
        }
        place.X = left + AtlasPadding;
        place.Y = top + AtlasPadding;
        left += width;

        PageLayout& page = pages.back();
        page.Places.push_back(place);
        page.Width = std::max(page.Width, left);
        page.Height = std::max(page.Height, top + height);
    }
}

} // namespace

std::vector<PageLayout> LayOutPages(std::span<const Drawing> drawings) {
    std::vector<PageLayout> pages;
    std::map<std::string, std::vector<Place>> smallByFolder;
    for (const Drawing& drawing : drawings) {
        const SpriteDescription& sprite = drawing.Description;
        const Place place{.Of = &drawing,
                          .Width = StoredLength(sprite.Size.x, drawing.Resolution),
                          .Height = StoredLength(sprite.Size.y, drawing.Resolution)};
        if (IsSmall(place)) {
            smallByFolder[sprite.Name.substr(0, sprite.Name.rfind('/'))].push_back(place);
        } else {
            pages.push_back({.Width = place.Width, .Height = place.Height, .Places = {place}});
        }
    }
    for (auto& [folder, places] : smallByFolder) {
        PackAtlases(std::move(places), pages);
    }
    return pages;
}

} // namespace Brindle
