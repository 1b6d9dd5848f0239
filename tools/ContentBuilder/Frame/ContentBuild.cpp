/*
 * Plans the output of a build and then writes it as one zip per bundle. The constructor lists the
 * sources and declares their bundles; after that, sources are taken and jobs queued, which stay
 * unmade until Finish. Finish assigns the jobs to their bundles, hashes their keys, remakes just
 * the bundles whose zip does not end with the new hash, and writes the index last because it needs
 * the size of each zip.
 */
#include "Frame/ContentBuild.h"

#include "Frame/Files.h"
#include "Frame/Parallel.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>

namespace Brindle {
namespace {

constexpr std::string_view BundleFile = "/bundle.json";

/// Leaves out hidden files, notes for authors, and the files that lie in no folder.
std::vector<std::string> ListSources(const std::filesystem::path& root) {
    std::vector<std::string> sources;
    // The empty component makes the root end in a slash, so the cut paths begin with the folder
    // name and not with "/".
    const std::size_t rootLength = (root / "").native().size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string path = entry.path().native().substr(rootLength);
        // The second test catches hidden files deeper down and whatever lies in hidden folders.
        const bool isHidden = path.starts_with('.') || path.find("/.") != std::string::npos;
        if (entry.is_regular_file() && !isHidden && !path.ends_with(".md") && path.find('/') != std::string::npos) {
            sources.push_back(std::move(path));
        }
    }
    // Exists does a binary search and Untaken compares two sorted ranges, so both need this order.
    std::sort(sources.begin(), sources.end());
    return sources;
}

BundleInfo DefaultBundle(const std::string& folder) {
    const std::string name = std::filesystem::path(folder).filename();
    return {.Name = name, .Folder = folder};
}

BundleInfo ReadBundleFile(const ContentBuild& build, const std::string& path) {
    // For "maze/bundle.json" the folder is "maze", and so is the name unless the file gives
    // another.
    BundleInfo bundle = DefaultBundle(path.substr(0, path.size() - BundleFile.size()));
    const Json fields = build.ReadJson(path);
    for (const auto& field : fields.items()) {
        try {
            if (field.key() == "Name") {
                field.value().get_to(bundle.Name);
            } else if (field.key() == "Labels") {
                field.value().get_to(bundle.Labels);
            } else if (field.key() == "Scenes") {
                field.value().get_to(bundle.Scenes);
            } else {
                throw ContentError(path, fmt::format("\"{}\" is not Name, Labels or Scenes", field.key()));
            }
        } catch (const Json::exception& error) {
            throw ContentError(path, fmt::format("\"{}\": {}", field.key(), error.what()));
        }
    }
    return bundle;
}

void CheckBundle(const BundleInfo& bundle, const BundleIndex& others) {
    if (bundle.Name.empty() || bundle.Name.find('/') != std::string::npos) {
        throw ContentError(bundle.Folder, fmt::format("\"{}\" cannot be the name of a bundle", bundle.Name));
    }
    // Only bundles declared earlier are compared, so the one declared second is blamed for a
    // clash.
    for (const BundleInfo& other : others.Bundles) {
        if (other.Name == bundle.Name || other.Folder == bundle.Folder) {
            throw ContentError(bundle.Folder,
                               fmt::format("clashes with the bundle \"{}\" of {}", other.Name, other.Folder));
        }
    }
    // The navigation finds a scene by a part of its path.
    for (const std::string& scene : bundle.Scenes) {
        const std::string name = std::filesystem::path(scene).stem();
        // Each scene finds its own name once, so a count above one means that another path holds
        // it too: "play" also occurs in "maze/replay.json".
        const auto holdsName = [&](const std::string& other) { return other.find(name) != std::string::npos; };
        if (std::ranges::count_if(bundle.Scenes, holdsName) > 1) {
            throw ContentError(bundle.Folder + std::string(BundleFile),
                               fmt::format("the scene name \"{}\" occurs inside another scene's path", name));
        }
    }
}

/// A bundle's hash is its zip comment, so the file itself says whether it is up to date.
bool EndsWith(const std::filesystem::path& file, const std::string& hash) {
    std::string tail(hash.size(), '\0');
    std::ifstream stream(file, std::ios::binary);
    // If the file is missing or shorter than the hash, the seek fails and nothing is read, so the
    // bundle counts as out of date.
    stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    return tail == hash;
}

} // namespace

// The cache and the source list are built from _folders, as the parameter has been moved from by
// then; _folders must therefore stay declared before them.
ContentBuild::ContentBuild(BuildFolders folders)
    : _folders(std::move(folders)), _cache(_folders.Cache), _sources(ListSources(_folders.Source)) {
    DeclareSourceBundles();
}

void ContentBuild::DeclareSourceBundles() {
    // Folders with a bundle file come first, so they own their files before the rest falls to the
    // top folders. Taking the bundle files also keeps them out of Untaken.
    for (const std::string& path : Take("", BundleFile)) {
        DeclareBundle(ReadBundleFile(*this, path));
    }
    for (const std::string& path : _sources) {
        // The first file without an owner declares its top folder, and the others in there then
        // find it: "maze/a/b.json" gives the bundle "maze".
        if (_index.FindOwner(path) == nullptr) {
            DeclareBundle(DefaultBundle(path.substr(0, path.find('/'))));
        }
    }
}

std::vector<std::string> ContentBuild::Find(std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string> found;
    for (const std::string& path : _sources) {
        if (path.starts_with(prefix) && path.ends_with(suffix)) {
            found.push_back(path);
        }
    }
    return found;
}

std::vector<std::string> ContentBuild::Take(std::string_view prefix, std::string_view suffix) {
    std::vector<std::string> found = Find(prefix, suffix);
    _taken.insert(found.begin(), found.end());
    return found;
}

std::vector<std::string> ContentBuild::Untaken() const {
    std::vector<std::string> untaken;
    std::set_difference(_sources.begin(), _sources.end(), _taken.begin(), _taken.end(), std::back_inserter(untaken));
    return untaken;
}

bool ContentBuild::Exists(std::string_view path) const {
    return std::binary_search(_sources.begin(), _sources.end(), path);
}

std::string ContentBuild::Read(const std::string& path) const {
    return ReadWholeFile(_folders.Source / path);
}

Json ContentBuild::ReadJson(const std::string& path) const {
    try {
        return Json::parse(Read(path));
    } catch (const Json::exception& error) {
        throw ContentError(path, error.what());
    }
}

void ContentBuild::DeclareBundle(BundleInfo bundle) {
    CheckBundle(bundle, _index);
    // A reference from BundleOf must not be kept across this call, since the vector may move its
    // elements.
    _index.Bundles.push_back(std::move(bundle));
}

const BundleInfo& ContentBuild::BundleOf(const std::string& path) const {
    const BundleInfo* owner = _index.FindOwner(path);
    if (owner == nullptr) {
        throw ContentError(path, "lies in the folder of no bundle");
    }
    return *owner;
}

void ContentBuild::Add(std::string path, Bytes contents) {
    // The key must be made before the contents are moved away. It covers the bytes themselves, so
    // adding the same ones again does not make the bundle stale.
    const ContentKey key = ContentKey("file").Add(AsText(contents));
    AddLater(path, key, [file = OutputFile{path, std::move(contents)}] { return std::vector{file}; });
}

void ContentBuild::AddLater(std::string path, ContentKey key, MakeFiles make) {
    _jobs.push_back({std::move(path), std::move(key), std::move(make)});
}

void ContentBuild::AddCopy(std::string path, const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        throw ContentError(path, fmt::format("{} is missing; install what packages.txt lists", file.string()));
    }
    // Files of the system are large and change only with their package, so they are not read to be hashed.
    const ContentKey key = ContentKey("copy").Add(
        fmt::format("{} {} {}", file.string(), file_size(file), last_write_time(file).time_since_epoch().count()));
    AddLater(path, key, [path, file] { return std::vector<OutputFile>{{path, ToBytes(ReadWholeFile(file))}}; });
}

void ContentBuild::AddWordPicture(const std::string& path, const std::string& picture, const std::string& origin) {
    // Asking twice for the same picture is fine; the first origin is kept.
    const auto [entry, isNew] = _wordPictures.emplace(path, WordPicture{picture, origin});
    if (!isNew && entry->second.Picture != picture) {
        throw ContentError(origin, fmt::format("{} already shows {}", path, entry->second.Picture));
    }
}

void ContentBuild::RequireSprite(std::string path, std::string origin) {
    _requiredSprites.emplace(std::move(path), std::move(origin));
}

std::vector<std::string> ContentBuild::Finish() {
    // Sorting moves the bundles, so it must come before their addresses are taken as keys.
    std::ranges::sort(_index.Bundles, {}, &BundleInfo::Name);
    std::map<const BundleInfo*, std::vector<const Job*>> jobs;
    for (const Job& job : _jobs) {
        jobs[&BundleOf(job.Path)].push_back(&job);
    }

    std::vector<const BundleInfo*> stale;
    std::vector<std::string> names;
    for (BundleInfo& bundle : _index.Bundles) {
        ContentKey key = ContentKey("bundle 1").Add(bundle.Folder);
        // The lookup also creates an empty list for a bundle without jobs, which jobs.at needs
        // below. The jobs count in the order they were added, so a new order changes the hash too.
        for (const Job* job : jobs[&bundle]) {
            key.Add(job->Path).Add(job->Key);
        }
        bundle.Hash = key.Text();
        if (!EndsWith(_folders.Output / bundle.FileName(), bundle.Hash)) {
            stale.push_back(&bundle);
            names.push_back(bundle.Name);
        }
    }
    ParallelFor(stale.size(), [&](std::size_t index) { WriteBundle(*stale[index], jobs.at(stale[index])); });
    WriteIndex();
    return names;
}

void ContentBuild::WriteBundle(const BundleInfo& bundle, const std::vector<const Job*>& jobs) const {
    // Each job fills its own slot, so the threads share no element and the zip keeps the order of
    // the jobs, whichever ends first.
    std::vector<std::vector<OutputFile>> made(jobs.size());
    ParallelFor(jobs.size(), [&](std::size_t index) {
        try {
            made[index] = jobs[index]->Make();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            throw ContentError(jobs[index]->Path, error.what());
        }
    });

    std::vector<OutputFile> files;
    std::set<std::string> paths;
    for (std::vector<OutputFile>& group : made) {
        for (OutputFile& file : group) {
            // The slash keeps "maze2/a.json" out of the folder "maze". Inside the zip the folder
            // is dropped: "maze/tuning.json" becomes "tuning.json".
            if (!file.Path.starts_with(bundle.Folder + "/")) {
                throw ContentError(file.Path, "was made for the folder " + bundle.Folder);
            }
            if (!paths.insert(file.Path).second) {
                throw ContentError(file.Path, "is made twice");
            }
            files.push_back({file.Path.substr(bundle.Folder.size() + 1), std::move(file.Contents)});
        }
    }
    WriteWholeFile(_folders.Output / bundle.FileName(), AsText(MakeZip(files, bundle.Hash)));
}

void ContentBuild::WriteIndex() {
    // Bundles that were not rewritten are measured too, as no sizes are carried over from an
    // earlier run.
    for (BundleInfo& bundle : _index.Bundles) {
        bundle.Size = static_cast<std::int64_t>(file_size(_folders.Output / bundle.FileName()));
    }
    const std::filesystem::path file = _folders.Output / BundleIndex::FileName;
    const std::string text = _index.ToText();
    // An index with the same text is left alone, so its modification time stays.
    if (!exists(file) || ReadWholeFile(file) != text) {
        WriteWholeFile(file, text);
    }
    for (const auto& entry : std::filesystem::directory_iterator(_folders.Output)) {
        if (entry.path().extension() == ".zip" && _index.Find(entry.path().stem().native()) == nullptr) {
            std::filesystem::remove(entry.path());
        }
    }
}

} // namespace Brindle
