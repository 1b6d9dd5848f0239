/*
 * Gathers a session's input, output, connections and app data, adds the current states of the
 * language nodes in the game's learning groups, and gives it all as JSON text.
 */
#include "Data/Snapshots/SessionSnapshotTaker.h"

#include "Data/Snapshots/SnapshotData.h"
#include "Engine/Core/Json.h"
#include "Learning/Core/LearningAdaptivity.h"
#include "Learning/Entities/UserServices.h"

namespace Brindle {

Task<std::string> SessionSnapshotTaker::TakeSessionSnapshot() {
    // The session is read only after this wait. From here to the text nothing suspends, so its
    // parts all belong to one moment.
    const LanguageNodeStateList states = co_await GetLanguageNodesStates();
    const SnapshotData data{_miniGameId,
                            *_session->InputLearningInfo,
                            _session->OutputLearningInfo,
                            _session->Connections,
                            _userAppDataProvider.Provide(_miniGameId),
                            states};
    co_return DumpJson(data.ToJson());
}

Task<LanguageNodeStateList> SessionSnapshotTaker::GetLanguageNodesStates() {
    const MiniGameLearningInfoPtr info = co_await _learningAdaptivity.GetMiniGameLearningInfo(_miniGameId);
    LanguageNodeStateList states;
    for (const MiniGameLearningDataGroup& group : info->LearningDataGroups) {
        const LanguageNodeList nodes = co_await group.GlobalLanguageNodesProvider->Provide({_learningAdaptivity});
        for (const LanguageNodePtr& node : nodes) {
            // A node that two groups provide gets two entries, as nothing here removes duplicates.
            states.push_back(co_await _learningAdaptivity.GetLanguageNodeState(*node));
        }
    }
    co_return states;
}

} // namespace Brindle
