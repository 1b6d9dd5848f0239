/*
 * Turns a finished learning session into a run history record and adds it to the signed-in user's
 * collection. ProcessRunHistoryData takes the session's output and the current run, has the record
 * built from them with the app version and the game's learning info, and passes it to
 * SaveMiniGameRunHistory, which finds the user and hands over to the repository. The record comes
 * back to the caller whether or not it was stored.
 */
#include "Data/Runs/MiniGameRunHistoryService.h"

#include "Data/Cloud/FirestoreService.h"
#include "Data/Documents/ProgressAdapters.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Core/IAppVersionService.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"

namespace Brindle {

namespace {

ImpressionList ImpressionsOf(const MiniGameOutputLearningInfo& output, const MiniGameLearningInfoEntity& info) {
    ImpressionList impressions;
    for (const MiniGameOutputLearningDataGroup& group : output.OutputLearningDataGroups) {
        // The learning type comes from the game's configuration, not from the output. A group that
        // the configuration does not know counts as explicit.
        const MiniGameLearningDataGroup* configured = info.GetLearningDataGroupByIdentifier(group.GroupIdentifier);
        const bool isImplicit = configured && configured->LearningType == LearningType::Implicit;
        for (const MiniGameOutputLearningDataItem& item : group.OutputLearningDataItems) {
            LanguageNodeImpressionEntity& impression = impressions.emplace_back();
            impression.LanguageNodeContentIdentifier = item.LanguageNode->ContentIdentifier;
            impression.DateTime = item.DateTime;
            impression.LearningType = isImplicit ? ImpressionLearningType::Implicit : ImpressionLearningType::Explicit;
            // Any result other than Failure is recorded as Success, so the history holds just
            // these two.
            impression.ResultType = item.ResultType == ImpressionResultType::Failure ? ImpressionResultType::Failure
                                                                                     : ImpressionResultType::Success;
            impression.Flags = item.ImpressionFlags;
        }
    }
    return impressions;
}

} // namespace

Task<MiniGameRunHistoryEntity>
MiniGameRunHistoryRepositoryFirestoreImpl::AddMiniGameRunHistory(std::string userId, MiniGameRunHistoryEntity entity) {
    // Awaited outside the try block, so a failure to get the store reaches the caller, while an
    // error thrown when adding the document is just logged.
    IDocumentStore* store = co_await _firestoreService.Firestore();
    try {
        const std::string collection = Collections::OfUser(userId, Collections::RunHistory);
        // The write is not awaited: the task is handed to ReportIfRejected and the entity is
        // returned at once, so getting it back does not prove that the document was stored.
        ReportIfRejected(this, store->Add(collection, MiniGamesRunHistoryFirestoreAdapter::Serialize(entity)),
                         collection);
    } catch (const std::exception& error) {
        CDebug::LogError("Unable to create document due {}", error.what());
    }
    co_return entity;
}

Task<MiniGameRunHistoryEntity> MiniGameRunHistoryService::SaveMiniGameRunHistory(MiniGameRunHistoryEntity entity) {
    // With nobody signed in there is no collection to write to, so the entity goes back unsaved
    // and the caller still gets a finished task.
    const UserPtr user = _sharedDataService.User();
    if (!user) {
        CDebug::LogWarning("Nobody is signed in, so the run of {} is not recorded", entity.MiniGameId);
        return TaskFromResult(std::move(entity));
    }
    return _repository.AddMiniGameRunHistory(user->Id, std::move(entity));
}

Task<MiniGameRunHistoryEntity>
MiniGameRunHistoryService::ProcessRunHistoryData(LearningSessionPtr currentLearningAdaptivity,
                                                 std::optional<RunDictionary> runData) {
    // Without a session the output is empty, and the run is still recorded, with no impressions.
    const auto output =
        currentLearningAdaptivity ? currentLearningAdaptivity->OutputLearningInfo : MiniGameOutputLearningInfo();
    co_return co_await SaveMiniGameRunHistory(
        co_await GetMiniGameRunHistoryObject(_currentRun, output, std::move(runData)));
}

Task<MiniGameRunHistoryEntity> MiniGameRunHistoryService::GetMiniGameRunHistoryObject(
    RunsHistoryDataScriptableObject run, MiniGameOutputLearningInfo output, std::optional<RunDictionary> runData) {
    // Checked before the first await, because the start time is dereferenced when the record is
    // built. The throw also keeps anything from being saved.
    if (!run.RunStart) {
        throw std::logic_error("A session has finished, but no run is under way");
    }
    const std::string appVersion = co_await _appVersionService.GetAppVersion();
    const MiniGameLearningInfoPtr info = co_await _database.GetMiniGameLearningInfoModel(run.MiniGameId);
    // The impressions need the configured learning types, so a game without learning info ends
    // here instead of being saved without them.
    if (!info) {
        throw std::out_of_range("There is no learning info for the mini game " + run.MiniGameId);
    }
    co_return {appVersion, *run.RunStart, run.MiniGameId, std::move(runData), ImpressionsOf(output, *info)};
}

} // namespace Brindle
