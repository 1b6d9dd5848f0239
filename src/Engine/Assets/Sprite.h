#pragma once

#include "Engine/Assets/PictureSource.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <string>

namespace Brindle {

/// The edges of a nine-slice sprite that do not stretch, in canvas pixels.
struct SpriteBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A part of a picture in texture coordinates: (0, 0) is the picture's top left corner and (1, 1) its bottom right.
struct SpriteRegion {
    float Left = 0;
    float Top = 0;
    float Right = 1;
    float Bottom = 1;

    bool operator==(const SpriteRegion&) const = default;
};

/// All that a sprite is, apart from its pixels.
struct SpriteDescription {
    /// The content path, such as "ui/panel".
    std::string Name;
    /// In canvas pixels.
    Vec2 Size{0, 0};
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;
    SpriteRegion Region;
    /// Whether every pixel is solid, so that drawing needs no blending.
    bool IsOpaque = false;

    bool operator==(const SpriteDescription&) const = default;
};

/// A picture to draw, as a cheap shared value. A default-made sprite is "none": it is false and has size 0.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::shared_ptr<const PictureSource> source, SpriteDescription description);

    /// A sprite of one canvas pixel for each pixel. An empty picture gives none.
    static Sprite FromPicture(Picture picture, std::string name = {});

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite& other) const;

    const std::shared_ptr<const PictureSource>& Source() const { return Contents().Source; }
    const SpriteDescription& Description() const { return Contents().Description; }
    const std::string& Name() const { return Description().Name; }
    Vec2 Size() const { return Description().Size; }
    Vec2 Pivot() const { return Description().Pivot; }
    const SpriteBorder& Border() const { return Description().Border; }
    const SpriteRegion& Region() const { return Description().Region; }
    bool IsOpaque() const { return Description().IsOpaque; }
    bool HasBorder() const { return Border() != SpriteBorder{}; }

private:
    struct Data {
        std::shared_ptr<const PictureSource> Source;
        SpriteDescription Description;
    };

    const Data& Contents() const { return _data ? *_data : None; }

    static const Data None;
    std::shared_ptr<const Data> _data;
};

} // namespace Brindle
