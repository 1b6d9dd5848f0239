/*
 * Turns all sprites of a bundle into PNG pages and one table that says where each sprite lies.
 * AddPictures checks the required sprites, groups the paths by bundle folder and hands each group
 * to the build as later work. That work, MakeSprites, resolves the drawings, lays them out, draws
 * or looks up each page and then writes the table. Both the bundle and its single pages have keys,
 * so a change to one drawing need not redraw the other pages.
 */
#include "Pictures/PictureStep.h"

#include "Engine/Assets/SpriteTable.h"
#include "Frame/Parallel.h"
#include "Pictures/PageLayout.h"
#include "Pictures/Raster.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Brindle {
namespace {

// Starts the keys of bundles and pages alike. It has to change when the drawing code gives other
// pixels, or results stored under the old keys would still be found.
constexpr std::string_view Recipe = "pictures 1";

struct DrawnPage {
    /// A PNG file for each tier.
    std::array<Bytes, PictureTierCount> Tiers;
    /// 1 or 0 for each place.
    Bytes IsOpaque;
};

DrawnPage Draw(const PageLayout& layout) {
    DrawnPage drawn;
    Picture page(layout.Width, layout.Height);
    for (const PageLayout::Place& place : layout.Places) {
        const Picture picture = Rasterize(place.Of->Svg, place.Width, place.Height, place.Of->Origin);
        PasteWithPadding(page, picture, place.X, place.Y, layout.Padding);
        drawn.IsOpaque.push_back(picture.IsOpaque() ? 1 : 0);
    }
    // The PNG is taken before the page is halved, so the first tier has the full size: a page 2048
    // wide gives 2048, then 1024, and so on.
    for (Bytes& tier : drawn.Tiers) {
        tier = page.ToPng();
        page = page.Halved();
    }
    return drawn;
}

// The key holds all that affects the pixels. The origin is left out, since it only appears in
// error messages.
DrawnPage FindOrDraw(const PageLayout& layout, const ContentCache& cache) {
    ContentKey key(Recipe);
    for (const PageLayout::Place& place : layout.Places) {
        key.Add(place.Of->Svg).Add(fmt::format("{} {} {} {}", place.X, place.Y, place.Width, place.Height));
    }
    std::optional<DrawnPage> fresh;
    // Draws on the first miss and keeps the result, so a page is drawn at most once here, and not
    // at all when every entry is found.
    const auto draw = [&]() -> const DrawnPage& { return fresh ? *fresh : fresh.emplace(Draw(layout)); };

    DrawnPage page;
    page.IsOpaque = cache.FindOrMake(key, [&] { return draw().IsOpaque; });
    for (int tier = 0; tier < PictureTierCount; ++tier) {
        // The key is copied before the tier number is added; otherwise each tier's key would also
        // hold the numbers before it.
        page.Tiers[tier] =
            cache.FindOrMake(ContentKey(key).Add(fmt::to_string(tier)), [&] { return draw().Tiers[tier]; });
    }
    return page;
}

// Fractions of the page hold for every tier. On a page 256 wide, a place at 8 with width 104 spans
// 0.03125 to 0.4375.
SpriteRegion RegionOf(const PageLayout::Place& place, const PageLayout& page) {
    const Vec2 size(page.Width, page.Height);
    const Vec2 topLeft = Vec2(place.X, place.Y) / size;
    const Vec2 bottomRight = Vec2(place.X + place.Width, place.Y + place.Height) / size;
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

std::vector<OutputFile> MakeSprites(const Drawings& sources, const std::string& folder,
                                    const std::vector<std::string>& paths, const ContentCache& cache) {
    std::vector<Drawing> drawings(paths.size());
    // Each task writes only its own element, so no lock is needed. The vector must keep its size
    // from here on, because the layouts point into it.
    ParallelFor(paths.size(), [&](std::size_t index) { drawings[index] = sources.Resolve(paths[index]); });
    const std::vector<PageLayout> layouts = LayOutPages(drawings);
    std::vector<DrawnPage> pages(layouts.size());
    ParallelFor(layouts.size(), [&](std::size_t index) { pages[index] = FindOrDraw(layouts[index], cache); });

    std::vector<OutputFile> files;
    SpriteTable table;
    for (int page = 0; page < std::ssize(pages); ++page) {
        for (int tier = 0; tier < PictureTierCount; ++tier) {
            files.push_back({fmt::format("{}/{}", folder, SpriteTable::PageFileName(page, PictureTier{tier})),
                             std::move(pages[page].Tiers[tier])});
        }
        for (std::size_t index = 0; index < layouts[page].Places.size(); ++index) {
            const PageLayout::Place& place = layouts[page].Places[index];
            SpriteDescription sprite = place.Of->Description;
            sprite.Region = RegionOf(place, layouts[page]);
            sprite.IsOpaque = pages[page].IsOpaque.at(index) != 0;
            // Rows are named relative to the bundle: "words/cat" in the folder "words" becomes
            // "cat".
            table.Rows[sprite.Name.substr(folder.size() + 1)] = {page, sprite};
        }
    }
    files.push_back({fmt::format("{}/{}", folder, SpriteTable::FileName), ToBytes(table.ToText())});
    return files;
}

} // namespace

void AddPictures(ContentBuild& build) {
    build.Take("", ".svg");
    const auto drawings = std::make_shared<const Drawings>(build);
    const std::vector<std::string> sprites = drawings->SpritePaths();
    for (const auto& [path, origin] : build.RequiredSprites()) {
        // The search relies on SpritePaths being sorted. Sprites must be required before this
        // step, as CheckRunner does, to be checked here.
        if (!std::binary_search(sprites.begin(), sprites.end(), path)) {
            throw ContentError(origin, fmt::format("there is no sprite \"{}\"", path));
        }
    }

    std::map<std::string, std::vector<std::string>> spritesByBundleFolder;
    for (const std::string& path : sprites) {
        const std::string& folder = build.BundleOf(path).Folder;
        // Such a sprite would have no name left once MakeSprites cuts off the folder.
        if (folder == path) {
            throw ContentError(path, "is both a sprite and the folder of a bundle");
        }
        spritesByBundleFolder[folder].push_back(path);
    }
    for (const auto& [folder, paths] : spritesByBundleFolder) {
        ContentKey key(Recipe);
        for (const std::string& path : paths) {
            key.Add(drawings->KeyOf(path));
        }
        // The work runs after this function has returned, so it holds copies and a share of the
        // drawings instead of references.
        build.AddLater(folder, key, [drawings, folder, paths, cache = build.Cache()] {
            return MakeSprites(*drawings, folder, paths, cache);
        });
    }
}

} // namespace Brindle
