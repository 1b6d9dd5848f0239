#pragma once

#include "Engine/Assets/Bundle.h"
#include "Engine/Assets/BundleIndex.h"
#include "Engine/Audio/AudioClip.h"

namespace Brindle {

/// A retrieved bundle. What it hands out stays valid after it is unloaded.
class AssetBundle {
public:
    /// Opens one of the installed bundles. Throws BundleError.
    static std::shared_ptr<AssetBundle> Open(std::string_view name);

    AssetBundle(BundleInfo info, std::shared_ptr<const Bundle> contents);

    const std::string& Name() const { return _info.Name; }
    const std::vector<std::string>& ScenePaths() const { return _info.Scenes; }
    /// The files, with their extensions, and then the sprites.
    std::vector<std::string> AssetNames() const;

    /// T is Bytes, std::string, Sprite or AudioClip; the last two need no extension. Gives nothing for a missing asset,
    /// and throws BundleError for a damaged one.
    template <class T>
    std::optional<T> Load(std::string_view path) const;

    /// Lets the engine close the file once nobody holds this any more.
    void Unload() const;

private:
    BundleInfo _info;
    std::shared_ptr<const Bundle> _contents;
};

template <>
std::optional<Bytes> AssetBundle::Load(std::string_view path) const;
template <>
std::optional<std::string> AssetBundle::Load(std::string_view path) const;
template <>
std::optional<Sprite> AssetBundle::Load(std::string_view path) const;
template <>
std::optional<AudioClip> AssetBundle::Load(std::string_view path) const;

} // namespace Brindle
