#pragma once

#include "Learning/Content/LearningAssets.h"
#include "Learning/Session/InputLearningInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle::Runner {

/// The runner's own groups for a run that has no learning session: each phrase group holds all of its shipped nodes,
/// and both word groups hold the given words, so that every voice-over and panel finds what it speaks. Words and
/// phrases that the node store lacks are left out.
std::shared_ptr<MiniGameInputLearningInfo> FixedLearningInput(const MiniGameLearningInfoScriptableObject& learningInfo,
                                                              const LanguageNodesDatabaseScriptableObject& nodes,
                                                              const std::vector<std::string>& words);

} // namespace Brindle::Runner
