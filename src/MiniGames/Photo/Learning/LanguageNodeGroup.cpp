/*
 * Wraps one learning data group and keeps its language nodes in a separate list for lookup,
 * filtering and random choice. The constructor fills that list once from the group's items, so
 * items added to the group later don't appear here. Lookups by scene object go through the
 * object's name, which is matched against a node's content identifier.
 */
#include "MiniGames/Photo/Learning/LanguageNodeGroup.h"

#include "Foundation/Utils/ListUtils.h"
#include "MiniGames/Photo/Scene/ARObjects.h"

namespace Brindle::Photo {

LanguageNodeGroup::LanguageNodeGroup(InputGroupPtr group, std::string identifier)
    : _inputDataGroup(std::move(group)), _identifier(std::move(identifier)) {
    // After this block the group is non-null, which the loop below and `Replete` rely on.
    if (!_inputDataGroup) {
        _inputDataGroup = std::make_shared<MiniGameInputLearningDataGroup>();
        _inputDataGroup->GroupIdentifier = _identifier;
    }
    for (const MiniGameInputLearningDataItem& item : _inputDataGroup->LearningDataItems) {
        _nodes.push_back(item.LanguageNode);
    }
}

bool LanguageNodeGroup::Contains(const ARObjectScript& script) const {
    return Contains(script.ObjectName());
}

LanguageNodePtr LanguageNodeGroup::GetNode(int id) const {
    // The first match in the current order wins, so with duplicate ids a shuffle can change the
    // result. Nodes are dereferenced unchecked and must not be null.
    const auto found = std::ranges::find_if(_nodes, [id](const LanguageNodePtr& node) { return node->Id == id; });
    return found == _nodes.end() ? nullptr : *found;
}

LanguageNodePtr LanguageNodeGroup::GetNode(std::string_view contentId) const {
    const auto found = std::ranges::find_if(
        _nodes, [contentId](const LanguageNodePtr& node) { return node->ContentIdentifier == contentId; });
    return found == _nodes.end() ? nullptr : *found;
}

LanguageNodePtr LanguageNodeGroup::GetNode(const ARObjectScript& script) const {
    return GetNode(script.ObjectName());
}

LanguageNodePtr LanguageNodeGroup::GetRandomNode() const {
    if (_nodes.empty()) {
        throw std::out_of_range("The session's group \"" + _identifier + "\" has no nodes");
    }
    return ListUtils::GetRandomItem(_nodes);
}

LanguageNodeList LanguageNodeGroup::FindAll(const std::function<bool(const LanguageNodePtr&)>& predicate) const {
    LanguageNodeList found;
    std::ranges::copy_if(_nodes, std::back_inserter(found), predicate);
    return found;
}

void LanguageNodeGroup::Shuffle() {
    // Reorders only this list; the items in the data group keep their order. Indexes taken through
    // `operator[]` before the call may point to other nodes afterwards.
    _nodes = ListUtils::Shuffle(std::move(_nodes));
}

std::string LanguageNodeGroup::ToString() const {
    // Nodes "cat" and "dog" in group "Objects" give "Objects:  cat  |  dog  |".
    std::string text = _identifier + ":";
    for (const LanguageNodePtr& node : _nodes) {
        text += "  " + node->ContentIdentifier + "  |";
    }
    return text;
}

LanguageNodeReplete LanguageNodeGroup::Replete(const LanguageNodePtr& node, RepleteList blanks) const {
    return {node, _inputDataGroup, std::move(blanks)};
}

} // namespace Brindle::Photo
