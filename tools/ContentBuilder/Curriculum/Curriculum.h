#pragma once

#include "Curriculum/LearningSource.h"
#include "Learning/Session/InputLearningInfo.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Brindle {

struct CurriculumNode {
    LanguageNodePtr Node;
    NodeSource Source;
    /// Whether it is a word of the vocabulary, which has a picture.
    bool IsVocabulary = false;

    const std::string& SpokenText() const { return Source.Say.empty() ? Node->RepresentationTextFormat() : Source.Say; }
};

struct CurriculumGroup {
    GroupSource Source;
    /// The group as a session would have it if every node were chosen.
    InputGroupPtr Members;

    const std::string& Identifier() const { return Members->GroupIdentifier; }
    std::vector<std::string> NodeIdentifiers() const;
};

struct CurriculumGame {
    std::string Identifier;
    bool IsMicroGame = false;
    std::vector<CurriculumGroup> Groups;

    /// Throws `std::invalid_argument` when there is none.
    const CurriculumGroup& Group(const std::string& identifier) const;
};

/// All that the app teaches: the nodes, and each game's groups of them. Numbers are derived from names, so they stay
/// the same however the files are rearranged. A mistake throws `std::invalid_argument` and names its entry.
class Curriculum {
public:
    void AddWords(const Json& words);
    void AddPhrases(const Json& phrases);
    const CurriculumGame& AddGame(const std::string& identifier, const Json& json);

    const std::vector<CurriculumNode>& Nodes() const { return _nodes; }
    const std::vector<CurriculumGame>& Games() const { return _games; }
    const CurriculumNode& Node(const std::string& identifier) const;

private:
    void AddNode(const std::string& identifier, NodeSource source, bool isVocabulary);
    CurriculumGroup MakeGroup(const std::string& game, const std::string& identifier, const Json& json);
    std::vector<std::string> MemberIdentifiers(const GroupSource& source) const;

    std::vector<CurriculumNode> _nodes;
    std::map<std::string, std::size_t> _nodeIndices;
    std::vector<CurriculumGame> _games;
    std::set<int> _nodeIds;
    std::set<int> _groupIds;
};

/// Runs `work`, and puts the name of the entry before the reason of whatever it throws.
template <typename Work>
void AtEntry(const std::string& entry, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::invalid_argument(entry + ": " + error.what());
    }
}

} // namespace Brindle
