#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Lifetime.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle::Runner {

/// How much help the prompt panel gives for a word, from most to least.
enum class RaceThroughLearningState {
    Tutorial = 0,
    ImageVoiceText = 1,
    FadeImageVoiceText = 2,
    VoiceText = 3,
    /// Only the praise panel shows this; no word holds it.
    VoiceTextNoQuestion = 4,
};

/// The state after a correct answer. Throws `std::out_of_range` for `VoiceTextNoQuestion`.
RaceThroughLearningState GetNextLearningState(RaceThroughLearningState state);

struct RaceThroughLearningDataItem {
    std::string ContentIdentifier;
    /// The word as shown and filled into the prompt templates.
    std::string TextFormat;
    int PairedPracticesCount = 0;
    int SinglePracticesCount = 0;
    int TutorialPracticesCount = 0;
    int Priority = 0;
    RaceThroughLearningState LearningState = RaceThroughLearningState::ImageVoiceText;
};

/// The words of one run and the ship's settings for it.
class RaceThroughLearningData {
public:
    void AddLearningItem(RaceThroughLearningDataItem item) { _learningItems.push_back(std::move(item)); }
    void ClearLearningItems() { _learningItems.clear(); }
    std::vector<RaceThroughLearningDataItem>& GetLearningItems() { return _learningItems; }
    const std::vector<RaceThroughLearningDataItem>& GetLearningItems() const { return _learningItems; }
    /// Null when there is no such word.
    const RaceThroughLearningDataItem* GetLearningDataItem(std::string_view contentIdentifier) const;
    /// Lowest first; equal priorities keep their order.
    void SortLearningItemsByPriority();
    /// The first two words are then asked once each, in the tutorial only.
    void EnableTutorialsForFirstTwoLearningItems();

    bool IsUsePriorities() const { return _isUsePriorities; }
    void SetIsUsePriorities(bool isUsePriorities) { _isUsePriorities = isUsePriorities; }

    bool IsUseDefaultPlayerSettings = true;
    float PlayerSpeed = 30;
    float NitroSpeedMultiplier = 2;

private:
    std::vector<RaceThroughLearningDataItem> _learningItems;
    bool _isUsePriorities = false;
};

class IRaceThroughLearningDataProvider {
public:
    virtual ~IRaceThroughLearningDataProvider() = default;
    virtual Task<RaceThroughLearningData> Provide() = 0;
};

/// Fixed data, such as the launch scene's choice.
class RaceThroughSimpleLearningDataProvider final : public IRaceThroughLearningDataProvider {
public:
    explicit RaceThroughSimpleLearningDataProvider(RaceThroughLearningData learningData)
        : _learningData(std::move(learningData)) {}

    Task<RaceThroughLearningData> Provide() override { return TaskFromResult(_learningData); }

private:
    RaceThroughLearningData _learningData;
};

/// The session's "TargetItem" words, each shown with as much help as the child's listening and reading need.
class RaceThroughLearningAdaptivityDataProvider final : public IRaceThroughLearningDataProvider, public Owner {
public:
    RaceThroughLearningAdaptivityDataProvider(std::shared_ptr<MiniGameInputLearningInfo> inputLearningInfo,
                                              std::shared_ptr<ILanguageNodePromptTypeProvider> promptsTypeProvider,
                                              bool isTutorialEnabled);

    Task<RaceThroughLearningData> Provide() override;

    static RaceThroughLearningState StateForPromptType(LanguageNodePromptType promptType);

private:
    std::shared_ptr<MiniGameInputLearningInfo> _inputLearningInfo;
    std::shared_ptr<ILanguageNodePromptTypeProvider> _promptsTypeProvider;
    bool _isTutorialEnabled;
    KnowledgeLevelFlags _promptFlags;
};

} // namespace Brindle::Runner
