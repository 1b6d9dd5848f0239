#pragma once

#include "MiniGames/Runner/Learning/RaceThroughLearningData.h"

#include <memory>
#include <string>

namespace Brindle::Runner {

/// One word slot of a run. An item and its clone share the word and its learning state, but count their practices
/// apart, so that both copies of a word advance together.
class RaceThroughGameSessionItem {
public:
    struct SharedData {
        std::string ContentIdentifier;
        std::string Word;
        int Priority = 0;
        bool IsUseAn = false;
        RaceThroughLearningState LearningState = RaceThroughLearningState::ImageVoiceText;
    };

    explicit RaceThroughGameSessionItem(const RaceThroughLearningDataItem& learningItem);

    const std::string& ContentIdentifier() const { return _sharedData->ContentIdentifier; }
    const std::string& Word() const { return _sharedData->Word; }
    int Priority() const { return _sharedData->Priority; }
    bool IsUseAn() const { return _sharedData->IsUseAn; }
    RaceThroughLearningState LearningState() const { return _sharedData->LearningState; }
    void SetLearningState(RaceThroughLearningState state) { _sharedData->LearningState = state; }
    bool IsTutorialState() const { return LearningState() == RaceThroughLearningState::Tutorial; }
    void AdvanceLearningState() { _sharedData->LearningState = GetNextLearningState(_sharedData->LearningState); }

    /// Only the first copy of a word carries its tutorial practice, so that the tutorial asks it once.
    std::shared_ptr<RaceThroughGameSessionItem> Clone() const;

    int PairedPracticesCount = 0;
    int SinglePracticesCount = 0;
    int TutorialPracticesCount = 0;

private:
    RaceThroughGameSessionItem() = default;

    std::shared_ptr<SharedData> _sharedData;
};

using SessionItemPtr = std::shared_ptr<RaceThroughGameSessionItem>;

} // namespace Brindle::Runner
