/*
 * Resolves content paths to bundles on disk and reads sprites, bytes, text and JSON from them.
 * Locate asks the index for the owning bundle, opens it if needed and cuts the path down to the
 * name inside it. The index and the open bundles sit in one global Library without a lock, filled
 * on demand and replaced whole by SetFolder. The getters log a BundleError and give an empty
 * value, while OpenBundle lets it reach the caller.
 */
#include "Engine/Assets/Assets.h"

#include "Engine/Assets/Bundle.h"
#include "Engine/Assets/BundleIndex.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <map>

namespace Brindle::Assets {
namespace {

// Picks the installed folder only when no index lies beside the executable and the installed
// folder exists. For `/opt/x/bin/app` the choice is between `/opt/x/bin/content` and
// `/opt/x/share/brindle`. The error code makes a failed check count as false instead of throwing.
std::filesystem::path DefaultFolder() {
    std::error_code ignored;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const std::filesystem::path built = programs / "content";
    const std::filesystem::path installed = programs.parent_path() / "share" / "brindle";
    const bool isInstalled =
        !std::filesystem::exists(built / BundleIndex::FileName, ignored) && std::filesystem::exists(installed, ignored);
    return isInstalled ? installed : built;
}

struct Library {
    std::filesystem::path Folder = DefaultFolder();
    std::optional<BundleIndex> Index;
    std::map<std::string, std::shared_ptr<const Bundle>, std::less<>> OpenBundles;
};

/// A content path, split into its bundle and the name within that.
struct Location {
    std::shared_ptr<const Bundle> Holder;
    // A view into the path given to Locate, so that string must outlive the Location.
    std::string_view Name;
};

/// Throws BundleError.
Location Locate(std::string_view path) {
    const BundleInfo* owner = Index().FindOwner(path);
    if (owner == nullptr) {
        throw BundleError("no bundle holds it");
    }
    // For the folder "maze", "maze/tuning.json" is cut at 5 and gives "tuning.json". The path
    // "maze" itself is cut at its end, 4, and gives an empty name; substr would throw at 5.
    return {OpenBundle(owner->Name), path.substr(std::min(owner->Folder.size() + 1, path.size()))};
}

std::optional<Location> TryLocate(std::string_view path) {
    try {
        return Locate(path);
    } catch (const BundleError&) {
        return std::nullopt;
    }
}

void LogFailure(std::string_view path, std::string_view reason) {
    Log::Error(fmt::format("Cannot load the asset \"{}\": {}", path, reason));
}

// Keeps a failed read apart from an empty file, so that GetJson does not parse, and log a second
// time, after a failure.
std::optional<Bytes> ReadOrLog(std::string_view path) {
    try {
        const auto [bundle, name] = Locate(path);
        if (std::optional<Bytes> bytes = bundle->Read(name)) {
            return bytes;
        }
        LogFailure(path, "there is no such file");
    } catch (const BundleError& error) {
        LogFailure(path, error.what());
    }
    return std::nullopt;
}

} // namespace

Sprite GetSprite(std::string_view path) {
    try {
        const auto [bundle, name] = Locate(path);
        if (Sprite sprite = bundle->FindSprite(name)) {
            return sprite;
        }
        LogFailure(path, "there is no such sprite");
    } catch (const BundleError& error) {
        LogFailure(path, error.what());
    }
    return {};
}

Bytes GetBytes(std::string_view path) {
    return ReadOrLog(path).value_or(Bytes{});
}

std::string GetText(std::string_view path) {
    return std::string(AsText(GetBytes(path)));
}

Json GetJson(std::string_view path) {
    const std::optional<Bytes> bytes = ReadOrLog(path);
    try {
        return bytes ? ParseJson(AsText(*bytes)) : Json();
    } catch (const std::runtime_error& error) {
        LogFailure(path, error.what());
        return {};
    }
}

bool HasSprite(std::string_view path) {
    const std::optional<Location> location = TryLocate(path);
    return location && location->Holder->FindSprite(location->Name);
}

bool HasFile(std::string_view path) {
    const std::optional<Location> location = TryLocate(path);
    return location && location->Holder->HasFile(location->Name);
}

std::vector<std::string> ListFiles(std::string_view folder) {
    std::vector<std::string> paths;
    try {
        const auto [bundle, name] = Locate(folder);
        // The slash keeps "levels" from matching "levels2/a.json". An empty name means the
        // bundle's own folder, so every listed file matches.
        const std::string prefix = name.empty() ? "" : fmt::format("{}/", name);
        for (const std::string& file : bundle->FileNames()) {
            if (file.starts_with(prefix)) {
                paths.push_back(fmt::format("{}/{}", folder, file.substr(prefix.size())));
            }
        }
    } catch (const BundleError& error) {
        LogFailure(folder, error.what());
    }
    return paths;
}

const BundleIndex& Index() {
    Library& library = Global<Library>();
    if (!library.Index) {
        // An empty index is set first, so a failed load is logged once and not tried again until
        // SetFolder.
        library.Index.emplace();
        try {
            library.Index = BundleIndex::Load(library.Folder);
        } catch (const BundleError& error) {
            Log::Error(error.what());
        }
    }
    return *library.Index;
}

std::shared_ptr<const Bundle> OpenBundle(std::string_view name) {
    Library& library = Global<Library>();
    if (const auto open = library.OpenBundles.find(name); open != library.OpenBundles.end()) {
        return open->second;
    }
    const BundleInfo* info = Index().Find(name);
    if (info == nullptr) {
        throw BundleError(fmt::format("There is no bundle \"{}\"", name));
    }
    // The constructor throws before anything is stored, so a failed open is tried afresh at the
    // next look-up.
    auto bundle = std::make_shared<const Bundle>(library.Folder / info->FileName());
    library.OpenBundles.emplace(name, bundle);
    return bundle;
}

void UnloadBundle(std::string_view name) {
    Global<Library>().OpenBundles.erase(std::string(name));
}

const std::filesystem::path& Folder() {
    return Global<Library>().Folder;
}

void SetFolder(std::filesystem::path folder) {
    // Drops the index and the open bundles along with the folder. References from Index() end
    // here, while bundles still held elsewhere live on.
    Global<Library>() = {.Folder = std::move(folder)};
}

} // namespace Brindle::Assets
