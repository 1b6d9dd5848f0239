/*
 * Turns a parsed snapshot back into a session and into the signed-in user's stored data. Feed
 * replaces the held data and the other methods read from it, so it has to come first. The two
 * applying methods write through the user repository, under the id of whoever is signed in when
 * they run.
 */
#include "Data/Snapshots/SessionSnapshotDataProcessor.h"

#include "Learning/Core/KnowledgeStrategies.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"

namespace Brindle {

void SessionSnapshotDataProcessor::Feed(const Json& snapshot) {
    // A throw comes before the assignment, so the snapshot fed earlier stays.
    _snapshot = SnapshotData::FromJson(snapshot, _miniGameIds);
}

LearningSessionPtr SessionSnapshotDataProcessor::ExtractMiniGameLearningAdaptivity() const {
    auto session = std::make_shared<MiniGameLearningAdaptivity>();
    *session->InputLearningInfo = _snapshot.InputLearningInfo;
    session->OutputLearningInfo = _snapshot.OutputLearningInfo;
    session->Connections = _snapshot.Connections;
    session->PromptsTypeProvider = std::make_shared<LanguageNodePromptTypeProvider>(_learningAdaptivity);
    return session;
}

Task<> SessionSnapshotDataProcessor::ExtractAndApplyMiniGameUserAppData() {
    if (_snapshot.MiniGameData) {
        co_await _userRepository.UpdateUserAppData(_snapshot.MiniGameData, UserId());
    }
}

Task<> SessionSnapshotDataProcessor::ExtractAndApplyLanguageNodesStates() {
    const std::string userId = UserId();
    // A copy, so that another Feed during the waits below cannot change the list under the loop.
    const LanguageNodeStateList states = _snapshot.LanguageNodesState;
    for (const LanguageNodeStatePtr& state : states) {
        co_await _userRepository.SaveLanguageNodeState(userId, state);
    }
    co_await _userRepository.SendLanguageNodeStates(userId);
}

std::string SessionSnapshotDataProcessor::UserId() const {
    const UserPtr user = _sharedDataService.User();
    if (!user) {
        throw std::logic_error("A snapshot cannot be applied while nobody is signed in");
    }
    return user->Id;
}

} // namespace Brindle
