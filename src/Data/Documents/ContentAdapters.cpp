/*
 * Converts language nodes and mini-game records between store documents and entities, with JSON as
 * the step between. Reading lays the document's fields over a set of defaults, puts a node's id
 * and enum fields into their proper form, and lets the entity's JSON conversion do the rest.
 * Writing goes the other way and is there for language nodes only.
 */
#include "Data/Documents/ContentAdapters.h"

#include "Data/Documents/DocumentLayout.h"
#include "Learning/Storage/LearningDocuments.h"

namespace Brindle {

namespace {

/// The document's fields, with the defaults in place of those that are missing or null.
Json WithDefaults(const DocumentSnapshot& document, Json defaults) {
    for (const auto& [key, value] : document.Fields) {
        // The merge is shallow: a stored object replaces the whole default object, while a null
        // such as {"Priority": null} leaves 0 in place.
        if (!value.IsNull()) {
            defaults[key] = value.ToJson();
        }
    }
    return defaults;
}

int ParseNodeId(const std::string& text) {
    const std::optional<int> id = ParseNumber<int>(text);
    if (!id) {
        throw std::invalid_argument(fmt::format("\"{}\" is no number of a language node", text));
    }
    return *id;
}

LanguageNodeType ParseNodeType(const std::string& text) {
    const auto type = ParseEnumNameOrNumber<LanguageNodeType>(text);
    if (!type) {
        throw std::out_of_range("Could not parse language node type: " + text);
    }
    return *type;
}

} // namespace

DocumentSnapshot LanguageNodeFirestoreAdapter::Serialize(const LanguageNodeEntity& node) {
    if (EnumName(node.Visibility).empty()) {
        throw std::out_of_range(
            fmt::format("No serialize method for Visibility with type: {}!", static_cast<int>(node.Visibility)));
    }
    Json json = node;
    // The number travels as the document's own id: node 42 becomes document "42", which
    // ParseNodeId turns back into 42.
    json.erase("Id");
    return {std::to_string(node.Id), true, DocumentValue::FromJson(json).As<DocumentMap>()};
}

LanguageNodePtr LanguageNodeFirestoreAdapter::Deserialize(const DocumentSnapshot& document) {
    if (!document.Exists) {
        throw std::out_of_range(fmt::format("There is no language node {}", document.Id));
    }
    Json json = WithDefaults(document, {{"Priority", 0},
                                        {"NodeType", LanguageNodeType::None},
                                        {"AppVersionRange", Json::object()},
                                        {"Visibility", {{"Type", VisibilityType::Visible}}}});
    json["Id"] = ParseNodeId(document.Id);
    // An unknown node type fails the read, whereas an unknown visibility text below falls back to
    // Visible.
    json["NodeType"] = ParseNodeType(json["NodeType"].get<std::string>());
    // A stored Visibility without a Type has displaced the default object, so at() throws here.
    Json& visibility = json["Visibility"].at("Type");
    visibility = ParseEnum<VisibilityType>(visibility.get<std::string>()).value_or(VisibilityType::Visible);
    return std::make_shared<LanguageNodeEntity>(json.get<LanguageNodeEntity>());
}

MiniGameLearningInfoPtr MiniGameLearningInfoModelFirestoreAdapter::Deserialize(const DocumentSnapshot& document) {
    // Here Visibility is a flag, and a document without it reads as false.
    const Json json =
        WithDefaults(document, {{"Visibility", false}, {"IsMicroGame", false}, {"AppVersionRange", Json::object()}});
    return std::make_shared<MiniGameLearningInfoEntity>(json.get<MiniGameLearningInfoEntity>());
}

} // namespace Brindle
