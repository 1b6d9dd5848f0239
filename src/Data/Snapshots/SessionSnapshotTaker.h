/*
 * Declares how a snapshot of a session is taken, behind an interface that lets the recording side
 * work without knowing the session or the services it is read from.
 */
#pragma once

#include "Learning/Session/MiniGameLearningAdaptivity.h"

namespace Brindle {

class IMiniGameSpecificUserAppDataProvider;
class LearningAdaptivity;

class ISessionSnapshotTaker {
public:
    virtual ~ISessionSnapshotTaker() = default;

    virtual const std::string& MiniGameId() const = 0;
    /// Gives the snapshot's JSON text.
    virtual Task<std::string> TakeSessionSnapshot() = 0;
};

/// Takes the snapshot of one session.
class SessionSnapshotTaker final : public ISessionSnapshotTaker, public Owner {
public:
    SessionSnapshotTaker(std::string miniGameId, LearningAdaptivity& learningAdaptivity, LearningSessionPtr session,
                         IMiniGameSpecificUserAppDataProvider& userAppDataProvider)
        : _miniGameId(std::move(miniGameId)), _learningAdaptivity(learningAdaptivity), _session(std::move(session)),
          _userAppDataProvider(userAppDataProvider) {}

    const std::string& MiniGameId() const override { return _miniGameId; }
    // The coroutine uses the members after its waits, so this object must live until the task
    // completes.
    Task<std::string> TakeSessionSnapshot() override;

private:
    Task<LanguageNodeStateList> GetLanguageNodesStates();

    std::string _miniGameId;
    LearningAdaptivity& _learningAdaptivity;
    // Shared, so the session stays alive as long as this object does; the services held by
    // reference must outlive it.
    LearningSessionPtr _session;
    IMiniGameSpecificUserAppDataProvider& _userAppDataProvider;
};

} // namespace Brindle
