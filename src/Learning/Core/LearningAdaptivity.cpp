/*
 * Forwards learning requests from the rest of the app to one store, and turns a session's results
 * into history and knowledge levels. A finished session passes through twice: its usable outcomes
 * are first written to the history, then handed one by one to the processor of their group, and
 * the changed states are sent at the end. Reads and state saves hand back a task, so their
 * failures reach the caller, while requests that nobody awaits go through `LogFailureOf`. The
 * connections come from an asset and not from the store, so `Init` can build them at once.
 */
#include "Learning/Core/LearningAdaptivity.h"

#include "Foundation/Logging/CDebug.h"

#include <stdexcept>

namespace Brindle {
namespace {

// Holds references, not copies, so the learning info and the output it was made from must outlive
// it. The coroutines that use it keep both in their own frames, which keeps it valid across each
// `co_await`.
struct GroupedOutcome {
    const MiniGameLearningDataGroup& Group;
    const MiniGameOutputLearningDataItem& Outcome;
};

/// The outcomes in order, less those that lack a node or a configured group.
std::vector<GroupedOutcome> UsableOutcomes(const MiniGameLearningInfoEntity& info,
                                           const MiniGameOutputLearningInfo& output) {
    std::vector<GroupedOutcome> outcomes;
    for (const MiniGameOutputLearningDataGroup& outputGroup : output.OutputLearningDataGroups) {
        const MiniGameLearningDataGroup* group = info.GetLearningDataGroupByIdentifier(outputGroup.GroupIdentifier);
        for (const MiniGameOutputLearningDataItem& outcome : outputGroup.OutputLearningDataItems) {
            if (group && outcome.LanguageNode) {
                outcomes.push_back({*group, outcome});
            }
        }
    }
    return outcomes;
}

// The history has its own learning type, so the group's is translated: `Explicit` stays explicit
// and anything else is stored as implicit.
LanguageNodeImpressionEntity ToHistoryItem(const GroupedOutcome& grouped) {
    const auto& [group, outcome] = grouped;
    return {.LanguageNodeContentIdentifier = outcome.LanguageNode->ContentIdentifier,
            .DateTime = outcome.DateTime,
            .LearningType = group.LearningType == LearningType::Explicit ? ImpressionLearningType::Explicit
                                                                         : ImpressionLearningType::Implicit,
            .LearningDataGroupIdentifier = group.Identifier,
            .Flags = outcome.ImpressionFlags,
            .ResultType = outcome.ResultType,
            .ResultValue = outcome.ResultValue};
}

} // namespace

LearningAdaptivity::LearningAdaptivity(ILearningAdaptivityDataProvider& database, IAppVersionService& appVersionService,
                                       const LanguageConnectionsDatabaseScriptableObject& connectionsAsset)
    : _database(database), _appVersionService(appVersionService), _connectionsAsset(connectionsAsset) {}

void LearningAdaptivity::Init() {
    InitDatabase();
    InitConnectionsDatabase();
}

void LearningAdaptivity::InitDatabase() {
    LogFailureOf(_database.InitDatabase());
}

void LearningAdaptivity::InitConnectionsDatabase() {
    // Filled before it replaces the old one, so a failure halfway leaves the old set in place. A
    // caller that holds an earlier pointer keeps the earlier set.
    auto connections = std::make_shared<LanguageConnectionsDatabase>();
    for (const LanguageConnectionScriptableObject& item : _connectionsAsset.Items) {
        connections->Add(std::make_shared<LanguageConnection>(item.Node1, item.Node2, item.Type));
    }
    _connectionsDatabase = std::move(connections);
}

void LearningAdaptivity::Destroy() {
    LogFailureOf(_database.CloseDatabase());
}

void LearningAdaptivity::ResetDataBase() {
    LogFailureOf(_database.ResetDatabase());
}

Task<> LearningAdaptivity::ProcessMiniGameOutputLearningInfo(std::string miniGameIdentifier,
                                                             MiniGameOutputLearningInfo output) {
    // `output` is copied here and moved on the next line, so the order matters. A failed lookup of
    // the game's info throws here, and then no level changes.
    co_await RegisterMiniGameImpressions(miniGameIdentifier, output);
    co_await UpdateLanguageNodeStatesByMiniGameOutputLearningInfo(miniGameIdentifier, std::move(output));
}

Task<> LearningAdaptivity::RegisterMiniGameImpressions(std::string miniGameIdentifier,
                                                       MiniGameOutputLearningInfo output) {
    const MiniGameLearningInfoPtr info = co_await GetMiniGameLearningInfo(miniGameIdentifier);
    for (const GroupedOutcome& outcome : UsableOutcomes(*info, output)) {
        // The write is not awaited, so its failure is logged and neither stops the loop nor
        // reaches the caller.
        AddImpressionHistoryItem(ToHistoryItem(outcome));
    }
}

Task<> LearningAdaptivity::UpdateLanguageNodeStatesByMiniGameOutputLearningInfo(std::string miniGameIdentifier,
                                                                                MiniGameOutputLearningInfo output) {
    // The processing is not awaited directly, because a failing outcome must not skip the send
    // below. A failed info lookup still throws on this line, before anything is sent.
    const Task<> processing = ProcessOutcomes(co_await GetMiniGameLearningInfo(miniGameIdentifier), std::move(output));
    // Waits for the end without raising the failure. The last line awaits the same task again, and
    // there the failure reaches the caller.
    co_await processing.Settled();
    LogFailureOf(_database.SendLanguageNodeStates());
    co_await processing;
}

Task<> LearningAdaptivity::ProcessOutcomes(MiniGameLearningInfoPtr info, MiniGameOutputLearningInfo output) {
    for (const GroupedOutcome& grouped : UsableOutcomes(*info, output)) {
        // Awaited one at a time, so a second outcome of the same node can build on the level saved
        // for the first. With an increasing coefficient of 0.2, two rises take 0.5 to 0.6 and then
        // to 0.68; started together, both could read 0.5 and end at 0.6.
        co_await grouped.Group.KnowledgeLevelProcessor->Process({*this, grouped.Outcome});
    }
}

void LearningAdaptivity::AddImpressionHistoryItem(LanguageNodeImpressionEntity item) {
    LogFailureOf(_database.AddImpressionHistoryItem(std::move(item)));
}

Task<> LearningAdaptivity::SaveLanguageNodeState(LanguageNodeStatePtr state) {
    return _database.SaveLanguageNodeState(std::move(state));
}

Task<MiniGameLearningInfoPtr> LearningAdaptivity::GetMiniGameLearningInfo(std::string miniGameIdentifier) {
    return _database.GetMiniGameLearningInfoModel(std::move(miniGameIdentifier));
}

Task<MiniGameLearningInfoList> LearningAdaptivity::GetMiniGameLearningInfos() {
    return _database.GetMiniGameLearningInfos();
}

Task<LanguageNodePtr> LearningAdaptivity::GetLanguageNodeByContentIdentifier(std::string contentIdentifier) {
    return _database.GetLanguageNodeByContentIdentifier(std::move(contentIdentifier));
}

Task<LanguageNodePtr> LearningAdaptivity::FindLanguageNode(std::string contentIdentifier) {
    try {
        // An unknown node may show up as null or as `std::out_of_range`, and both end at the
        // warning below. Other exceptions pass to the caller. The identifier is copied into the
        // call because the warning still needs it.
        if (LanguageNodePtr node = co_await GetLanguageNodeByContentIdentifier(contentIdentifier)) {
            co_return node;
        }
    } catch (const std::out_of_range&) {
        // This is the cloud's way of saying that there is no such node.
    }
    CDebug::LogWarning("Skipping the unknown language node " + contentIdentifier);
    co_return nullptr;
}

Task<LanguageNodePtr> LearningAdaptivity::GetLanguageNodeByInternalId(int internalId) {
    return _database.GetLanguageNodeById(internalId);
}

Task<LanguageNodeList> LearningAdaptivity::GetAllLanguageNodes() {
    return _database.GetLanguageNodes();
}

Task<LanguageNodeStatePtr> LearningAdaptivity::GetLanguageNodeState(const LanguageNodeEntity& node) {
    return _database.GetLanguageNodeStateByContentIdentifier(node.ContentIdentifier, MissingState::Create);
}

Task<LanguageNodeStateList>
LearningAdaptivity::GetLanguageNodeStatesByContentIdentifiers(std::vector<std::string> contentIdentifiers) {
    return _database.GetLanguageNodeStateByContentIdentifiers(std::move(contentIdentifiers));
}

Task<LanguageNodeStateList> LearningAdaptivity::GetLanguageNodeStates() {
    return _database.GetLanguageNodeStates();
}

Task<ImpressionList> LearningAdaptivity::GetAllImpressionHistory() {
    return _database.GetAllImpressionHistoryItems();
}

Task<ImpressionsStatistic> LearningAdaptivity::GetImpressionsStatisticForLanguageNode(LanguageNodePtr node) {
    ImpressionsStatistic statistic;
    // Each flag adds to its own count, so one impression with image and audio output raises two of
    // them.
    for (const auto& item : co_await _database.GetImpressionHistoryItemsByContentIdentifier(node->ContentIdentifier)) {
        statistic.ImageOutputNumber += item.Flags.ImageOutput;
        statistic.TextOutputNumber += item.Flags.TextOutput;
        statistic.AudioOutputNumber += item.Flags.AudioOutput;
        statistic.AudioInputNumber += item.Flags.AudioInput;
        statistic.TextInputNumber += item.Flags.TextInput;
    }
    co_return statistic;
}

Task<LanguageConnectionPtr> LearningAdaptivity::GetLanguageConnectionByModel(LanguageConnectionModel model) {
    const LanguageNodePtr from = co_await GetLanguageNodeByContentIdentifier(model.Node1);
    const LanguageNodePtr to = co_await GetLanguageNodeByContentIdentifier(model.Node2);
    if (!from || !to) {
        throw std::out_of_range("There is no node for " + model.ToString());
    }
    co_return std::make_shared<LanguageConnection>(from->ContentIdentifier, to->ContentIdentifier,
                                                   static_cast<LanguageConnectionType>(model.Type));
}

Task<std::string> LearningAdaptivity::GetAppVersion() {
    return _appVersionService.GetAppVersion();
}

bool LearningAdaptivity::IsVersionInRange(const std::string& version, const std::optional<std::string>& min,
                                          const std::optional<std::string>& max) const {
    return _appVersionService.IsVersionInRange(version, min, max);
}

bool LearningAdaptivity::IsLargeIngredient(const LanguageNodeEntity& node) const {
    // The lock keeps the sizes alive until the call is over, even if their owner lets go
    // meanwhile.
    const auto sizes = _ingredientSizes.lock();
    return sizes && sizes->IsLarge(node.ContentIdentifier);
}

// Takes the task by value, so the coroutine itself holds the request while it waits. The default
// for `caller` is evaluated where the method is called, so the log points to the request that
// failed and not to this method.
Task<> LearningAdaptivity::LogFailureOf(Task<> request, CDebug::Caller caller) {
    try {
        co_await request;
    } catch (const std::exception& error) {
        CDebug::LogError(fmt::format("A request to the learning store failed: {}", error.what()), caller);
    }
}

} // namespace Brindle
