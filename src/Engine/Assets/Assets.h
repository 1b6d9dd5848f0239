#pragma once

#include "Engine/Assets/Bytes.h"
#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Fields.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Brindle {

class Bundle;
struct BundleIndex;

/// The built content, by its path below `content/`. Look-ups are synchronous and cheap, and belong to the main thread
/// (hand a worker the `Bundle`). Whatever is missing or damaged logs an error and gives an empty value.
namespace Assets {

/// Sprites have no extension: "ui/panel".
Sprite GetSprite(std::string_view path);
/// Files keep theirs: "fonts/regular.ttf", "maze/tuning.json".
Bytes GetBytes(std::string_view path);
std::string GetText(std::string_view path);
/// Null if the file is missing.
Json GetJson(std::string_view path);

/// These two log nothing.
bool HasSprite(std::string_view path);
bool HasFile(std::string_view path);
/// The sorted paths of the files below a folder, within the bundle that holds it.
std::vector<std::string> ListFiles(std::string_view folder);

const BundleIndex& Index();
/// The bundle of that name, opened on first use. Throws BundleError if it is unknown, missing or damaged.
std::shared_ptr<const Bundle> OpenBundle(std::string_view name);
/// Forgets an open bundle. What it handed out stays valid, and a later look-up opens it again.
void UnloadBundle(std::string_view name);

/// Where the bundles are: `content` beside the executable, or `../share/brindle` once installed.
const std::filesystem::path& Folder();
/// Reads other bundles until the runtime is reset.
void SetFolder(std::filesystem::path folder);

} // namespace Assets

} // namespace Brindle
