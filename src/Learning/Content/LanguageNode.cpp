/*
 * Derives what a node shows from its one representation named `Common`. The template queries and
 * the text lookup run that search anew on each call and return references or pointers into the
 * node, so these last only while its `Representations` stay unchanged. `BuildString` passes a
 * sentence template to the parts builder and otherwise uses the plain text.
 */
#include "Learning/Content/LanguageNode.h"

#include "Learning/Content/PartsTemplateItemsStringBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle {

const Representation& LanguageNodeEntity::CommonRepresentation() const {
    const std::vector<Representation>& all = RepresentationContainer.Representations;
    const auto common = std::ranges::find(all, RepresentationContainer.CommonIdentifier, &Representation::Identifier);
    if (common == all.end()) {
        throw std::runtime_error("The language node " + ContentIdentifier + " has no common representation");
    }
    return *common;
}

TemplateType LanguageNodeEntity::RepresentationTemplateType() const {
    return TryGetParts() ? TemplateType::Parts : TemplateType::None;
}

const std::string& LanguageNodeEntity::RepresentationTextFormat() const {
    return CommonRepresentation().TextFormat;
}

const TemplateParts* LanguageNodeEntity::TryGetParts() const {
    const std::optional<TemplateParts>& parts = CommonRepresentation().Template;
    return parts ? &*parts : nullptr;
}

bool LanguageNodeEntity::IsSentenceTemplate() const {
    // The type is tested first, so a node of another type is answered without looking up its
    // representation.
    return NodeType == LanguageNodeType::LanguageConstruct && TryGetParts();
}

std::string LanguageNodeEntity::BuildString(const LanguageNodeList& blankNodes) const {
    if (IsSentenceTemplate()) {
        return PartsTemplateItemsStringBuilder(*TryGetParts(), blankNodes).Build();
    }
    const std::string& text = RepresentationTextFormat();
    // Here `blankNodes` has no effect, and an empty text shows the identifier instead.
    return text.empty() ? ContentIdentifier : text;
}

} // namespace Brindle
