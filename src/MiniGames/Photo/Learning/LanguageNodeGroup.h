#pragma once

#include "Learning/Session/InputLearningInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace Brindle::Photo {

class ARObjectScript;

/// One learning data group of a session, with its nodes in the group's order.
class LanguageNodeGroup {
public:
    /// A missing group gives an empty one of that name.
    LanguageNodeGroup(InputGroupPtr group, std::string identifier);

    const InputGroupPtr& InputDataGroup() const { return _inputDataGroup; }
    const std::string& Identifier() const { return _identifier; }
    int Count() const { return static_cast<int>(_nodes.size()); }
    const LanguageNodePtr& operator[](int index) const { return _nodes.at(index); }

    bool Contains(std::string_view contentId) const { return GetNode(contentId) != nullptr; }
    bool Contains(const ARObjectScript& script) const;
    LanguageNodePtr GetNode(int id) const;
    LanguageNodePtr GetNode(std::string_view contentId) const;
    LanguageNodePtr GetNode(const ARObjectScript& script) const;
    /// Throws std::out_of_range for an empty group.
    LanguageNodePtr GetRandomNode() const;
    LanguageNodeList FindAll(const std::function<bool(const LanguageNodePtr&)>& predicate) const;
    void Shuffle();
    std::string ToString() const;

    /// The node with the group it is voiced in, and the blanks that fill it.
    LanguageNodeReplete Replete(const LanguageNodePtr& node, RepleteList blanks = {}) const;

private:
    InputGroupPtr _inputDataGroup;
    std::string _identifier;
    LanguageNodeList _nodes;
};

} // namespace Brindle::Photo
