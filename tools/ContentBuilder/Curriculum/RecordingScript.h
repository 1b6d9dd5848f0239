#pragma once

#include "Curriculum/Curriculum.h"
#include "Learning/VoiceOvers/VoiceOverIndex.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Brindle {

/// Everything that one voice has to say: each single token of its groups, and longer runs of tokens on top.
class RecordingScript {
public:
    explicit RecordingScript(const Curriculum& curriculum) : _curriculum(curriculum) {}

    /// Throws `std::invalid_argument` for a prompt of the group that would not be spoken in full.
    void AddGroup(const CurriculumGame& game, const CurriculumGroup& group);

    /// What is said in each clip, by the clip's name.
    std::map<std::string, std::string> Clips() const;
    VoiceOverIndex Index() const;

private:
    struct Line {
        std::string Text;
        /// The identifiers of the nodes that are spoken whole.
        std::vector<std::string> Words;
    };

    void AddTokens(const LanguageNodeReplete& replete);
    void AddPartTokens(const std::string& nodeToken, const TemplateParts& parts, std::size_t initialIndex);
    void AddWordByWord(std::span<const std::string> tokens);
    void AddRun(std::span<const std::string> tokens);
    void Add(const std::string& searchName, Line line);
    const Line& LineOf(const std::string& token) const;

    static std::string ClipName(const std::string& searchName, const Line& line);

    const Curriculum& _curriculum;
    std::map<std::string, Line> _lines;
};

} // namespace Brindle
