#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

/// The recordings of one voice: each search name (a run of tokens joined by '_') with the names of its takes.
class VoiceOverIndex {
public:
    using Takes = std::vector<std::string>;

    /// One step of covering a list of tokens with recordings.
    struct Match {
        int FirstToken = 0;
        /// Null when nothing is recorded for the token.
        const Takes* ClipNames = nullptr;
    };

    /// Throws `std::runtime_error` when the search name is already there.
    void Add(std::string searchName, Takes clipNames);

    /// Covers the tokens from the left, each time with the longest run that is recorded.
    std::vector<Match> Cover(const std::vector<std::string>& tokens) const;

    /// Adds the entries of the binary form. Throws `std::runtime_error` on damage, keeping the whole entries before it.
    void Read(std::string_view bytes);
    std::string Write() const;

private:
    const Takes* Find(std::string_view searchName) const;

    std::map<std::string, Takes, std::less<>> _searchNameToClipName;
};

} // namespace Brindle
