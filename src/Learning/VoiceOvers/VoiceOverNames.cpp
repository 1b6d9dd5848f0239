/*
 * Derives from repletes the tokens and names by which recordings are looked up. VoiceOverTokens
 * builds one string for the whole list and splits it again: a plain node gives one token, a
 * sentence template one for each spoken piece, with nested builders for repeated parts. Runs of
 * these tokens then become search names, and the whole list becomes the full id.
 */
#include "Learning/VoiceOvers/VoiceOverNames.h"

#include "Engine/Core/Text.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Content/ConsonantVowelUtils.h"
#include "Learning/Content/TemplateBlanks.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {
namespace {

using namespace VoiceOverNameConstants;

const LanguageNodeEntity& SourceOf(const LanguageNodeReplete& replete) {
    if (!replete.Source || !replete.Group) {
        throw std::invalid_argument("A voice-over needs a language node and its group");
    }
    return *replete.Source;
}

/// Names one list of parts: a node's own template, or one repetition within it.
class PartTemplateItemsVoiceOverStringBuilder {
public:
    // Source and parts are kept as references and the blanks as a view, so they must outlive the
    // builder. With an initialIndex of 2, the first part is numbered 3.
    PartTemplateItemsVoiceOverStringBuilder(const LanguageNodeReplete& source, const TemplateParts& parts,
                                            std::span<const LanguageNodeReplete> blankNodes, std::size_t initialIndex)
        : _source(source), _parts(parts), _blankNodes(blankNodes), _blanks(parts, blankNodes.size()),
          _initialIndex(initialIndex) {}

    std::string Build() const {
        std::string id;
        for (std::size_t index = 0; index < _parts.size(); ++index) {
            const auto* text = _parts[index].As<PartsTemplateTextItem>();
            // A lone space gets no token but still takes up an index: in the parts "See", " ",
            // "now" the last is numbered 3.
            if (text && text->Content == " ") {
                continue;
            }
            id += BuildPiece(index);
            // The result of BuildRepetitions can already end with a separator, and must not get a
            // second one.
            if (index + 1 < _parts.size() && !id.ends_with(IdentifierSeparator)) {
                id += IdentifierSeparator;
            }
        }
        return id;
    }

private:
    std::string BuildPiece(std::size_t index) const {
        const PartsTemplateItem& part = _parts[index];
        if (part.As<PartsTemplateBlankItem>()) {
            // A blank is named by the token of the node that fills it, so it can share a recording
            // with that node spoken alone.
            return VoiceOverNodeToken(_blankNodes[_blanks.FillerOf(index)]);
        }
        if (const auto* repetition = part.As<PartsTemplateRepetitivePartsItem>()) {
            return BuildRepetitions(*repetition, index);
        }
        std::string token =
            fmt::format("{}{}{}", VoiceOverNodeToken(_source), PartSeparator, _initialIndex + index + 1);
        if (part.As<PartsTemplateConsonantVowelDependencyItem>()) {
            // The wording of an article depends on the part after it, so each of its two forms has
            // its own token.
            token += {PartSeparator, IsFollowedByConsonant(index) ? Consonant : Vowel};
        }
        return token;
    }

    std::string BuildRepetitions(const PartsTemplateRepetitivePartsItem& repetition, std::size_t index) const {
        std::string id;
        // Each repeated filler gets its own pass over the parts, as the sole blank of a nested
        // builder.
        for (const LanguageNodeReplete& blank : _blanks.Repeated(_blankNodes)) {
            id += PartTemplateItemsVoiceOverStringBuilder(_source, repetition.Parts, {&blank, 1}, index).Build();
            id += IdentifierSeparator;
        }
        return id;
    }

    bool IsFollowedByConsonant(std::size_t index) const {
        return ConsonantVowelUtils::IsFirstSoundConsonant(GetPartItemText(index + 1));
    }

    std::string GetPartItemText(std::size_t index) const {
        if (index >= _parts.size()) {
            throw std::out_of_range("A template ends with an article");
        }
        const PartsTemplateItem& part = _parts[index];
        if (const auto* text = part.As<PartsTemplateTextItem>()) {
            return text->Content;
        }
        if (part.As<PartsTemplateBlankItem>()) {
            return SourceOf(_blankNodes[_blanks.FillerOf(index)]).RepresentationTextFormat();
        }
        if (const auto* article = part.As<PartsTemplateConsonantVowelDependencyItem>()) {
            // An article before another article depends in turn on what follows that one. The
            // index grows with each step, so the recursion ends at the latest with the exception
            // above.
            return IsFollowedByConsonant(index) ? article->ConsonantValue : article->VowelValue;
        }
        CDebug::LogError("No case for processing that type of PartsTemplateItem RepetitiveParts");
        return "";
    }

    const LanguageNodeReplete& _source;
    const TemplateParts& _parts;
    std::span<const LanguageNodeReplete> _blankNodes;
    TemplateBlanks _blanks;
    std::size_t _initialIndex;
};

} // namespace

std::string LanguageNodeVoiceOverStringBuilder::Build(const RepleteList& languageNodes) {
    std::vector<std::string> ids;
    std::ranges::transform(languageNodes, std::back_inserter(ids), BuildSingle);
    return Join(ids, {&IdentifierSeparator, 1});
}

std::string LanguageNodeVoiceOverStringBuilder::BuildSingle(const LanguageNodeReplete& replete) {
    const LanguageNodeEntity& source = SourceOf(replete);
    // Blanks given to a node that is not a sentence template play no part in its name.
    if (!source.IsSentenceTemplate()) {
        return VoiceOverNodeToken(replete);
    }
    return PartTemplateItemsVoiceOverStringBuilder(replete, *source.TryGetParts(), replete.Blanks, 0).Build();
}

std::string VoiceOverNodeToken(const LanguageNodeReplete& replete) {
    // SourceOf also rejects a missing group, so it has to come before the line that reads
    // ExternalId.
    const int id = SourceOf(replete).Id;
    return fmt::format("{}{}{}", replete.Group->ExternalId, GroupNodeSeparator, id);
}

std::vector<std::string> VoiceOverTokens(const RepleteList& languageNodes) {
    if (languageNodes.empty()) {
        return {};
    }
    // Splitting the joined string gives the pieces of a template the same standing as whole nodes,
    // so a recorded run may cross from one node into the next. An ExternalId that held the
    // separator would come apart here.
    return Split(LanguageNodeVoiceOverStringBuilder::Build(languageNodes), IdentifierSeparator);
}

std::string VoiceOverSearchName(ListChunk<std::string> tokens) {
    return ListChunkExtensions::ToStringCombined(tokens, IdentifierSeparator);
}

std::string VoiceOverFullId(const std::vector<std::string>& tokens) {
    return ListChunkExtensions::ToString(ListChunk(tokens), NodesTerminator);
}

} // namespace Brindle
