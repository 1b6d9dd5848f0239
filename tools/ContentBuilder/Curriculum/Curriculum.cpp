/*
 * Turns the JSON entries of words, phrases and games into numbered nodes and groups, and refuses
 * whatever does not fit together. Words and phrases pass through AddNode, which checks the
 * identifier and claims a number; AddGame sends each group through MakeGroup, which adds the
 * group's own phrases and then looks its members up by identifier. Words and shared phrases must
 * therefore be added before the games that use them. Two sets of taken numbers, one for nodes and
 * one for groups, span the whole curriculum.
 */
#include "Curriculum/Curriculum.h"

#include "Curriculum/SentenceTemplate.h"
#include "Engine/Core/Text.h"

#include <algorithm>
#include <cstdint>

namespace Brindle {
namespace {

constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view IdentifierCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_";
constexpr std::uint32_t MostNodeIds = 99'999'999;
constexpr std::uint32_t MostGroupIds = 999'999;

// The reason is an ordinary argument and is built even when the condition holds, so it must not
// rely on the failure.
void Require(bool condition, const std::string& reason) {
    if (!condition) {
        throw std::invalid_argument(reason);
    }
}

/// FNV-1a. Stored documents are named by these numbers, so this must never change.
int NumberOf(std::string_view name, std::uint32_t most) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char character : name) {
        hash = (hash ^ character) * 16777619u;
    }
    // The remainder lies between 0 and most - 1, and adding one moves it to 1 up to most. Zero is
    // thus never derived; in the sources it means that no number was given. With most = 999'999, a
    // hash of 1'000'000 leaves 1 and gives 2.
    return static_cast<int>(hash % most) + 1;
}

// Two names can hash to the same number. The later entry is then refused, and the message names
// the key that sets a number by hand.
int Claim(std::set<int>& taken, int number, std::string_view key) {
    Require(number > 0 && taken.insert(number).second,
            fmt::format("the number {} is not free; give this entry an \"{}\" of its own", number, key));
    return number;
}

// A plain string is shorthand for an object with a single key: Template if it contains "{",
// otherwise Text. Tags, a spoken form or a fixed number need the object form.
NodeSource ReadPhrase(const Json& json) {
    if (!json.is_string()) {
        return ReadStrictly<NodeSource>(json);
    }
    const std::string text = json.get<std::string>();
    return Contains(text, "{") ? NodeSource{.Template = text} : NodeSource{.Text = text};
}

// A template that also has a Text shows that text; without one, the template itself serves as the
// text. A phrase with neither is refused here.
Representation RepresentationOf(const NodeSource& source) {
    Representation representation{std::string(RepresentationContainer::CommonIdentifier), source.Text};
    if (!source.Template.empty()) {
        representation.Template = ParseSentenceTemplate(source.Template);
        representation.TextFormat = source.Text.empty() ? source.Template : source.Text;
    }
    Require(!Trim(representation.TextFormat).empty(), "it has no text");
    return representation;
}

// With Acquisition 3 and Retention 2, First must list at least 5 words. Second may have any
// length, but the words of both runs must be members of the group.
void CheckAdaptive(const GroupSource& source, const std::vector<std::string>& members) {
    const AdaptiveSource& adaptive = *source.Adaptive;
    Require(!adaptive.Skills.empty(), "an adaptive group needs \"Skills\"");
    Require(adaptive.Acquisition >= 1 && adaptive.Retention >= 1,
            "\"Acquisition\" and \"Retention\" must be at least 1");
    Require(std::ssize(source.First) >= adaptive.Total(),
            fmt::format("\"First\" needs {} words, or the first run is short", adaptive.Total()));
    for (const std::vector<std::string>& run : {source.First, source.Second}) {
        for (const std::string& word : run) {
            Require(std::ranges::count(members, word) > 0, word + " is in a predefined run but not in the group");
        }
    }
}

} // namespace

std::vector<std::string> CurriculumGroup::NodeIdentifiers() const {
    std::vector<std::string> identifiers;
    for (const auto& [node] : Members->LearningDataItems) {
        identifiers.push_back(node->ContentIdentifier);
    }
    return identifiers;
}

const CurriculumGroup& CurriculumGame::Group(const std::string& identifier) const {
    const auto group = std::ranges::find(Groups, identifier, &CurriculumGroup::Identifier);
    Require(group != Groups.end(), "this game has no group " + identifier);
    return *group;
}

void Curriculum::AddWords(const Json& words) {
    for (const auto& [identifier, json] : words.items()) {
        AtEntry(identifier, [&] {
            NodeSource source = ReadStrictly<NodeSource>(json);
            // The identifier "ice_cream" gets the text "ice cream". It is filled in before
            // AddNode, so a repeated identifier is compared by its final text.
            if (source.Text.empty()) {
                source.Text = ReplaceAll(identifier, "_", " ");
            }
            AddNode(identifier, std::move(source), true);
        });
    }
}

void Curriculum::AddPhrases(const Json& phrases) {
    for (const auto& [identifier, json] : phrases.items()) {
        AtEntry(identifier, [&] { AddNode(identifier, ReadPhrase(json), false); });
    }
}

const CurriculumGame& Curriculum::AddGame(const std::string& identifier, const Json& json) {
    const GameSource source = ReadStrictly<GameSource>(json);
    CurriculumGame game{identifier, source.IsMicroGame};
    for (const auto& [name, group] : source.Groups.items()) {
        AtEntry(name, [&] { game.Groups.push_back(MakeGroup(identifier, name, group)); });
    }
    // The game is stored only once all its groups are made. The returned reference points into a
    // vector and may dangle after the next AddGame.
    return _games.emplace_back(std::move(game));
}

// The reference points into the node vector, so do not keep it across a call that adds nodes.
const CurriculumNode& Curriculum::Node(const std::string& identifier) const {
    const auto index = _nodeIndices.find(identifier);
    Require(index != _nodeIndices.end(), "there is no word " + identifier);
    return _nodes[index->second];
}

void Curriculum::AddNode(const std::string& identifier, NodeSource source, bool isVocabulary) {
    Require(!identifier.empty() && identifier.find_first_not_of(IdentifierCharacters) == std::string::npos,
            "an identifier is made of lower-case letters, digits and '_'");
    // Several groups may write the same phrase as long as every setting agrees; the node that was
    // added first is kept. Different settings under one identifier are an error.
    if (_nodeIndices.contains(identifier)) {
        Require(Json(Node(identifier).Source) == Json(source), "this identifier already stands for something else");
        return;
    }
    // A phrase counts as a word only if it has no template and consists of lower-case letters:
    // "jump" is a word, "jump up" and "Jump" are language constructs.
    const bool isWord =
        isVocabulary || (source.Template.empty() && source.Text.find_first_not_of(Letters) == std::string::npos);
    auto node = std::make_shared<LanguageNodeEntity>(
        LanguageNodeEntity{.Id = Claim(_nodeIds, source.Id != 0 ? source.Id : NumberOf(identifier, MostNodeIds), "Id"),
                           .ContentIdentifier = identifier,
                           .AppVersionRange = {LanguageNodeAppVersionRange::FirstVersion},
                           .NodeType = isWord ? LanguageNodeType::Word : LanguageNodeType::LanguageConstruct,
                           .RepresentationContainer = {{RepresentationOf(source)}},
                           .Priority = source.Priority});
    // The size before the push is the position of the new node. Indices are stored because they
    // stay valid when the vector grows, unlike pointers.
    _nodeIndices[identifier] = _nodes.size();
    _nodes.push_back({std::move(node), std::move(source), isVocabulary});
}

CurriculumGroup Curriculum::MakeGroup(const std::string& game, const std::string& identifier, const Json& json) {
    GroupSource source = ReadStrictly<GroupSource>(json);
    // The group's own phrases are among its members, and the lookup by Node below needs them to
    // exist already.
    AddPhrases(source.Phrases);
    const std::vector<std::string> identifiers = MemberIdentifiers(source);
    Require(!identifiers.empty(), "the group has no words or phrases");
    if (source.Adaptive) {
        // ReadStrictly looks only at the outermost keys of what it is given, so the nested object
        // is read once more just to catch its unknown keys.
        ReadStrictly<AdaptiveSource>(json.at("Adaptive"));
        CheckAdaptive(source, identifiers);
    }

    // The game is part of the hashed name, so two games can each have a group called "fruits".
    // Renaming either the game or the group changes a derived number.
    const int number = source.ExternalId != 0 ? source.ExternalId : NumberOf(game + "/" + identifier, MostGroupIds);
    auto members = std::make_shared<MiniGameInputLearningDataGroup>(identifier, Claim(_groupIds, number, "ExternalId"));
    for (const std::string& member : identifiers) {
        members->AddMiniGameInputLearningDataItem({Node(member).Node});
    }
    return {std::move(source), std::move(members)};
}

// The order is fixed: the listed words, then tagged nodes in the order they were added, then the
// group's own phrases. A tagged node that is already listed is not taken again.
std::vector<std::string> Curriculum::MemberIdentifiers(const GroupSource& source) const {
    std::vector<std::string> identifiers = source.Words;
    for (const CurriculumNode& node : _nodes) {
        const std::string& identifier = node.Node->ContentIdentifier;
        if (std::ranges::count(node.Source.Tags, source.Tag) > 0 && std::ranges::count(identifiers, identifier) == 0) {
            identifiers.push_back(identifier);
        }
    }
    for (const auto& phrase : source.Phrases.items()) {
        identifiers.push_back(phrase.key());
    }
    return identifiers;
}

} // namespace Brindle
