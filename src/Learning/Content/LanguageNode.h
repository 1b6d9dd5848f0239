#pragma once

#include "Learning/Content/Representation.h"
#include "Learning/Core/KnowledgeLevel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindle {

enum class LanguageNodeType { None, Word, Letter, PartOfSpeech, GrammarConcept, GrammarRule, Idiom, LanguageConstruct };
enum class TemplateType { None, Parts };
enum class VisibilityType { Visible, Disabled };

/// The app versions in which something is offered. An absent bound does not limit.
struct LanguageNodeAppVersionRange {
    static constexpr char FirstVersion[] = "1.0.0";

    std::optional<std::string> Min;
    std::optional<std::string> Max;
};

struct LanguageNodeEntity;
/// A store may hand out several objects for one node, so compare content identifiers and not pointers.
using LanguageNodePtr = std::shared_ptr<LanguageNodeEntity>;
using LanguageNodeList = std::vector<LanguageNodePtr>;

/// The unit of learning content: a word, a phrase or a sentence template, with the text that is shown and spoken.
struct LanguageNodeEntity {
    /// Names the node's document and its voice-over clips.
    int Id = 0;
    std::string ContentIdentifier;
    LanguageNodeAppVersionRange AppVersionRange;
    LanguageNodeType NodeType = LanguageNodeType::None;
    VisibilityType Visibility = VisibilityType::Visible;
    Brindle::RepresentationContainer RepresentationContainer;
    int Priority = 0;
    /// The priority in the learning data group that last handed the node out.
    int SelectionPriority = 0;

    /// Throws `std::runtime_error` when the node has none, as does everything below.
    const Representation& CommonRepresentation() const;
    TemplateType RepresentationTemplateType() const;
    const std::string& RepresentationTextFormat() const;
    /// Null when there is no template.
    const TemplateParts* TryGetParts() const;
    /// Whether texts and voice-overs are assembled from the parts.
    bool IsSentenceTemplate() const;

    /// The text to show, with the blanks filled in order. Throws `std::out_of_range` when the nodes run short.
    std::string BuildString(const LanguageNodeList& blankNodes = {}) const;
};

/// One child's knowledge of one node. It is shared, and changed in place.
struct LanguageNodeStateEntity {
    /// Where every skill starts for a node that the child has not met.
    static constexpr float InitialLevel = 0.2f;

    std::string ContentIdentifier;
    KnowledgeLevelEntity KnowledgeLevels;
};

using LanguageNodeStatePtr = std::shared_ptr<LanguageNodeStateEntity>;
using LanguageNodeStateList = std::vector<LanguageNodeStatePtr>;

} // namespace Brindle
