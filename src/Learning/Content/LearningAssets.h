#pragma once

#include "Learning/Content/LanguageConnections.h"
#include "Learning/Content/LanguageNode.h"

#include <string>
#include <vector>

namespace Brindle {

/// Where the content builder puts what it derives from `content/learning`.
namespace LearningContentPaths {
inline constexpr char Nodes[] = "learning/nodes.json";
inline constexpr char LearningInfos[] = "learning/learning_infos.json";
inline constexpr char Connections[] = "learning/connections.json";
/// The backend's seed: `{"LanguageNodes": {id: document}, "MiniGames": {id: document}}`.
inline constexpr char BackendDocuments[] = "learning/documents.json";
/// Base64 of a JSON array of `[key, value]` pairs, the values in the form of LearningDocuments.h.
inline constexpr char NodesCacheSeed[] = "OfflineCache/LanguageNodesCacheKey";
inline constexpr char LearningInfosCacheSeed[] = "OfflineCache/MiniGameLearningInfoCacheKey";

inline constexpr char WordsFolder[] = "words";

/// The path of both the sprite that shows a word of the vocabulary and the clip that says it.
inline std::string Word(std::string_view contentIdentifier) {
    return std::string(WordsFolder) + "/" + std::string(contentIdentifier);
}
} // namespace LearningContentPaths

/// A node as it ships inside the app, for code that needs one without asking the store.
struct LanguageNodeScriptableObject {
    std::string ContentIdentifier;
    int ExternalId = 0;
    Brindle::LanguageNodeType LanguageNodeType = Brindle::LanguageNodeType::None;
    /// JSON that holds one representation under "LanguageContent".
    std::string ArbitraryContentJsonFile;
    std::string AppMinVersion;
    std::string AppMaxVersion;
    bool IsExcluded = false;

    LanguageNodeAppVersionRange AppVersionRange() const;
    VisibilityType Visibility() const { return IsExcluded ? VisibilityType::Disabled : VisibilityType::Visible; }
    /// Throws when the content cannot be read.
    LanguageNodePtr ToEntity() const;

    static constexpr auto Fields() {
        using Self = LanguageNodeScriptableObject;
        return std::tuple{Field{"ContentIdentifier", &Self::ContentIdentifier},
                          Field{"ExternalId", &Self::ExternalId},
                          Field{"LanguageNodeType", &Self::LanguageNodeType},
                          Field{"ArbitraryContentJsonFile", &Self::ArbitraryContentJsonFile},
                          Field{"AppMinVersion", &Self::AppMinVersion},
                          Field{"AppMaxVersion", &Self::AppMaxVersion},
                          Field{"IsExcluded", &Self::IsExcluded}};
    }
};

struct LanguageNodesDatabaseScriptableObject {
    std::vector<LanguageNodeScriptableObject> LanguageNodes;

    /// Null when there is none.
    const LanguageNodeScriptableObject* Find(std::string_view contentIdentifier) const;
};

/// A game's groups as they ship inside the app.
struct MiniGameLearningInfoScriptableObject {
    std::string Identifier;
    std::string LearningDataGroupsJsonFile;

    static constexpr auto Fields() {
        using Self = MiniGameLearningInfoScriptableObject;
        return std::tuple{Field{"Identifier", &Self::Identifier},
                          Field{"LearningDataGroupsJsonFile", &Self::LearningDataGroupsJsonFile}};
    }
};

struct MiniGamesDatabaseScriptableObject {
    std::vector<MiniGameLearningInfoScriptableObject> MiniGameLearningInfos;

    /// Null when there is none.
    const MiniGameLearningInfoScriptableObject* GetMiniGameLearningInfoByIdentifier(std::string_view identifier) const;
};

/// These read the built content. What is missing is logged, and gives an empty list.
LanguageNodesDatabaseScriptableObject LoadLanguageNodeAssets();
MiniGamesDatabaseScriptableObject LoadLearningInfoAssets();
LanguageConnectionsDatabaseScriptableObject LoadLanguageConnectionAssets();

} // namespace Brindle
