/*
 * Splits the recording of a run in two: a service that assembles the record and picks the user,
 * and a repository that writes it to the user's collection in the cloud. The service knows the
 * repository by its interface alone, so storage can change without touching how a record is built.
 * Both hold references, so what they are given must outlive them.
 */
#pragma once

#include "Data/Runs/RunHistory.h"

namespace Brindle {

class FirestoreService;
class IAppVersionService;
class ILearningAdaptivityDataProvider;
class ISharedDataService;

/// Adds each run as a new document, without reading any earlier one.
class MiniGameRunHistoryRepositoryFirestoreImpl final : public IMiniGameRunHistoryRepository, public Owner {
public:
    explicit MiniGameRunHistoryRepositoryFirestoreImpl(FirestoreService& firestoreService)
        : _firestoreService(firestoreService) {}

    Task<MiniGameRunHistoryEntity> AddMiniGameRunHistory(std::string userId, MiniGameRunHistoryEntity entity) override;

private:
    FirestoreService& _firestoreService;
};

/// Builds the record of a run from its finished session.
class MiniGameRunHistoryService final : public IMiniGameRunHistoryService, public Owner {
public:
    MiniGameRunHistoryService(IAppVersionService& appVersionService, const RunsHistoryDataScriptableObject& currentRun,
                              ILearningAdaptivityDataProvider& database, IMiniGameRunHistoryRepository& repository,
                              ISharedDataService& sharedDataService)
        : _appVersionService(appVersionService), _currentRun(currentRun), _database(database), _repository(repository),
          _sharedDataService(sharedDataService) {}

    Task<MiniGameRunHistoryEntity> SaveMiniGameRunHistory(MiniGameRunHistoryEntity entity) override;
    // Reads the current run when called, so call it while the finished run is still the one
    // described there. Throws if that run has no start time or its game has no learning info.
    Task<MiniGameRunHistoryEntity> ProcessRunHistoryData(LearningSessionPtr currentLearningAdaptivity,
                                                         std::optional<RunDictionary> runData) override;

private:
    // Takes its arguments by value: it suspends twice, and its own copy of the run stays the same
    // even if the shared one changes meanwhile.
    Task<MiniGameRunHistoryEntity> GetMiniGameRunHistoryObject(RunsHistoryDataScriptableObject run,
                                                               MiniGameOutputLearningInfo output,
                                                               std::optional<RunDictionary> runData);

    IAppVersionService& _appVersionService;
    // A reference to the shared run, not a copy, so each call sees its state at that moment.
    const RunsHistoryDataScriptableObject& _currentRun;
    ILearningAdaptivityDataProvider& _database;
    IMiniGameRunHistoryRepository& _repository;
    ISharedDataService& _sharedDataService;
};

} // namespace Brindle
