/*
 * Collects the sources of all sprites and turns a sprite's path into one self-contained SVG. The
 * constructor records recipes, each a shared source text with the parts to show and the values to
 * swap. Resolve expands a recipe, and with it the emoji and sprites that its `use` elements name,
 * level by level. KeyOf follows the same mentions without drawing anything, to give a key that
 * changes with whatever the picture may depend on.
 */
#include "Pictures/Drawings.h"

#include "Frame/Files.h"
#include "Pictures/SvgEditing.h"

#include <fmt/format.h>
#include <sstream>

namespace Brindle {
namespace {

constexpr std::string_view EmojiScheme = "emoji:";
constexpr std::string_view SpriteScheme = "sprite:";
constexpr int WordPictureSize = 512;
constexpr int DeepestUse = 8;
constexpr float LargestSide = 8192;

/// Looks at the bare text, so that it also sees the pictures that a variant swaps in.
std::set<std::string> FindMentionedSprites(const std::string& text) {
    std::set<std::string> paths;
    for (std::size_t at = text.find(SpriteScheme); at != std::string::npos; at = text.find(SpriteScheme, at)) {
        at += SpriteScheme.size();
        // The path ends at a quote, an equals sign, a space or a line break, so
        // href="sprite:ui/star" gives "ui/star".
        paths.insert(text.substr(at, text.find_first_of("\"'= \n", at) - at));
    }
    return paths;
}

// True if a folder or file name after a slash begins with an underscore, as in "ui/_frame" or
// "ui/_parts/leaf". Parts can be used by other pictures but are not listed as sprites. An
// underscore at the very start of the path does not count.
bool IsPart(const std::string& path) {
    return path.find("/_") != std::string::npos;
}

// Leaves alone a `use` that points to an id within the same picture, such as "#leaf".
bool IsPictureUse(pugi::xml_node element) {
    const std::string_view target = element.attribute("href").value();
    return element.name() == std::string_view("use") &&
           (target.starts_with(EmojiScheme) || target.starts_with(SpriteScheme));
}

// Reads as many numbers as `fallback` has, and returns `fallback` itself if the attribute is
// missing.
std::vector<float> ReadNumbers(pugi::xml_node root, const char* name, std::vector<float> fallback,
                               const std::string& origin) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute) {
        return fallback;
    }
    std::istringstream words(attribute.value());
    for (float& number : fallback) {
        words >> number;
    }
    // The stream has failed if there were too few numbers or something else stood among them, and
    // a further word means that text is left over. So "100px" is refused for its "px", and
    // "0,0,64,64" for its commas.
    if (std::string rest; !words || words >> rest) {
        throw ContentError(
            origin, fmt::format("{} must be {} plain number(s), not \"{}\"", name, fallback.size(), attribute.value()));
    }
    return fallback;
}

Vec2 ReadSize(pugi::xml_node root, const std::string& origin) {
    const std::vector<float> viewBox = ReadNumbers(root, "viewBox", {0, 0, 0, 0}, origin);
    // A missing width or height comes from the view box: "0 0 64 32" gives 64 by 32. With neither,
    // the size is 0 and is refused below.
    const Vec2 size(ReadNumbers(root, "width", {viewBox[2]}, origin)[0],
                    ReadNumbers(root, "height", {viewBox[3]}, origin)[0]);
    if (size.x < 1 || size.y < 1 || size.x > LargestSide || size.y > LargestSide) {
        throw ContentError(origin, fmt::format("the svg element needs a width and a height from 1 to {}", LargestSide));
    }
    return size;
}

/// Gives the root a view box and a size in numbers, so that it can be scaled wherever it is put.
void MakeScalable(pugi::xml_node root, const std::string& origin) {
    const Vec2 size = ReadSize(root, origin);
    SetAttribute(root, "width", fmt::to_string(size.x));
    SetAttribute(root, "height", fmt::to_string(size.y));
    // Without a view box, a new width would only change the frame and not scale what is in it. One
    // that exists is kept, even if its numbers differ from the size.
    if (!root.attribute("viewBox")) {
        SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", size.x, size.y));
    }
}

/// Turns a `use` element into a group round the picture that it now holds.
void FitIntoUse(pugi::xml_node use, pugi::xml_node picture) {
    for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"}) {
        if (const pugi::xml_attribute attribute = use.attribute(name)) {
            // Copied before the removal, which takes the value's text with it. The use's width
            // replaces the picture's own while the view box stays, so a picture of 512 in a use of
            // 64 shrinks to an eighth. Other attributes, such as a transform, stay on the group
            // and act on the picture from there.
            SetAttribute(picture, name, attribute.value());
            use.remove_attribute(attribute);
        }
    }
    use.remove_attribute("href");
    use.set_name("g");
}

} // namespace

Drawings::Drawings(const ContentBuild& build) : _emojiFolder(build.Folders().Emoji) {
    // The hash of the lock file stands for the whole emoji package, as KeyOf does not read the
    // single emoji files.
    if (const std::filesystem::path lock = _emojiFolder / "package-lock.json"; exists(lock)) {
        _emojiVersion = ContentKey(ReadWholeFile(lock)).Text();
    }
    for (const std::string& file : build.Find("", ".svg")) {
        AddSource(file.substr(0, file.rfind('.')), file, build.Read(file));
    }
    for (const auto& [path, word] : build.WordPictures()) {
        if (!word.Picture.starts_with(EmojiScheme) && !word.Picture.starts_with(SpriteScheme)) {
            throw ContentError(word.Origin,
                               fmt::format("the picture \"{}\" must begin with emoji: or sprite:", word.Picture));
        }
        // Wraps the picture in a small SVG, so that from here on a word's picture is a source like
        // the files above.
        AddSource(path, word.Origin,
                  fmt::format(R"(<svg width="{0}" height="{0}"><use href="{1}" width="{0}" height="{0}"/></svg>)",
                              WordPictureSize, word.Picture));
    }
}

// Records one recipe for a plain source, or one for each variant. The variants share the source
// and its key, so an edit to one of them changes the keys of all.
void Drawings::AddSource(const std::string& path, const std::string& origin, std::string text) {
    const ContentKey key(text);
    std::set<std::string> uses = FindMentionedSprites(text);
    const auto source = std::make_shared<const Source>(origin, std::move(text), key, std::move(uses));
    if (source->Text.find("<variant") == std::string::npos) {
        AddRecipe(path, {source});
        return;
    }

    // Variants are named within the folder of their file: "red" in "ui/button" becomes "ui/red".
    // Without a slash, rfind gives npos, and adding 1 makes that 0, an empty folder.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // Of sources with variants, only a part can also be used under its own path. For others that
    // path makes no sprite.
    if (IsPart(path)) {
        AddRecipe(path, {source});
    }
    pugi::xml_document document;
    for (const pugi::xml_node variant : AppendSvg(document, source->Text, origin).children("variant")) {
        const std::string name = variant.attribute("name").value();
        if (name.empty()) {
            throw ContentError(origin, "a variant has no name");
        }
        AddRecipe(folder + name, {source, variant.attribute("show").value(), variant.attribute("swap").value()});
    }
}

void Drawings::AddRecipe(const std::string& path, Recipe recipe) {
    // The recipe is copied, not moved, as the message below still needs it when the path is taken.
    if (const auto [other, isNew] = _recipes.emplace(path, recipe); !isNew) {
        throw ContentError(recipe.From->Origin,
                           fmt::format("the sprite {} is also made by {}", path, other->second.From->Origin));
    }
}

std::vector<std::string> Drawings::SpritePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, recipe] : _recipes) {
        if (!IsPart(path)) {
            paths.push_back(path);
        }
    }
    return paths;
}

ContentKey Drawings::KeyOf(const std::string& path) const {
    ContentKey key(_emojiVersion);
    std::vector<std::string> needed{path};
    // Goes by index because the list grows during the loop. Each path enters it once, so sprites
    // that mention each other come to an end too.
    for (std::size_t index = 0; index < needed.size(); ++index) {
        // The path counts even if no recipe has it, so the key changes once such a sprite appears.
        // It also tells apart variants, which share one source key.
        key.Add(needed[index]);
        if (const auto found = _recipes.find(needed[index]); found != _recipes.end()) {
            key.Add(found->second.From->Key);
            for (const std::string& used : found->second.From->Uses) {
                if (std::find(needed.begin(), needed.end(), used) == needed.end()) {
                    needed.push_back(used);
                }
            }
        }
    }
    return key;
}

Drawing Drawings::Resolve(const std::string& path) const {
    // The path must be known: at() throws std::out_of_range otherwise, not a ContentError.
    const Recipe& recipe = _recipes.at(path);
    const std::string& origin = recipe.From->Origin;
    pugi::xml_document document;
    const pugi::xml_node root = Expand(recipe, document, 0);
    // Set here because a source may lack them, as the wrapped word pictures do, and the text has
    // to stand on its own.
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");

    const Vec2 size = ReadSize(root, origin);
    const std::vector<float> pivot = ReadNumbers(root, "data-pivot", {0.5f, 0.5f}, origin);
    const std::vector<float> edges = ReadNumbers(root, "data-border", {0, 0, 0, 0}, origin);
    const SpriteBorder border{edges[0], edges[1], edges[2], edges[3]};
    // Opposite borders may meet but not overlap: 40 on the left and 30 on the right are too much
    // for a width of 64.
    if (std::ranges::min(edges) < 0 || border.Left + border.Right > size.x || border.Top + border.Bottom > size.y) {
        throw ContentError(origin, "data-border does not fit into the picture");
    }
    const float resolution = ReadNumbers(root, "data-resolution", {1}, origin)[0];
    // The limit holds for the scaled side: a picture of 512 may have a resolution of up to 16,
    // which gives 8192. The size in the description stays unscaled.
    if (resolution <= 0 || resolution * std::max(size.x, size.y) > LargestSide) {
        throw ContentError(origin, "data-resolution is out of range");
    }

    std::ostringstream svg;
    root.print(svg, "", pugi::format_raw);
    return {
        origin, svg.str(), {.Name = path, .Size = size, .Pivot = {pivot[0], pivot[1]}, .Border = border}, resolution};
}

// Expects a picture with one of the two schemes, as anything that is not an emoji is taken for a
// sprite. Returns a copy, to which the caller can add without changing the recorded recipe.
Drawings::Recipe Drawings::FindRecipe(std::string_view picture, const std::string& origin) const {
    if (picture.starts_with(EmojiScheme)) {
        const std::filesystem::path file = _emojiFolder / fmt::format("{}.svg", picture.substr(EmojiScheme.size()));
        if (exists(file)) {
            // This source is made anew for each use and never enters the recipes. Its key
            // therefore needs no more than the name.
            return {std::make_shared<const Source>(std::string(picture), ReadWholeFile(file), ContentKey(picture))};
        }
    } else if (const auto found = _recipes.find(picture.substr(SpriteScheme.size())); found != _recipes.end()) {
        return found->second;
    }
    throw ContentError(origin, fmt::format("there is no picture \"{}\"", picture));
}

pugi::xml_node Drawings::Expand(const Recipe& recipe, pugi::xml_node parent, int depth) const {
    const std::string& origin = recipe.From->Origin;
    // Nothing else stops a circle of uses. The first picture has depth 0, so 8 levels of use below
    // it are allowed, and a longer chain is refused even if it is no circle.
    if (depth > DeepestUse) {
        throw ContentError(origin, "uses itself");
    }
    pugi::xml_node root = AppendSvg(parent, recipe.From->Text, origin);
    // Removes one variant at a time until none is left, since they are instructions and not part
    // of the drawing.
    while (root.remove_child("variant")) {
    }
    ShowOnly(root, recipe.Show, origin);
    // Has to come before the search for uses below, so that a picture that is swapped in gets
    // expanded as well.
    SwapValues(root, recipe.Swap, origin);
    MakeScalable(root, origin);

    int count = 0;
    for (const pugi::xml_node element : ElementsOf(root)) {
        if (IsPictureUse(element)) {
            Recipe used = FindRecipe(element.attribute("href").value(), origin);
            // The space keeps the added names apart from those that the recipe already has, so a
            // use adds to a variant's choices and does not replace them.
            used.Show += fmt::format(" {}", element.attribute("show").value());
            used.Swap += fmt::format(" {}", element.attribute("swap").value());
            const pugi::xml_node picture = Expand(used, element, depth + 1);
            // The number differs for each use in this picture, so the same sprite can be used
            // twice without its ids meeting.
            PrefixIds(picture, fmt::format("use{}-", ++count));
            // Comes last, since it removes the href and makes the element a group, which is then
            // no longer taken for a picture to expand.
            FitIntoUse(element, picture);
        }
    }
    return root;
}

} // namespace Brindle
