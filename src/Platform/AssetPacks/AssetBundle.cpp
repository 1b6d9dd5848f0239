/*
 * Wraps one opened bundle and turns paths into typed assets. Open pairs a copy of the index entry
 * with the shared contents, and each Load specialization reads from those contents. A path that
 * finds nothing gives an empty optional.
 */
#include "Platform/AssetPacks/AssetBundle.h"

#include "Engine/Assets/Assets.h"

#include <fmt/format.h>

namespace Brindle {

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view name) {
    auto contents = Assets::OpenBundle(name);
    return std::make_shared<AssetBundle>(*Assets::Index().Find(name), std::move(contents));
}

AssetBundle::AssetBundle(BundleInfo info, std::shared_ptr<const Bundle> contents)
    : _info(std::move(info)), _contents(std::move(contents)) {}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names = _contents->FileNames();
    std::ranges::move(_contents->SpriteNames(), std::back_inserter(names));
    return names;
}

template <>
std::optional<Bytes> AssetBundle::Load(std::string_view path) const {
    return _contents->Read(path);
}

template <>
std::optional<std::string> AssetBundle::Load(std::string_view path) const {
    // The text is copied into its own string, because the bytes end with this call.
    const auto bytes = _contents->Read(path);
    return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}

template <>
std::optional<Sprite> AssetBundle::Load(std::string_view path) const {
    const Sprite sprite = _contents->FindSprite(path);
    return sprite ? std::optional(sprite) : std::nullopt;
}

template <>
std::optional<AudioClip> AssetBundle::Load(std::string_view path) const {
    // "hit" is read as "hit.ogg", while "hit.ogg" stays as it is. The ending is compared with
    // case, so "hit.OGG" becomes "hit.OGG.ogg".
    const std::filesystem::path file = path.ends_with(".ogg") ? std::string(path) : fmt::format("{}.ogg", path);
    auto bytes = _contents->Read(file.native());
    if (!bytes) {
        return std::nullopt;
    }
    // A missing file has already returned above, so a false clip here means bytes that did not
    // decode.
    if (const AudioClip clip = AudioClip::FromVorbis(file.stem(), std::move(*bytes))) {
        return clip;
    }
    throw BundleError(fmt::format("The sound \"{}\" of the bundle \"{}\" is damaged", path, Name()));
}

void AssetBundle::Unload() const {
    Assets::UnloadBundle(Name());
}

} // namespace Brindle
