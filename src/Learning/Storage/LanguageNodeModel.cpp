/*
 * Converts a node between its content asset, its SQL row and the entity that the learning core
 * uses. Nested values travel through the row as JSON text, so the keys written by
 * `FromScriptableObject` must match those read by `ToEntity`.
 */
#include "Learning/Storage/LanguageNodeModel.h"

#include "Engine/Core/Json.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Logging/Crashlytics.h"
#include "Learning/Storage/LearningDocuments.h"

namespace Brindle {

LanguageNodeModel LanguageNodeModel::FromScriptableObject(const LanguageNodeScriptableObject& asset) {
    Json representation = ParseJson(asset.ArbitraryContentJsonFile).at("LanguageContent");
    // The asset holds a single representation without a name, so it gets the common identifier and
    // is stored as an array of one.
    representation["Identifier"] = RepresentationContainer::CommonIdentifier;
    const LanguageNodeAppVersionRange range = asset.AppVersionRange();
    // `Priority` is not set from the asset and stays 0. Visibility is stored as a number under
    // "Type": a value of 2 becomes {"Type": 2}.
    return {.Id = asset.ExternalId,
            .ContentIdentifier = asset.ContentIdentifier,
            .VisibilityJson = DumpJson({{"Type", static_cast<int>(asset.Visibility())}}),
            .NodeTypeString = std::string(EnumName(asset.LanguageNodeType)),
            .RepresentationsJson = DumpJson(Json::array({representation})),
            .AppVersionRangeJson = DumpJson({{"Min", range.Min}, {"Max", range.Max}})};
}

LanguageNodePtr LanguageNodeModel::ToEntity() const {
    auto node = std::make_shared<LanguageNodeEntity>(
        LanguageNodeEntity{.Id = Id, .ContentIdentifier = ContentIdentifier, .Priority = Priority});
    // An unknown name leaves the entity's default node type in place.
    if (const auto type = ParseEnum<LanguageNodeType>(NodeTypeString)) {
        node->NodeType = *type;
    } else {
        CDebug::LogError("Could not parse NodeType for node " + ContentIdentifier);
    }
    // Only unknown template parts are tolerated, leaving the default container. Other exceptions
    // reach the caller.
    try {
        node->RepresentationContainer = RepresentationContainer::FromJsonString(RepresentationsJson);
    } catch (const UnknownTemplatePart&) {
        Crashlytics::LogException(std::runtime_error("Could not parse LanguageContent for node " + ContentIdentifier));
    }
    ParseJson(AppVersionRangeJson).get_to(node->AppVersionRange);
    ParseJson(VisibilityJson).at("Type").get_to(node->Visibility);
    return node;
}

} // namespace Brindle
