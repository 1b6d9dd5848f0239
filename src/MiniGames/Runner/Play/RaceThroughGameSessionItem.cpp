/*
 * Creates the slots in which a run counts a word's practices. The practice counts lie in the slot
 * itself, while the word and its learning state lie in a block that a clone points to as well. A
 * state change through either slot is thus seen by both, but a practice spent in one leaves the
 * other's count alone.
 */
#include "MiniGames/Runner/Play/RaceThroughGameSessionItem.h"

#include "Learning/Content/ConsonantVowelUtils.h"

namespace Brindle::Runner {

// The choice between "a" and "an" is worked out once, from the word's first sound.
RaceThroughGameSessionItem::RaceThroughGameSessionItem(const RaceThroughLearningDataItem& learningItem)
    : PairedPracticesCount(learningItem.PairedPracticesCount), SinglePracticesCount(learningItem.SinglePracticesCount),
      TutorialPracticesCount(learningItem.TutorialPracticesCount),
      _sharedData(std::make_shared<SharedData>(
          SharedData{.ContentIdentifier = learningItem.ContentIdentifier,
                     .Word = learningItem.TextFormat,
                     .Priority = learningItem.Priority,
                     .IsUseAn = ConsonantVowelUtils::IsFirstSoundVowel(learningItem.TextFormat),
                     .LearningState = learningItem.LearningState})) {}

// Uses new because the default constructor is private, where std::make_shared cannot reach it.
// That constructor leaves the shared block null, so it is set before anything reads the clone. A
// slot with 1 paired and 1 tutorial practice gives a clone with 1 and 0.
std::shared_ptr<RaceThroughGameSessionItem> RaceThroughGameSessionItem::Clone() const {
    std::shared_ptr<RaceThroughGameSessionItem> clone(new RaceThroughGameSessionItem());
    clone->_sharedData = _sharedData;
    clone->PairedPracticesCount = PairedPracticesCount;
    clone->SinglePracticesCount = SinglePracticesCount;
    clone->TutorialPracticesCount = 0;
    return clone;
}

} // namespace Brindle::Runner
