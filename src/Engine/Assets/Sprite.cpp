/*
 * Makes sprites from pictures in memory and compares sprites. Copies of a sprite share one
 * constant Data, and an empty sprite reads from None instead.
 */
#include "Engine/Assets/Sprite.h"

namespace Brindle {
namespace {

class MemoryPictureSource final : public PictureSource {
public:
    explicit MemoryPictureSource(Picture picture) : _picture(std::move(picture)) {}

    Picture Decode(PictureTier) const override { return _picture; }

private:
    Picture _picture;
};

} // namespace

const Sprite::Data Sprite::None;

Sprite::Sprite(std::shared_ptr<const PictureSource> source, SpriteDescription description)
    : _data(std::make_shared<Data>(std::move(source), std::move(description))) {}

Sprite Sprite::FromPicture(Picture picture, std::string name) {
    if (picture.IsEmpty()) {
        return {};
    }
    SpriteDescription description{
        .Name = std::move(name), .Size = Vec2(picture.Width, picture.Height), .IsOpaque = picture.IsOpaque()};
    // The description is finished before this line because the picture is moved away here.
    return {std::make_shared<MemoryPictureSource>(std::move(picture)), std::move(description)};
}

bool Sprite::operator==(const Sprite& other) const {
    // Pixels are not compared: two sprites made separately from equal pictures differ, while two
    // look-ups of one atlas sprite are equal as long as they share a source.
    return _data == other._data || (Source() == other.Source() && Description() == other.Description());
}

} // namespace Brindle
