#pragma once

#include "Learning/Content/LanguageNode.h"

#include <map>

namespace Brindle {

/// A node state as the device holds it.
struct CachedNodeState {
    LanguageNodeStatePtr State;
    /// The cloud has not confirmed these levels yet.
    bool IsUnsent = false;
    /// It began at the initial levels because the cache had none, though the cloud may.
    bool IsAssumed = false;
    /// Counts the sends of this process, so that only the last one's confirmation counts.
    int SendCount = 0;
};

/// By content identifier.
using CachedNodeStates = std::map<std::string, CachedNodeState, std::less<>>;

/// The node states of each user. This cache grows with the child and is stored during play, so it is binary.
struct NodeStateCacheFormat {
    using Entries = std::map<std::string, CachedNodeStates, std::less<>>;

    static std::string Encode(const Entries& users);
    static Entries Decode(std::string_view bytes);
};

} // namespace Brindle
