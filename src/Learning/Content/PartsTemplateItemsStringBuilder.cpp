/*
 * Builds the text of a sentence template by joining the texts of its parts in order. A part's text
 * may depend on the part after it or on the nodes that fill the blanks, and `TemplateBlanks`
 * decides which node goes where. Repetitive parts are built by a nested builder for each node, so
 * a template can contain further templates.
 */
#include "Learning/Content/PartsTemplateItemsStringBuilder.h"

#include "Engine/Core/Text.h"
#include "Learning/Content/ConsonantVowelUtils.h"

#include <stdexcept>

namespace Brindle {

PartsTemplateItemsStringBuilder::PartsTemplateItemsStringBuilder(const TemplateParts& parts,
                                                                 std::span<const LanguageNodePtr> blankNodes)
    : _parts(parts), _blankNodes(blankNodes), _blanks(parts, blankNodes.size()) {}

std::string PartsTemplateItemsStringBuilder::Build() const {
    std::string text;
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        text += GetPartItemText(index);
    }
    return text;
}

std::string PartsTemplateItemsStringBuilder::GetPartItemText(std::size_t index) const {
    // `Build` stays within the range; the article branch below gets here when it asks for the part
    // after the last one.
    if (index >= _parts.size()) {
        throw std::out_of_range("A template ends with an article");
    }
    const PartsTemplateItem& part = _parts[index];
    if (const auto* text = part.As<PartsTemplateTextItem>()) {
        return text->Content;
    }
    if (const auto* article = part.As<PartsTemplateConsonantVowelDependencyItem>()) {
        // The next part's finished text decides, so an article before a blank follows the node
        // that fills it. The recursion also handles an article followed by another article.
        const bool isConsonant = ConsonantVowelUtils::IsFirstSoundConsonant(GetPartItemText(index + 1));
        return isConsonant ? article->ConsonantValue : article->VowelValue;
    }
    if (const auto* repetition = part.As<PartsTemplateRepetitivePartsItem>()) {
        return BuildRepetitions(*repetition);
    }
    // Text, article and repetition are dealt with above, so this part is a blank.
    const LanguageNodePtr& filler = _blankNodes[_blanks.FillerOf(index)];
    if (!filler) {
        throw std::invalid_argument("The node for a blank is missing");
    }
    return ToLower(filler->RepresentationTextFormat());
}

std::string
PartsTemplateItemsStringBuilder::BuildRepetitions(const PartsTemplateRepetitivePartsItem& repetition) const {
    const std::span<const LanguageNodePtr> nodes = _blanks.Repeated(_blankNodes);
    std::string text;
    for (const LanguageNodePtr& node : nodes) {
        // Each nested builder sees one node and only the inner parts. A second blank among them
        // would therefore find no node and throw, and so would an article at their end.
        text += PartsTemplateItemsStringBuilder(repetition.Parts, {&node, 1}).Build();
    }
    return nodes.empty() ? text : text + repetition.IfNotEmptyEndText;
}

} // namespace Brindle
