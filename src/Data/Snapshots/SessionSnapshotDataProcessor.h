#pragma once

#include "Data/Snapshots/SnapshotData.h"

namespace Brindle {

class ISharedDataService;
class IUserRepository;
class LearningAdaptivity;

/// Rebuilds a session from a snapshot, and sets the user's data back to what it holds. Feed it before each session.
class SessionSnapshotDataProcessor final : public Owner {
public:
    SessionSnapshotDataProcessor(const MiniGameIdCatalogueSO& miniGameIds, ISharedDataService& sharedDataService,
                                 IUserRepository& userRepository, LearningAdaptivity& learningAdaptivity)
        : _miniGameIds(miniGameIds), _sharedDataService(sharedDataService), _userRepository(userRepository),
          _learningAdaptivity(learningAdaptivity) {}

    /// Parses all of it, so that a mistake throws before anything is applied.
    void Feed(const Json& snapshot);

    const std::string& ExtractMiniGameId() const { return _snapshot.MiniGameId; }
    LearningSessionPtr ExtractMiniGameLearningAdaptivity() const;
    Task<> ExtractAndApplyMiniGameUserAppData();
    Task<> ExtractAndApplyLanguageNodesStates();

private:
    std::string UserId() const;

    const MiniGameIdCatalogueSO& _miniGameIds;
    ISharedDataService& _sharedDataService;
    IUserRepository& _userRepository;
    LearningAdaptivity& _learningAdaptivity;
    SnapshotData _snapshot;
};

} // namespace Brindle
