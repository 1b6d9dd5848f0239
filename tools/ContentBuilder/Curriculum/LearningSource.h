/*
 * Defines the shapes of the learning entries and reads them from JSON without letting an unknown
 * key pass. Each struct lists its keys in Fields, and ReadStrictly checks the entry against that
 * list. Empty strings and zero numbers mostly mean "not given"; the curriculum code then derives a
 * value or skips the feature.
 */
#pragma once

#include "Engine/Core/Json.h"
#include "Learning/Core/KnowledgeLevel.h"

#include <optional>
#include <string>
#include <vector>

// The entries of the files in `content/learning`, as `content/README.md` describes them.
namespace Brindle {

/// A word of the vocabulary, or a phrase.
struct NodeSource {
    // If empty, a word takes its identifier with spaces for underscores, and a template is shown
    // as written.
    std::string Text;
    std::string Template;
    // What the voice says instead of the shown text; empty means the text itself.
    std::string Say;
    // If empty, a vocabulary word needs a sprite under its own name.
    std::string Picture;
    // In an adaptive group, a word outside the predefined runs is ranked at 2 plus this.
    int Priority = 1;
    std::vector<std::string> Tags;
    // Zero derives the number from the identifier; set one when the derived number is taken.
    int Id = 0;

    // A member missing from this list cannot be set, since ReadStrictly would refuse its key.
    static constexpr auto Fields() {
        return std::tuple{Field{"Text", &NodeSource::Text},
                          Field{"Template", &NodeSource::Template},
                          Field{"Say", &NodeSource::Say},
                          Field{"Picture", &NodeSource::Picture},
                          Field{"Priority", &NodeSource::Priority},
                          Field{"Tags", &NodeSource::Tags},
                          Field{"Id", &NodeSource::Id}};
    }
};

struct AdaptiveSource {
    std::vector<KnowledgeLevelEntity::FlagsType> Skills;
    // One threshold for all the listed skills.
    double Level = 0.6;
    // CheckAdaptive refuses values below 1, so the defaults of Acquisition and Retention do not
    // pass.
    int Acquisition = 0;
    int Retention = 0;
    bool SizeRestricted = false;

    int Total() const { return Acquisition + Retention; }

    static constexpr auto Fields() {
        return std::tuple{Field{"Skills", &AdaptiveSource::Skills}, Field{"Level", &AdaptiveSource::Level},
                          Field{"Acquisition", &AdaptiveSource::Acquisition},
                          Field{"Retention", &AdaptiveSource::Retention},
                          Field{"SizeRestricted", &AdaptiveSource::SizeRestricted}};
    }
};

/// What is recorded on top of the single parts of a group's sentences.
enum class RecordingStyle { Parts, WordByWord, Whole };

struct GroupSource {
    // Nodes with this tag join the group after those in Words.
    std::string Tag;
    std::vector<std::string> Words;
    Json Phrases = Json::object();
    std::vector<std::string> First;
    std::vector<std::string> Second;
    // Without it the group is taught implicitly, and its nodes are used as they are.
    std::optional<AdaptiveSource> Adaptive;
    bool SaidByChild = false;
    // Groups of the same game, one for each place of a template.
    std::vector<std::string> Blanks;
    std::string FollowedBy;
    RecordingStyle Record = RecordingStyle::Parts;
    // Each name must be a key of the voices file.
    std::vector<std::string> Voices{""};
    int ExternalId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"Tag", &GroupSource::Tag},
                          Field{"Words", &GroupSource::Words},
                          Field{"Phrases", &GroupSource::Phrases},
                          Field{"First", &GroupSource::First},
                          Field{"Second", &GroupSource::Second},
                          Field{"Adaptive", &GroupSource::Adaptive},
                          Field{"SaidByChild", &GroupSource::SaidByChild},
                          Field{"Blanks", &GroupSource::Blanks},
                          Field{"FollowedBy", &GroupSource::FollowedBy},
                          Field{"Record", &GroupSource::Record},
                          Field{"Voices", &GroupSource::Voices},
                          Field{"ExternalId", &GroupSource::ExternalId}};
    }
};

struct GameSource {
    bool IsMicroGame = false;
    Json Groups = Json::object();

    static constexpr auto Fields() {
        return std::tuple{Field{"IsMicroGame", &GameSource::IsMicroGame}, Field{"Groups", &GameSource::Groups}};
    }
};

/// Reads an entry, and refuses a key that it does not have: a misspelt one would otherwise be ignored in silence.
template <typename Source>
Source ReadStrictly(const Json& json) {
    Source source = json.get<Source>();
    // Known keys are struck from a copy, and whatever is left is unknown. With "Text" and "Sya" in
    // the entry, "Sya" remains and is named in the error.
    Json unknown = json;
    ForEachField(source, [&](std::string_view name, const auto&) { unknown.erase(std::string(name)); });
    if (!unknown.empty()) {
        throw std::invalid_argument(fmt::format("unknown key \"{}\"", unknown.begin().key()));
    }
    return source;
}

} // namespace Brindle
