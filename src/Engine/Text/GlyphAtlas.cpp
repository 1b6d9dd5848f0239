#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Assets/Assets.h"

namespace Brindle {
namespace {

constexpr int PageSize = 512;
constexpr int MostPages = 12;
constexpr float SmallestRasterSize = 8;
constexpr float LargestRasterSize = 362;
constexpr float WidestOutline = 0.2f;

} // namespace

/// Fills from the top, in shelves. It keeps only the coverage, which is a quarter of the pixels' size.
class GlyphAtlas::Page final : public PictureSource {
public:
    /// Each glyph gets a clear rim, so that filtering neither cuts its edge nor shows its neighbour.
    static constexpr int Rim = 1;

    /// Returns the top left corner of the rim, or nothing if there is no room.
    std::optional<IVec2> Add(const Picture& picture) {
        const IVec2 size = IVec2(picture.Width, picture.Height) + 2 * Rim;
        if (_pen.x + size.x > PageSize) {
            _pen = {0, _shelfBottom};
        }
        if (_pen.x + size.x > PageSize || _pen.y + size.y > PageSize) {
            return std::nullopt;
        }
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                _coverage[(_pen.y + Rim + y) * PageSize + _pen.x + Rim + x] = *picture.At(x, y);
            }
        }
        ++_revision;
        _shelfBottom = std::max(_shelfBottom, _pen.y + size.y);
        return std::exchange(_pen, {_pen.x + size.x, _pen.y});
    }

    Picture Decode(PictureTier) const override {
        Picture picture(PageSize, PageSize);
        uint8_t* pixel = picture.Pixels.data();
        for (const uint8_t coverage : std::span(_coverage).first(static_cast<size_t>(_shelfBottom) * PageSize)) {
            pixel = std::fill_n(pixel, Picture::BytesPerPixel, coverage);
        }
        return picture;
    }

    int Revision() const override { return _revision; }

private:
    Bytes _coverage = Bytes(size_t{PageSize} * PageSize);
    IVec2 _pen{0};
    int _shelfBottom = 0;
    int _revision = 0;
};

int GlyphAtlas::RasterSize(float pixels) {
    // A glyph that is a little too large stays crisp wherever it lands between pixels.
    constexpr float Oversampling = 1.3f;
    constexpr float StepsPerDoubling = 3;

    const float wanted = std::max(SmallestRasterSize, pixels * Oversampling);
    const float step = std::exp2(std::ceil(std::log2(wanted) * StepsPerDoubling) / StepsPerDoubling);
    return static_cast<int>(std::min(step, LargestRasterSize));
}

Font& GlyphAtlas::GetFont(FontWeight weight) {
    std::optional<Font>& font = _fonts[static_cast<size_t>(weight)];
    if (!font) {
        font.emplace(Assets::GetBytes(weight == FontWeight::Bold ? "fonts/bold.ttf" : "fonts/regular.ttf"));
    }
    return *font;
}

const GlyphAtlas::Glyph& GlyphAtlas::GetGlyph(char32_t code, FontWeight weight, int rasterSize, float outline) {
    const auto size = static_cast<float>(rasterSize);
    const Key key{code, weight, rasterSize, static_cast<int>(std::ceil(std::min(outline, WidestOutline) * size * 4))};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }

    const auto [picture, offset] =
        GetFont(weight).Rasterize(code, rasterSize, static_cast<float>(key.OutlineInQuarterPixels) / 4);
    const Sprite shape = picture.IsEmpty() ? Sprite() : Pack(picture);
    return _glyphs[key] = {shape, Rect::FromSize(Vec2(offset - Page::Rim) / size, shape.Size() / size)};
}

Sprite GlyphAtlas::Pack(const Picture& picture) {
    std::optional<IVec2> corner = _page ? _page->Add(picture) : std::nullopt;
    if (!corner) {
        // Starting afresh drops the sizes that are no longer shown. Pages live as long as a draw list needs them.
        if (++_pageCount > MostPages) {
            _glyphs.clear();
            _pageCount = 1;
        }
        _page = std::make_shared<Page>();
        corner = _page->Add(picture);
    }
    if (!corner) {
        return {};
    }
    const Vec2 size = IVec2(picture.Width, picture.Height) + 2 * Page::Rim;
    const Vec2 from = Vec2(*corner) / float{PageSize};
    const Vec2 to = from + size / float{PageSize};
    return Sprite(_page, {.Size = size, .Region = {from.x, from.y, to.x, to.y}});
}

} // namespace Brindle
