#pragma once

#include "Engine/Core/Fields.h"
#include "Learning/Core/MiniGameLearningInfo.h"

// The written form of nodes and learning infos, for caches, snapshots and the seeds that the content builder makes:
// `Json(node)` and `json.get<LanguageNodeEntity>()`. The fields are those of the cloud documents, and a node also has
// its "Id". Reading throws on any mistake.
namespace Brindle {

void to_json(Json& json, const LanguageNodeAppVersionRange& range);
void from_json(const Json& json, LanguageNodeAppVersionRange& range);

void to_json(Json& json, const LanguageNodeEntity& node);
void from_json(const Json& json, LanguageNodeEntity& node);

void to_json(Json& json, const MiniGameLearningInfoEntity& info);
void from_json(const Json& json, MiniGameLearningInfoEntity& info);

} // namespace Brindle
