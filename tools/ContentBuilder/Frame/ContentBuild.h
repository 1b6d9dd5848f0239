#pragma once

#include "Engine/Assets/BundleIndex.h"
#include "Engine/Core/Json.h"
#include "Frame/ContentCache.h"
#include "Frame/ContentError.h"
#include "Frame/Zip.h"

#include <map>
#include <set>

namespace Brindle {

struct BuildFolders {
    /// `content/`.
    std::filesystem::path Source;
    std::filesystem::path Output;
    std::filesystem::path Cache;
    /// One SVG file for each emoji.
    std::filesystem::path Emoji;
};

/// One run of the builder, as its steps see it. A step is a function listed in Steps.cpp. It runs on every build, so it
/// only reads, checks and plans; slow work goes into `AddLater`. All paths are content paths, such as
/// "maze/tuning.json", and an output goes into the bundle whose folder holds its path. Mistakes throw ContentError.
class ContentBuild {
public:
    using MakeFiles = std::function<std::vector<OutputFile>()>;

    explicit ContentBuild(BuildFolders folders);

    const BuildFolders& Folders() const { return _folders; }
    const ContentCache& Cache() const { return _cache; }

    /// The sorted paths of the sources that begin with `prefix` and end with `suffix`.
    std::vector<std::string> Find(std::string_view prefix, std::string_view suffix) const;
    /// Like `Find`, for sources that the step turns into something else. What no step takes is copied as it is.
    std::vector<std::string> Take(std::string_view prefix, std::string_view suffix);
    std::vector<std::string> Untaken() const;
    bool Exists(std::string_view path) const;
    std::string Read(const std::string& path) const;
    Json ReadJson(const std::string& path) const;

    /// Adds a bundle that has no folder among the sources. Give it a name, a folder and its labels.
    void DeclareBundle(BundleInfo bundle);
    const BundleIndex& Bundles() const { return _index; }
    /// The bundle that an output of this path goes into.
    const BundleInfo& BundleOf(const std::string& path) const;

    void Add(std::string path, Bytes contents);
    /// Adds files that are slow to make. `path` is the file or folder that they lie in, and `key` covers all that they
    /// depend on. `make` is called after the last step, on any thread, and only if something in that bundle changed;
    /// so it captures by value, and keeps what is really slow in `Cache()`.
    void AddLater(std::string path, ContentKey key, MakeFiles make);
    /// Adds a file from outside `content/`, such as a font of the system.
    void AddCopy(std::string path, const std::filesystem::path& file);

    /// Adds the sprite `path`, showing `picture`: "emoji:red-apple" or "sprite:ui/star". If there is no such picture,
    /// the build fails and blames the source `origin`.
    void AddWordPicture(const std::string& path, const std::string& picture, const std::string& origin);
    /// Fails the build, blaming the source `origin`, unless the sprite `path` is there in the end.
    void RequireSprite(std::string path, std::string origin);

    struct WordPicture {
        std::string Picture;
        std::string Origin;
    };
    const std::map<std::string, WordPicture>& WordPictures() const { return _wordPictures; }
    /// From sprite to origin.
    const std::map<std::string, std::string>& RequiredSprites() const { return _requiredSprites; }

    /// Writes the bundles that changed and the index, and removes bundles that are gone. Gives the names written.
    std::vector<std::string> Finish();

private:
    struct Job {
        std::string Path;
        ContentKey Key;
        MakeFiles Make;
    };

    void DeclareSourceBundles();
    void WriteBundle(const BundleInfo& bundle, const std::vector<const Job*>& jobs) const;
    void WriteIndex();

    BuildFolders _folders;
    ContentCache _cache;
    std::vector<std::string> _sources;
    std::set<std::string> _taken;
    BundleIndex _index;
    std::vector<Job> _jobs;
    std::map<std::string, WordPicture> _wordPictures;
    std::map<std::string, std::string> _requiredSprites;
};

} // namespace Brindle
