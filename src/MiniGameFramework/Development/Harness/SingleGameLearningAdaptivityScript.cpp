/*
 * Builds and edits the learning session that a single game reads, from JSON text in place of the
 * learning core. RestartAdaptivitySession drives the rest: it parses a snapshot or the simplified
 * form into _currentLearningInfo, or, once a session exists and a progression is given, swaps
 * nodes inside that session. Requested nodes are put in afterwards. Snapshot nodes are rebuilt
 * from the JSON alone, while nodes given by name are looked up in the database, so Construct has
 * to run before a restart that uses names. SimplifiedFrom goes the other way, and writes a game's
 * own groups in the form that ParseSimplified reads.
 */
#include "MiniGameFramework/Development/Harness/SingleGameLearningAdaptivityScript.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Text.h"

#include <limits>

namespace Brindle {
namespace {

constexpr char InputLearningInfoKey[] = "InputLearningInfo";
constexpr char InputLearningDataGroupsKey[] = "InputLearningDataGroups";
// Shared by a game's own groups, the simplified form and a progression. A snapshot nests its
// groups under the two keys above instead.
constexpr char LearningDataGroupsKey[] = "LearningDataGroups";
constexpr char LearningDataItemsKey[] = "LearningDataItems";

using Identifiers = std::vector<std::string>;

/// The simplified form is written by hand, so its keys may be in any case.
template <class T>
T MemberIgnoringCase(const Json& object, std::string_view name) {
    for (const auto& [key, value] : object.items()) {
        if (EqualsIgnoringCase(key, name)) {
            return value.template get<T>();
        }
    }
    // An absent member gives an empty value: no text, 0, an empty list or a null Json. A member
    // that is present but of the wrong type still throws.
    return {};
}

// Treats an explicit null like an absent member, so both give the fallback.
template <class T>
T MemberOr(const Json& object, const char* name, T fallback) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? fallback : found->template get<T>();
}

// Unranked nodes come first, then the ranked ones from the lowest Priority up. With LanguageNodes
// [a], b at priority 2, c at priority 1 and a limit of 2, the result is [a, c].
Identifiers FirstNodesOf(const Json& group) {
    const Json& provider = group.at("GlobalLanguageNodesProvider");
    auto nodes = provider.value("LanguageNodes", Identifiers());
    auto prioritized = provider.value("LanguageNodesPrioritized", std::vector<Json>());
    std::ranges::stable_sort(prioritized, {}, [](const Json& node) { return node.at("Priority").get<int>(); });
    for (const Json& node : prioritized) {
        nodes.push_back(node.at("Id"));
    }
    // The fallback is read after the ranked nodes were added, so a group without a limit keeps
    // them all.
    const size_t count = group.at("LanguageNodesSelector").value("TotalDistinctTargetObjectsPerRun", nodes.size());
    // The smaller count is taken because resize would otherwise pad a short list with empty
    // identifiers.
    nodes.resize(std::min(count, nodes.size()));
    return nodes;
}

} // namespace

std::string SingleGameLearningSources::SimplifiedFrom(const MiniGameLearningInfoScriptableObject& learningInfo) {
    const Json source = ParseJson(learningInfo.LearningDataGroupsJsonFile);
    Json groups = Json::array();
    for (const Json& group : source.at(LearningDataGroupsKey)) {
        groups.push_back({{"Identifier", group.at("Identifier")},
                          {"ExternalId", group.at("ExternalId")},
                          {"LanguageNodes", FirstNodesOf(group)}});
    }
    return DumpJson({{LearningDataGroupsKey, groups}});
}

// Only RepresentationContainer is required, and its absence throws. The other members fall back to
// a default when they are absent or null.
LanguageNodePtr SingleGameLanguageNodeEntity::FromSnapshot(const Json& node) {
    // A node without a priority gets the largest int, which puts it last wherever lower numbers
    // come first, as they do in FirstNodesOf.
    constexpr int LastPriority = std::numeric_limits<int>::max();
    // An empty object stands in for an absent range, so that Min and Max can be read the same way
    // and both come out unset.
    const Json versions = MemberOr(node, "AppVersionRange", Json::object());
    return std::make_shared<LanguageNodeEntity>(LanguageNodeEntity{
        .Id = MemberOr(node, "Id", -1),
        .ContentIdentifier = MemberOr(node, "ContentIdentifier", std::string()),
        .AppVersionRange = {MemberOr<std::optional<std::string>>(versions, "Min", {}),
                            MemberOr<std::optional<std::string>>(versions, "Max", {})},
        .NodeType = MemberOr(node, "NodeType", LanguageNodeType::None),
        .Visibility = MemberOr(MemberOr(node, "Visibility", Json::object()), "Type", VisibilityType::Visible),
        .RepresentationContainer = RepresentationContainer::FromJson(node.at("RepresentationContainer")),
        .Priority = MemberOr(node, "Priority", LastPriority),
        .SelectionPriority = MemberOr(node, "SelectionPriority", LastPriority)});
}

void SingleGameLearningAdaptivityScript::Construct(const LanguageNodesDatabaseScriptableObject& database,
                                                   Named<std::string, "SessionSnapshot"> snapshot) {
    // Kept by address, so the database must outlive this component.
    _database = &database;
    if (_sources.Snapshot.empty() && snapshot.Get()) {
        _sources.Snapshot = *snapshot;
    }
}

// The first restart always loads, even with a progression, since there is nothing to progress from
// yet. Later ones edit the session in place if there is a progression, so holders of the pointer
// see the change; otherwise they parse the text again into a new object, and earlier holders keep
// the old one.
Task<> SingleGameLearningAdaptivityScript::RestartAdaptivitySession(std::vector<LanguageNodeRequest> includeNodes) {
    if (_currentLearningInfo && !_sources.Progression.empty()) {
        ImitateProgression(*_currentLearningInfo, ParseJson(_sources.Progression));
    } else if (!_sources.Snapshot.empty()) {
        _currentLearningInfo = ParseSnapshot(_sources.Snapshot);
    } else if (!_sources.Simplified.empty()) {
        _currentLearningInfo = ParseSimplified();
    }
    // With no source there is no session, and IncludeNodes would dereference null.
    if (_currentLearningInfo) {
        IncludeNodes(includeNodes);
    }
    co_return;
}

std::shared_ptr<ILanguageNodePromptTypeProvider> SingleGameLearningAdaptivityScript::GetPromptsTypeProvider() const {
    return std::make_shared<SingleGameLanguageNodePromptTypeProvider>();
}

LanguageConnectionsPtr SingleGameLearningAdaptivityScript::GetConnections() const {
    throw std::logic_error("Connections are not implemented in the single-game harness");
}

Task<LanguageNodePtr>
SingleGameLearningAdaptivityScript::GetLanguageNodeByContentIdentifier(std::string contentIdentifier) {
    const LanguageNodeScriptableObject* asset = _database->Find(contentIdentifier);
    if (!asset) {
        // Thrown inside a coroutine, so it fails the task, whereas GetConnections throws at the
        // call itself.
        throw std::out_of_range("There is no language node \"" + contentIdentifier + "\"");
    }
    co_return asset->ToEntity();
}

// Keys must match exactly and each one read here must be present, so an incomplete snapshot throws
// and no partial session is returned. The order of the items is kept, because ReplaceOldestNodes
// takes the front of the list as the oldest.
SingleGameLearningAdaptivityScript::InputPtr
SingleGameLearningAdaptivityScript::ParseSnapshot(const std::string& text) {
    const Json snapshot = ParseJson(text);
    auto input = std::make_shared<MiniGameInputLearningInfo>();
    for (const Json& source : snapshot.at(InputLearningInfoKey).at(InputLearningDataGroupsKey)) {
        auto group = std::make_shared<MiniGameInputLearningDataGroup>();
        group->GroupIdentifier = source.at("GroupIdentifier");
        group->ExternalId = source.at("ExternalId");
        for (const Json& item : source.at(LearningDataItemsKey)) {
            group->AddMiniGameInputLearningDataItem(
                {SingleGameLanguageNodeEntity::FromSnapshot(item.at("LanguageNode"))});
        }
        input->AddMiniGameInputLearningDataGroup(std::move(group));
    }
    return input;
}

SingleGameLearningAdaptivityScript::InputPtr SingleGameLearningAdaptivityScript::ParseSimplified() const {
    auto input = std::make_shared<MiniGameInputLearningInfo>();
    // The helper returns the groups by value, so the loop does not depend on the parsed document,
    // which is a temporary. Without a groups member it gets a null Json and runs zero times.
    for (const Json& source : MemberIgnoringCase<Json>(ParseJson(_sources.Simplified), LearningDataGroupsKey)) {
        auto group = std::make_shared<MiniGameInputLearningDataGroup>();
        group->GroupIdentifier = MemberIgnoringCase<std::string>(source, "Identifier");
        group->ExternalId = MemberIgnoringCase<int>(source, "ExternalId");
        for (const std::string& nodeName : MemberIgnoringCase<Identifiers>(source, "LanguageNodes")) {
            AddNodeToGroup(*group, nodeName);
        }
        input->AddMiniGameInputLearningDataGroup(std::move(group));
    }
    return input;
}

// Steps are matched to groups by identifier. A step without a matching group does nothing, a group
// without a step keeps its nodes, and two steps for one group apply in turn.
void SingleGameLearningAdaptivityScript::ImitateProgression(MiniGameInputLearningInfo& sessionData,
                                                            const Json& progressionSourceToken) const {
    for (const Json& step : progressionSourceToken.at(LearningDataGroupsKey)) {
        for (const InputGroupPtr& group : sessionData.InputLearningDataGroups) {
            if (group->GroupIdentifier == step.at("Identifier").get<std::string>()) {
                ReplaceOldestNodes(*group, step.at("LanguageNodes").get<Identifiers>(), step.at("AmountToReplace"));
            }
        }
    }
}

// With items [a, b, c], candidates [b, d, e] and an amount of 2, b is struck from the candidates,
// a and b leave, and d and e join c in random order.
void SingleGameLearningAdaptivityScript::ReplaceOldestNodes(MiniGameInputLearningDataGroup& group,
                                                            Identifiers candidates, int amount) const {
    auto& items = group.LearningDataItems;
    // Nodes held at the start are struck out before the removal, so a node that is about to leave
    // cannot be drawn straight back in.
    for (const MiniGameInputLearningDataItem& item : items) {
        if (const auto held = std::ranges::find(candidates, item.LanguageNode->ContentIdentifier);
            held != candidates.end()) {
            candidates.erase(held);
        }
    }
    // Checked before the group is touched, so a refused amount leaves it as it was. In the example
    // above the limit is min(3, 2) = 2, and an amount of 3 would throw.
    if (amount < 0 || amount > std::min(std::ssize(items), std::ssize(candidates))) {
        throw std::out_of_range(fmt::format("Cannot replace {} nodes of \"{}\"", amount, group.GroupIdentifier));
    }
    items.erase(items.begin(), items.begin() + amount);
    for (int count = 0; count < amount; ++count) {
        // The index must stay below the size, so this relies on Range leaving out its upper bound.
        const auto chosen = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        AddNodeToGroup(group, *chosen);
        // Taken out after use, since erasing invalidates the iterator, and so that the next draw
        // cannot land on this entry again.
        candidates.erase(chosen);
    }
}

void SingleGameLearningAdaptivityScript::IncludeNodes(const std::vector<LanguageNodeRequest>& requests) const {
    // Looks at the whole list of requests, whatever their group, so that one request does not push
    // out a node that another has just put in.
    const auto isRequested = [&](const MiniGameInputLearningDataItem& item) {
        return std::ranges::count(requests, item.LanguageNode->ContentIdentifier,
                                  &LanguageNodeRequest::NodeIdentifier) > 0;
    };
    // Each request takes the place of the first item that nobody asked for. If no such item is
    // left the group grows: [a] with requests for d and then e becomes [d] and then [d, e].
    for (const LanguageNodeRequest& request : requests) {
        const InputGroupPtr group = _currentLearningInfo->GetLearningDataGroupByIdentifier(request.GroupIdentifier);
        if (!group) {
            continue;
        }
        auto& items = group->LearningDataItems;
        if (const auto spare = std::ranges::find_if_not(items, isRequested); spare != items.end()) {
            items.erase(spare);
        }
        AddNodeToGroup(*group, request.NodeIdentifier);
    }
}

// A name that the database does not know adds nothing and raises no error, so a group may hold
// fewer nodes than the text lists.
void SingleGameLearningAdaptivityScript::AddNodeToGroup(MiniGameInputLearningDataGroup& group,
                                                        std::string_view nodeName) const {
    if (const LanguageNodeScriptableObject* asset = _database->Find(nodeName)) {
        group.AddMiniGameInputLearningDataItem({asset->ToEntity()});
    }
}

} // namespace Brindle
