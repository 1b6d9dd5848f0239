#pragma once

#include "Learning/Core/LearningStrategies.h"

#include <string>
#include <vector>

namespace Brindle {

/// A group's reference to a node. Two are equal when they name the same node.
struct ParsedLanguageNode {
    std::string Id;
    int SelectionPriority = 0;

    bool operator==(const ParsedLanguageNode& other) const { return Id == other.Id; }
};

/// Offers the listed nodes that exist, are visible and suit the running version, each with its listed priority.
class LanguageNodesArrayProvider final : public IGlobalLanguageNodesProvider, public Owner {
public:
    explicit LanguageNodesArrayProvider(std::vector<ParsedLanguageNode> parsedNodes)
        : _parsedNodes(std::move(parsedNodes)) {}

    const std::vector<ParsedLanguageNode>& ParsedNodes() const { return _parsedNodes; }
    Task<LanguageNodeList> Provide(GlobalLanguageNodesProviderContext context) override;

private:
    std::vector<ParsedLanguageNode> _parsedNodes;
};

} // namespace Brindle
