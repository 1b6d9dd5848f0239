/*
 * Loads the learning content that ships with the app into plain database structs and turns a
 * shipped node into the entity that other code works with. One template reads each of the three
 * lists, and the lookups then search the loaded vectors. Nothing is cached here: each load reads
 * its asset again, and each conversion parses the node's content again.
 */
#include "Learning/Content/LearningAssets.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"

#include <algorithm>

namespace Brindle {
namespace {

template <typename Item>
std::vector<Item> LoadList(std::string_view path) {
    // A null document becomes an empty list. Any other JSON must convert to the items, or the
    // conversion throws.
    const Json json = Assets::GetJson(path);
    return json.is_null() ? std::vector<Item>() : json.get<std::vector<Item>>();
}

} // namespace

LanguageNodeAppVersionRange LanguageNodeScriptableObject::AppVersionRange() const {
    // The two empty texts differ: an empty minimum becomes "1.0.0", while an empty maximum becomes
    // an absent bound.
    return {AppMinVersion.empty() ? LanguageNodeAppVersionRange::FirstVersion : AppMinVersion,
            AppMaxVersion.empty() ? std::nullopt : std::optional(AppMaxVersion)};
}

LanguageNodePtr LanguageNodeScriptableObject::ToEntity() const {
    // Each call makes a new object, with both priorities left at 0. The fallback identifier
    // matters: content without an "Identifier" is stored as `Common`, the name by which
    // `CommonRepresentation` finds it.
    return std::make_shared<LanguageNodeEntity>(
        LanguageNodeEntity{.Id = ExternalId,
                           .ContentIdentifier = ContentIdentifier,
                           .AppVersionRange = AppVersionRange(),
                           .NodeType = LanguageNodeType,
                           .Visibility = Visibility(),
                           .RepresentationContainer = RepresentationContainer::FromJsonString(
                               ArbitraryContentJsonFile, RepresentationContainer::CommonIdentifier)});
}

const LanguageNodeScriptableObject*
LanguageNodesDatabaseScriptableObject::Find(std::string_view contentIdentifier) const {
    // A linear search, in which the first of several equal identifiers wins. The pointer refers
    // into the vector, so the database must outlive it.
    const auto node =
        std::ranges::find(LanguageNodes, contentIdentifier, &LanguageNodeScriptableObject::ContentIdentifier);
    return node == LanguageNodes.end() ? nullptr : &*node;
}

const MiniGameLearningInfoScriptableObject*
MiniGamesDatabaseScriptableObject::GetMiniGameLearningInfoByIdentifier(std::string_view identifier) const {
    const auto info =
        std::ranges::find(MiniGameLearningInfos, identifier, &MiniGameLearningInfoScriptableObject::Identifier);
    return info == MiniGameLearningInfos.end() ? nullptr : &*info;
}

LanguageNodesDatabaseScriptableObject LoadLanguageNodeAssets() {
    return {LoadList<LanguageNodeScriptableObject>(LearningContentPaths::Nodes)};
}

MiniGamesDatabaseScriptableObject LoadLearningInfoAssets() {
    return {LoadList<MiniGameLearningInfoScriptableObject>(LearningContentPaths::LearningInfos)};
}

LanguageConnectionsDatabaseScriptableObject LoadLanguageConnectionAssets() {
    return {LoadList<LanguageConnectionScriptableObject>(LearningContentPaths::Connections)};
}

} // namespace Brindle
