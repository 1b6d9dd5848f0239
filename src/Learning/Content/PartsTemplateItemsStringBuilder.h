#pragma once

#include "Learning/Content/LanguageNode.h"
#include "Learning/Content/TemplateBlanks.h"

#include <span>
#include <string>

namespace Brindle {

/// Assembles the text of a sentence template. It refers to its arguments, which must outlive it.
class PartsTemplateItemsStringBuilder {
public:
    PartsTemplateItemsStringBuilder(const TemplateParts& parts, std::span<const LanguageNodePtr> blankNodes);

    std::string Build() const;

    /// Throws `std::out_of_range` for a blank without a node and for an article with nothing after it.
    std::string GetPartItemText(std::size_t index) const;

private:
    std::string BuildRepetitions(const PartsTemplateRepetitivePartsItem& repetition) const;

    const TemplateParts& _parts;
    std::span<const LanguageNodePtr> _blankNodes;
    TemplateBlanks _blanks;
};

} // namespace Brindle
