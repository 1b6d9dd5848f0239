#pragma once

#include "Engine/Core/Fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Brindle {

struct PartsTemplateItem;
using TemplateParts = std::vector<PartsTemplateItem>;

/// Literal text, spaces and punctuation included.
struct PartsTemplateTextItem {
    std::string Content;
};

/// A slot for another node.
struct PartsTemplateBlankItem {};

/// A text, such as "a " or "an ", that depends on the first sound of the next part.
struct PartsTemplateConsonantVowelDependencyItem {
    std::string ConsonantValue;
    std::string VowelValue;
};

/// Parts that are repeated for each node that no outer blank takes.
struct PartsTemplateRepetitivePartsItem {
    TemplateParts Parts;
    /// Shown once after the repetitions, if there are any. It is never spoken.
    std::string IfNotEmptyEndText;
};

/// One part of a sentence template.
struct PartsTemplateItem : std::variant<PartsTemplateTextItem, PartsTemplateBlankItem,
                                        PartsTemplateConsonantVowelDependencyItem, PartsTemplateRepetitivePartsItem> {
    using variant::variant;

    template <typename Kind>
    const Kind* As() const {
        return std::get_if<Kind>(this);
    }
};

/// A template names a kind of part that does not exist.
class UnknownTemplatePart : public std::invalid_argument {
public:
    using invalid_argument::invalid_argument;
};

/// One way of writing a node: its plain text and, for a sentence with blanks, its parts.
struct Representation {
    std::string Identifier;
    std::string TextFormat;
    std::optional<TemplateParts> Template;

    /// Without a fallback the "Identifier" member is required.
    static Representation FromJnode(const Json& json, std::optional<std::string_view> fallbackIdentifier = {});
    Json ToJson() const;
};

/// The representations of one node. Parsing is all or nothing: any mistake throws.
struct RepresentationContainer {
    static constexpr std::string_view CommonIdentifier = "Common";

    std::vector<Representation> Representations;

    /// Reads an array of representations, or an object that holds one under "Representations".
    static RepresentationContainer FromJson(const Json& json);
    static RepresentationContainer FromJsonString(std::string_view json);
    /// Reads the form of a node asset: one representation under "LanguageContent".
    static RepresentationContainer FromJsonString(std::string_view jsonSimplified, std::string_view fallbackIdentifier);

    /// The array of representations.
    Json ToJson() const;
};

/// The text of a JSON value: a string without its quotes, nothing for null, anything else as it is written.
std::string TextOfJson(const Json& value);

} // namespace Brindle
