/*
 * Answers the learning core's repository and service interfaces from plain containers, ignoring
 * the user ids that calls pass. Content goes in first, through LoadContent or through AddWord and
 * AddGame, and a lookup of a node or game that was not added throws. States take a longer path: a
 * lookup can create one in States, a save puts it in _unsent, and a send puts the unsent ones into
 * States and copies their levels to SentLevels. A save on its own therefore changes neither States
 * nor SentLevels.
 */
#include "Learning/Development/InMemoryLearningData.h"

#include "Engine/Injection/Container.h"
#include "Learning/Content/LearningAssets.h"

#include <algorithm>

namespace Brindle {
namespace {

// Follows the map's own order: by key for a std::map, unspecified for an unordered_map, so the
// order of nodes and states means nothing. The values here are shared pointers, so the list is new
// but its objects are the stored ones.
template <typename Map>
auto ValuesOf(const Map& map) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& [key, value] : map) {
        values.push_back(value);
    }
    return values;
}

} // namespace

InMemoryLearningData& InMemoryLearningData::InstallIn(Container& container) {
    container.Bind<InMemoryLearningData>()
        .As<IUserRepository>()
        .As<ILanguageNodeRepository>()
        .As<IMiniGameLearningInfoRepository>()
        .As<ISharedDataService>()
        .As<IMiniGameSpecificUserAppDataProvider>()
        .As<IAppVersionService>();
    return container.Resolve<InMemoryLearningData>();
}

void InMemoryLearningData::LoadContent() {
    // The loader returns its database by value. Naming the member directly in the loop header
    // keeps that temporary alive until the loop ends.
    for (const LanguageNodeScriptableObject& asset : LoadLanguageNodeAssets().LanguageNodes) {
        Nodes[asset.ContentIdentifier] = asset.ToEntity();
    }
    for (const MiniGameLearningInfoScriptableObject& asset : LoadLearningInfoAssets().MiniGameLearningInfos) {
        AddGame(asset.Identifier, asset.LearningDataGroupsJsonFile);
    }
}

LanguageNodePtr InMemoryLearningData::AddWord(const std::string& contentIdentifier) {
    // The right side is evaluated before Nodes[contentIdentifier] inserts its slot, so the first
    // word in an empty map gets Id 1, and the second gets 2.
    return Nodes[contentIdentifier] = std::make_shared<LanguageNodeEntity>(
               LanguageNodeEntity{.Id = static_cast<int>(Nodes.size()) + 1,
                                  .ContentIdentifier = contentIdentifier,
                                  .AppVersionRange = {LanguageNodeAppVersionRange::FirstVersion},
                                  .NodeType = LanguageNodeType::Word,
                                  .RepresentationContainer = {
                                      {{std::string(RepresentationContainer::CommonIdentifier), contentIdentifier}}}});
}

void InMemoryLearningData::AddGame(const std::string& miniGameId, std::string learningDataGroupsJson) {
    auto info = std::make_shared<MiniGameLearningInfoEntity>(miniGameId);
    info->SetLearningDataGroups(std::move(learningDataGroupsJson));
    // Replaces an earlier game with the same id. The groups are set first, so if that throws, the
    // earlier entry stays.
    LearningInfos[miniGameId] = std::move(info);
}

// Creates a missing state at the initial level and keeps it, so later calls give the same object.
// The reference is to the map's slot: it survives later insertions, but shows another state once a
// send replaces it.
const LanguageNodeStatePtr& InMemoryLearningData::StateOf(const std::string& contentIdentifier) {
    LanguageNodeStatePtr& state = States[contentIdentifier];
    if (!state) {
        state = std::make_shared<LanguageNodeStateEntity>(contentIdentifier,
                                                          KnowledgeLevelEntity(LanguageNodeStateEntity::InitialLevel));
    }
    return state;
}

Task<IUserRepository::Unsubscribe> InMemoryLearningData::SubscribeToUserChanges(std::string, UserListener) {
    // The listener is dropped, so SetUser and UpdateUser notify nobody, and unsubscribing does
    // nothing.
    return TaskFromResult(Unsubscribe([] {}));
}

Task<LanguageNodeStatePtr> InMemoryLearningData::GetLanguageNodeStateByContentIdentifier(std::string,
                                                                                         std::string contentIdentifier,
                                                                                         MissingState missingState) {
    // Unless asked to create, a missing state gives null and leaves no entry behind. The check
    // must come before StateOf, which would insert one.
    const bool isThere = missingState == MissingState::Create || States.contains(contentIdentifier);
    co_return isThere ? StateOf(contentIdentifier) : nullptr;
}

Task<LanguageNodeStateList> InMemoryLearningData::GetLanguageNodeStatesForContentIds(std::string,
                                                                                     std::vector<std::string> ids) {
    LanguageNodeStateList states;
    for (const std::string& id : ids) {
        // The result matches ids one to one, in order. An unknown id gets a new state, and a
        // repeated id gives the same pointer twice.
        states.push_back(StateOf(id));
    }
    co_return states;
}

Task<LanguageNodeStateList> InMemoryLearningData::GetLanguageNodeStates(std::string) {
    co_return ValuesOf(States);
}

Task<ImpressionListPtr> InMemoryLearningData::GetImpressionHistoryByContentIdentifier(std::string,
                                                                                      std::string contentIdentifier) {
    // Filters a copy, so History stays whole and items added later do not show up in a list
    // already handed out.
    auto items = std::make_shared<ImpressionList>(History);
    std::erase_if(*items, [&](const auto& item) { return item.LanguageNodeContentIdentifier != contentIdentifier; });
    co_return items;
}

Task<LanguageNodeImpressionEntity> InMemoryLearningData::AddImpressionHistoryItem(std::string,
                                                                                  LanguageNodeImpressionEntity item) {
    co_return History.emplace_back(std::move(item));
}

Task<LanguageNodeStatePtr> InMemoryLearningData::SaveLanguageNodeState(std::string, LanguageNodeStatePtr state) {
    // Runs before the state is queued, so a save that fails here leaves _unsent as it was.
    if (BeforeSave) {
        co_await BeforeSave(*state);
    }
    // Keeps the pointer, not a copy: changes made to the state before the send are sent too, and a
    // second save under the same identifier replaces the first.
    co_return _unsent[state->ContentIdentifier] = state;
}

Task<LanguageNodeStateList> InMemoryLearningData::SendLanguageNodeStates(std::string) {
    for (const auto& [contentIdentifier, state] : _unsent) {
        States[contentIdentifier] = state;
        // The levels are copied by value, so SentLevels keeps what was sent even when the shared
        // state changes afterwards.
        SentLevels[contentIdentifier] = state->KnowledgeLevels;
    }
    // Empties the queue while returning what was in it, so a second send with no save in between
    // returns an empty list.
    co_return ValuesOf(std::exchange(_unsent, {}));
}

Task<LanguageNodePtr> InMemoryLearningData::GetLanguageNodeById(int id) {
    for (const auto& [contentIdentifier, node] : Nodes) {
        if (node->Id == id) {
            co_return node;
        }
    }
    throw std::out_of_range("There is no node " + std::to_string(id));
}

Task<LanguageNodePtr> InMemoryLearningData::GetLanguageNodeByContentIdentifier(std::string contentIdentifier) {
    co_return Nodes.at(contentIdentifier);
}

Task<LanguageNodeList> InMemoryLearningData::GetLanguageNodes() {
    co_return ValuesOf(Nodes);
}

Task<MiniGameLearningInfoPtr> InMemoryLearningData::GetMiniGameLearningInfo(std::string miniGameId) {
    co_return LearningInfos.at(miniGameId);
}

Task<MiniGameLearningInfoList> InMemoryLearningData::GetMiniGameLearningInfos() {
    co_return ValuesOf(LearningInfos);
}

Task<std::string> InMemoryLearningData::GetAppVersion() {
    // The same constant that AddWord puts in a word's AppVersionRange.
    co_return LanguageNodeAppVersionRange::FirstVersion;
}

bool InMemoryLearningData::IsVersionInRange(const std::string& version, const std::optional<std::string>& min,
                                            const std::optional<std::string>& max) const {
    return Version::Parse(version).IsInRange(min, max);
}

} // namespace Brindle
