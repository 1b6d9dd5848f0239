/*
 * Reads whole files and changes them under a journal. Replacing, appending, renaming and removing
 * each hand the journal two callables: one that lists what every touched path will hold
 * afterwards, as a digest or as missing, and one that makes the change. Replacing goes through a
 * draft in the same folder, while appending works in place and cuts the file back on failure.
 * Failed system calls surface as std::system_error, which the cleanup handlers catch and pass on.
 * The fault arguments imitate a full disk at a chosen step.
 */
#include "Platform/Storage/Disk.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Platform/Storage/WriteJournal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

namespace Brindle::Disk {

namespace fs = std::filesystem;

namespace {

// Relies on errno still belonging to the call that gave the result, so nothing may come between
// the two. The message carries only the file's name, not its folder.
template <typename Result>
Result Check(Result result, const fs::path& path) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), path.filename().string());
    }
    return result;
}

[[noreturn]] void ThrowFull(const fs::path& path) {
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device), path.filename().string());
}

/// A failing write still fills the disk with its first half, as one does when the space runs out.
void WriteAll(const Descriptor& target, std::string_view bytes, const fs::path& path, Fault fault = Fault::None) {
    if (fault == Fault::Write) {
        WriteAll(target, bytes.substr(0, bytes.size() / 2), path);
        ThrowFull(path);
    }
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered, so the loop drops what was taken and offers
        // the rest. An interrupted call is repeated.
        bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(write(target.Number(), bytes.data(), bytes.size())), path));
    }
}

// An unset or empty HOME falls back to the user database, and a user missing there to the current
// folder.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

std::optional<std::string> DigestOfFile(const fs::path& file) {
    const std::optional<std::string> bytes = Read(file);
    return bytes ? std::optional(WriteJournal::DigestOf(*bytes)) : std::nullopt;
}

/// A path and every file below it, each becoming missing.
std::vector<WriteJournal::Outcome> Removals(const fs::path& path) {
    std::vector<WriteJournal::Outcome> outcomes{{path, std::nullopt}};
    std::error_code error;
    // For a plain file the iterator cannot open, so the list holds just the path itself. An error
    // midway ends the walk with what was found so far.
    for (fs::recursive_directory_iterator entry(path, error); !error && entry != fs::recursive_directory_iterator();
         entry.increment(error)) {
        outcomes.push_back({entry->path(), std::nullopt});
    }
    return outcomes;
}

constexpr std::string_view DraftPrefix = ".draft-";

/// Each write has a draft of its own, so that writers into one folder never rename each other's. The process number
/// in its name tells whose it is.
fs::path NewDraft(const fs::path& folder) {
    // The counter is atomic because threads share the process number: process 812 names its third
    // draft ".draft-812-3".
    static std::atomic<std::uint64_t> count = 0;
    return folder / fmt::format("{}{}-{}", DraftPrefix, getpid(), ++count);
}

/// Removes the drafts that ended processes left in `folder`, once for each folder that a process writes into. A live
/// process's drafts stay: it may be renaming one now.
void SweepDrafts(const fs::path& folder) {
    static std::mutex mutex;
    static std::set<fs::path> swept;
    {
        const std::lock_guard lock(mutex);
        // The folder is marked before it is swept, so a second thread goes on without waiting for
        // the sweep.
        if (!swept.insert(folder).second) {
            return;
        }
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        // The one name that every write once shared.
        bool isLeftOver = name == ".draft";
        if (name.starts_with(DraftPrefix)) {
            const std::string_view rest = std::string_view(name).substr(DraftPrefix.size());
            const pid_t owner = ParseNumber<pid_t>(rest.substr(0, rest.find('-'))).value_or(0);
            // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH
            // proves it gone, as a live process of another user gives EPERM. An unreadable number
            // becomes 0 and keeps the file; 0 and negative numbers would address process groups.
            isLeftOver = owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH;
        }
        if (isLeftOver) {
            unlink(entry->path().c_str());
        }
    }
}

} // namespace

// Close-on-exec keeps the descriptor, and any lock held through it, from passing to a program that
// this process starts. The mode matters only when the flags create the file.
Descriptor::Descriptor(const fs::path& path, int flags)
    : _number(Check(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR), path)) {}

Descriptor::~Descriptor() {
    close(_number);
}

std::optional<std::string> Read(const fs::path& file) {
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    std::string bytes(fs::file_size(file), '\0');
    const Descriptor source(file, O_RDONLY);
    std::size_t filled = 0;
    // The loop ends at the end of the file or when the buffer is full, since a read of zero bytes
    // returns 0. A file that shrank after its size was taken is trimmed below; bytes added since
    // then are not read.
    while (const auto count =
               Check(TEMP_FAILURE_RETRY(read(source.Number(), bytes.data() + filled, bytes.size() - filled)), file)) {
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

// Other readers see either the old file or the new one, because the rename swaps them in one step.
// That needs the draft to be in the same folder, as a rename cannot cross file systems.
void Replace(const fs::path& file, std::string_view bytes, Fault fault) {
    const auto outcomes = [&] { return std::vector<WriteJournal::Outcome>{{file, WriteJournal::DigestOf(bytes)}}; };
    WriteJournal::Around(outcomes, [&] {
        const fs::path folder = file.parent_path();
        MakeFolders(folder);
        SweepDrafts(folder);
        const fs::path draft = NewDraft(folder);
        try {
            const Descriptor target(draft, O_WRONLY | O_CREAT | O_TRUNC);
            WriteAll(target, bytes, file, fault);
            // The content must reach the disk before the rename, or a power cut could leave the
            // new name on an incomplete file. A simulated fault sets errno and yields -1, just as
            // a failing call would.
            Check(fault == Fault::Sync ? (errno = ENOSPC, -1) : fsync(target.Number()), file);
            Check(fault == Fault::Rename ? (errno = ENOSPC, -1) : rename(draft.c_str(), file.c_str()), file);
        } catch (const std::system_error&) {
            unlink(draft.c_str());
            throw;
        }
        // Makes the rename outlast a power cut. Some file systems cannot sync a folder, which is no failure.
        fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number());
    });
}

void Append(const fs::path& file, std::string_view bytes, Fault fault) {
    const auto outcomes = [&] {
        // The digest covers the whole file as it will be, so the old content is read and joined
        // with the new bytes. A missing file counts as empty.
        return std::vector<WriteJournal::Outcome>{
            {file, WriteJournal::DigestOf(Read(file).value_or(std::string()).append(bytes))}};
    };
    WriteJournal::Around(outcomes, [&] {
        MakeFolders(file.parent_path());
        const Descriptor target(file, O_WRONLY | O_CREAT | O_APPEND);
        const auto oldSize = fs::file_size(file);
        try {
            // There is no draft to sync or rename here, so every kind of fault becomes a failing
            // write.
            WriteAll(target, bytes, file, fault == Fault::None ? fault : Fault::Write);
        } catch (const std::system_error&) {
            // Cuts off a half-written addition: a 100-byte file that grew to 130 before the
            // failure returns to 100.
            fs::resize_file(file, oldSize);
            throw;
        }
    });
}

void Rename(const fs::path& from, const fs::path& to) {
    const auto outcomes = [&] {
        return std::vector<WriteJournal::Outcome>{{to, DigestOfFile(from)}, {from, std::nullopt}};
    };
    WriteJournal::Around(outcomes, [&] { fs::rename(from, to); });
}

void Remove(const fs::path& fileOrFolder) {
    WriteJournal::Around([&] { return Removals(fileOrFolder); }, [&] { fs::remove_all(fileOrFolder); });
}

// Works upwards until it meets an existing folder or an empty path, then makes the missing ones on
// the way back, each for the owner only. EEXIST is accepted because another thread or process may
// make the same folder between the test and the call.
void MakeFolders(const fs::path& folder) {
    if (folder.empty() || fs::is_directory(folder)) {
        return;
    }
    MakeFolders(folder.parent_path());
    if (const int result = mkdir(folder.c_str(), S_IRWXU); errno != EEXIST) {
        Check(result, folder);
    }
}

// Never throws for a failed rename; the log tells of it instead. Earlier copies are kept:
// "a.json.damaged" is followed by "a.json.damaged-2".
void KeepAside(const fs::path& file, std::string_view reason) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    Log::Warning(
        fmt::format("{} is damaged ({}); {}", file.filename().string(), reason,
                    error ? "it could not be kept aside: " + error.message() : "kept as " + aside.filename().string()));
}

fs::path UserFolder(const char* variable, std::string_view fallback) {
    const char* value = std::getenv(variable);
    // A relative value is ignored like an unset one, since it would depend on the current folder.
    return (value != nullptr && *value == '/' ? fs::path(value) : HomeFolder() / fallback) / "brindle";
}

} // namespace Brindle::Disk
