#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A log of every change to the files of the data folder, for tests that kill the app or fail its writes. A change
/// is logged before it starts, with the content digest that each path it touches will have, and again once it has
/// ended, so a checker can tell which states each file may be in. It is off, and costs nothing, unless opened.
namespace Brindle::WriteJournal {

/// What one path holds after a change: a digest, or nothing when the change removes it.
struct Outcome {
    std::filesystem::path Path;
    std::optional<std::string> Digest;
};

/// Process-wide. Lines are added to `file`, which outlives a killed process because each is one write.
void Open(const std::filesystem::path& file);
void Close();
bool IsOpen();

/// Returns the change's number, 0 when the journal is closed.
std::uint64_t Begin(const std::vector<Outcome>& outcomes);
void End(std::uint64_t change, bool succeeded);

/// The digest that files are logged with.
std::string DigestOf(std::string_view bytes);

/// Logs a change around `work`, when the journal is open: `outcomes` is asked only then.
template <class Outcomes, class Work>
void Around(Outcomes outcomes, Work&& work) {
    if (!IsOpen()) {
        work();
        return;
    }
    const std::uint64_t change = Begin(outcomes());
    try {
        work();
    } catch (...) {
        End(change, false);
        throw;
    }
    End(change, true);
}

/// A parsed journal: for each path, the states that it may be in now.
class Reading {
public:
    explicit Reading(std::string_view text);

    /// The paths that the journal names.
    std::vector<std::filesystem::path> Paths() const;
    /// The digest after the last change that ended well, and of each change that began and never ended; nothing
    /// stands for a missing file. A path that the journal never names may only be missing.
    std::vector<std::optional<std::string>> AllowedStates(const std::filesystem::path& path) const;
    /// Changes that began and never ended, and those that ended.
    int Unfinished() const { return _unfinished; }
    int Failed() const { return _failed; }
    int Succeeded() const { return _succeeded; }

private:
    struct PathHistory {
        std::optional<std::string> Settled;
        using Change = std::pair<std::uint64_t, std::optional<std::string>>;
        std::vector<Change> Pending;
    };
    std::vector<std::pair<std::filesystem::path, PathHistory>> _paths;
    int _unfinished = 0;
    int _failed = 0;
    int _succeeded = 0;
};

} // namespace Brindle::WriteJournal
