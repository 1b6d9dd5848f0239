#pragma once

#include "Engine/Assets/Sprite.h"
#include "Frame/ContentBuild.h"

namespace pugi {
class xml_node;
}

namespace Brindle {

/// One sprite as plain SVG, with its variant applied and the pictures that it uses copied in.
struct Drawing {
    /// The source to blame for mistakes.
    std::string Origin;
    std::string Svg;
    SpriteDescription Description;
    /// Stored pixels for each canvas pixel.
    float Resolution = 1;
};

/// All sprites of the content: the SVG sources, their variants and the word pictures. `content/README.md` describes
/// what a source may say. Once made, it may be used from any thread.
class Drawings {
public:
    explicit Drawings(const ContentBuild& build);

    /// The sorted paths of the sprites, without the parts that only other drawings use.
    std::vector<std::string> SpritePaths() const;
    /// Covers all that the sprite is made of, and is much cheaper than resolving it.
    ContentKey KeyOf(const std::string& path) const;
    Drawing Resolve(const std::string& path) const;

private:
    struct Source {
        std::string Origin;
        std::string Text;
        ContentKey Key;
        /// The sprites that the text mentions.
        std::set<std::string> Uses;
    };

    /// A source, and what a `variant` or `use` element asks of it.
    struct Recipe {
        std::shared_ptr<const Source> From;
        std::string Show;
        std::string Swap;
    };

    void AddSource(const std::string& path, const std::string& origin, std::string text);
    void AddRecipe(const std::string& path, Recipe recipe);
    Recipe FindRecipe(std::string_view picture, const std::string& origin) const;
    /// Appends the finished `svg` element to `parent`.
    pugi::xml_node Expand(const Recipe& recipe, pugi::xml_node parent, int depth) const;

    std::filesystem::path _emojiFolder;
    std::string _emojiVersion;
    std::map<std::string, Recipe, std::less<>> _recipes;
};

} // namespace Brindle
