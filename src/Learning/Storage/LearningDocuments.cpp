/*
 * Converts version ranges, language nodes and mini-game infos to JSON and back, through overloads
 * that the JSON library finds by argument type. Nodes and games both nest the range form for their
 * version bounds, so a change to it reaches both. Writer and reader of a pair must keep the same
 * keys, since at() throws on a missing one; just the two range bounds may be absent.
 */
#include "Learning/Storage/LearningDocuments.h"

#include "Engine/Core/Json.h"

namespace Brindle {

void to_json(Json& json, const LanguageNodeAppVersionRange& range) {
    // Starting from an object writes a range without bounds as {} and not as null, on which
    // value() would throw when read back.
    json = Json::object();
    if (range.Min) {
        json["Min"] = *range.Min;
    }
    if (range.Max) {
        json["Max"] = *range.Max;
    }
}

void from_json(const Json& json, LanguageNodeAppVersionRange& range) {
    // A missing key is read as a null, which stands for no bound.
    json.value("Min", Json()).get_to(range.Min);
    json.value("Max", Json()).get_to(range.Max);
}

void to_json(Json& json, const LanguageNodeEntity& node) {
    constexpr int Indent = 2;
    // Representations is JSON text held in a string, not a nested object, so the reader has to
    // parse it separately.
    json = {{"Id", node.Id},
            {"ContentIdentifier", node.ContentIdentifier},
            {"Priority", node.Priority},
            {"NodeType", node.NodeType},
            {"AppVersionRange", node.AppVersionRange},
            {"Visibility", {{"Type", node.Visibility}}},
            {"Representations", DumpJson(node.RepresentationContainer.ToJson(), Indent)}};
}

void from_json(const Json& json, LanguageNodeEntity& node) {
    json.at("Id").get_to(node.Id);
    json.at("ContentIdentifier").get_to(node.ContentIdentifier);
    json.at("Priority").get_to(node.Priority);
    json.at("NodeType").get_to(node.NodeType);
    json.at("AppVersionRange").get_to(node.AppVersionRange);
    json.at("Visibility").at("Type").get_to(node.Visibility);
    node.RepresentationContainer =
        RepresentationContainer::FromJsonString(json.at("Representations").get<std::string>());
}

void to_json(Json& json, const MiniGameLearningInfoEntity& info) {
    json = {{"Identifier", info.MiniGameIdentifier},
            {"LearningGroups", info.LearningDataGroupsJson},
            {"Visibility", info.Visibility},
            {"IsMicroGame", info.IsMicroGame},
            {"AppVersionRange", LanguageNodeAppVersionRange{info.MinVersion, info.MaxVersion}}};
}

void from_json(const Json& json, MiniGameLearningInfoEntity& info) {
    json.at("Identifier").get_to(info.MiniGameIdentifier);
    info.SetLearningDataGroups(json.at("LearningGroups").get<std::string>());
    json.at("Visibility").get_to(info.Visibility);
    json.at("IsMicroGame").get_to(info.IsMicroGame);
    const auto range = json.at("AppVersionRange").get<LanguageNodeAppVersionRange>();
    info.MinVersion = range.Min;
    info.MaxVersion = range.Max;
}

} // namespace Brindle
