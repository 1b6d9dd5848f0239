#pragma once

#include "Learning/Content/LearningAssets.h"

namespace Brindle {

/// A node as a row of the local SQL store.
struct LanguageNodeModel {
    int Id = 0;
    std::string ContentIdentifier;
    int Priority = 0;
    std::string VisibilityJson;
    std::string NodeTypeString;
    std::string RepresentationsJson;
    std::string AppVersionRangeJson;

    /// Throws when the asset has no readable content.
    static LanguageNodeModel FromScriptableObject(const LanguageNodeScriptableObject& asset);

    /// A node type or a kind of template part that this version does not know is reported and left out.
    LanguageNodePtr ToEntity() const;
};

} // namespace Brindle
