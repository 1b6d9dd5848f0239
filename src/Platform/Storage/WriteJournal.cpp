/*
 * Appends begin and end lines for file changes to one log per process, and parses such a log back
 * into the states each path may be in. `Begin` takes a number under the mutex and writes one line
 * per touched path; `End` repeats that number with the result. `Reading` replays the lines in
 * order, holding a change as pending until its end line settles or drops it.
 */
#include "Platform/Storage/WriteJournal.h"

#include "Engine/Core/Text.h"
#include "Platform/Security/Crypto.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Brindle::WriteJournal {

namespace {

struct OpenJournal {
    std::mutex Mutex;
    // -1 means closed. It is atomic because `IsOpen` reads it without the mutex; the other
    // functions hold the lock.
    std::atomic<int> Descriptor = -1;
    // Guarded by the mutex. Reopening does not reset it, so a number is not used twice within one
    // process.
    std::uint64_t Count = 0;
};

OpenJournal& Journal() {
    static OpenJournal journal;
    return journal;
}

// One write for each line group, so that a killed process leaves no half of one but the last.
void WriteLine(const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        // `write` may take only part of the text, so the loop resumes after the bytes already
        // written.
        const ssize_t count = write(Journal().Descriptor, text.data() + written, text.size() - written);
        if (count <= 0) {
            return;
        }
        written += static_cast<std::size_t>(count);
    }
}

} // namespace

void Open(const std::filesystem::path& file) {
    const std::lock_guard lock(Journal().Mutex);
    // `O_APPEND` puts each write at the current end of the file, so processes that share the
    // journal do not overwrite each other's lines.
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw std::runtime_error("Cannot open the write journal " + file.string());
    }
    // The new descriptor is in place before the old one closes, and a failed open throws before
    // this point, leaving the earlier journal in use.
    if (const int old = Journal().Descriptor.exchange(descriptor); old >= 0) {
        close(old);
    }
}

void Close() {
    const std::lock_guard lock(Journal().Mutex);
    if (const int old = Journal().Descriptor.exchange(-1); old >= 0) {
        close(old);
    }
}

bool IsOpen() {
    return Journal().Descriptor >= 0;
}

// The number holds the process id in the upper 32 bits and the counter in the lower: process 5
// logs its first change as 5 * 4294967296 + 1 = 21474836481. A removed path is logged with "-" as
// its digest.
std::uint64_t Begin(const std::vector<Outcome>& outcomes) {
    const std::lock_guard lock(Journal().Mutex);
    if (Journal().Descriptor < 0) {
        return 0;
    }
    // Several processes write one journal in turn; the process number keeps their changes apart.
    const std::uint64_t change = (static_cast<std::uint64_t>(getpid()) << 32) | ++Journal().Count;
    std::string lines;
    for (const Outcome& outcome : outcomes) {
        lines += fmt::format("B\t{}\t{}\t{}\n", change, outcome.Digest.value_or("-"), outcome.Path.string());
    }
    WriteLine(lines);
    return change;
}

void End(std::uint64_t change, bool succeeded) {
    const std::lock_guard lock(Journal().Mutex);
    // 0 comes from a `Begin` that found the journal closed, so such a change gets no end line even
    // if the journal has opened since.
    if (change != 0 && Journal().Descriptor >= 0) {
        WriteLine(fmt::format("E\t{}\t{}\n", change, succeeded ? "ok" : "failed"));
    }
}

std::string DigestOf(std::string_view bytes) {
    return Crypto::Sha256Hex(bytes);
}

Reading::Reading(std::string_view text) {
    // Finds or adds the path's history. Use the reference at once: adding another path may move
    // the vector's elements.
    const auto historyOf = [this](const std::filesystem::path& path) -> PathHistory& {
        const auto found = std::ranges::find(_paths, path, &std::pair<std::filesystem::path, PathHistory>::first);
        return found != _paths.end() ? found->second : _paths.emplace_back(path, PathHistory()).second;
    };
    std::vector<std::string> lines = Split(text, '\n');
    // The last line is torn or empty: a torn begin had not started its change, and a torn end leaves it open.
    lines.pop_back();
    for (const std::string& line : lines) {
        const std::vector<std::string> parts = Split(line, '\t');
        const std::optional<std::uint64_t> change =
            parts.size() >= 3 ? ParseNumber<std::uint64_t>(parts[1]) : std::nullopt;
        if (!change) {
            continue;
        }
        if (parts[0] == "B" && parts.size() == 4) {
            historyOf(parts[3]).Pending.emplace_back(*change, parts[2] == "-" ? std::nullopt : std::optional(parts[2]));
        } else if (parts[0] == "E") {
            const bool succeeded = parts[2] == "ok";
            for (auto& [path, history] : _paths) {
                const auto found = std::ranges::find(history.Pending, *change, &PathHistory::Change::first);
                if (found == history.Pending.end()) {
                    continue;
                }
                if (succeeded) {
                    // A path has one change at a time, so what a killed process left open ends here too.
                    history.Settled = found->second;
                    history.Pending.clear();
                } else {
                    // A failed change counts as undone: only its own entry goes, and `Settled`
                    // keeps the earlier state.
                    history.Pending.erase(found);
                }
            }
            // Counted once per end line, however many paths the change touched.
            ++(succeeded ? _succeeded : _failed);
        }
    }
    // A change that touches three paths is pending in each of them, so distinct numbers are
    // collected to count it once.
    std::vector<std::uint64_t> open;
    for (const auto& [path, history] : _paths) {
        for (const auto& pending : history.Pending) {
            if (std::ranges::find(open, pending.first) == open.end()) {
                open.push_back(pending.first);
            }
        }
    }
    _unfinished = static_cast<int>(open.size());
}

std::vector<std::filesystem::path> Reading::Paths() const {
    std::vector<std::filesystem::path> paths;
    for (const auto& [path, history] : _paths) {
        paths.push_back(path);
    }
    return paths;
}

// After "B 7 abc", "E 7 ok" and "B 8 -" for one path, the result is {abc, nothing}: the kill may
// have come before or after the removal. The settled state comes first.
std::vector<std::optional<std::string>> Reading::AllowedStates(const std::filesystem::path& path) const {
    const auto found = std::ranges::find(_paths, path, &std::pair<std::filesystem::path, PathHistory>::first);
    if (found == _paths.end()) {
        return {std::nullopt};
    }
    std::vector<std::optional<std::string>> states{found->second.Settled};
    for (const auto& pending : found->second.Pending) {
        states.push_back(pending.second);
    }
    return states;
}

} // namespace Brindle::WriteJournal
