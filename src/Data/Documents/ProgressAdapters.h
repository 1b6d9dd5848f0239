#pragma once

#include "Data/Runs/RunHistory.h"

// The documents in a user's sub-collections. Reading throws for a field that is missing or of another type.
namespace Brindle {

namespace LanguageNodeStateAdapter {
inline constexpr char ContentIdentifierField[] = "ContentIdentifier";

DocumentMap Serialize(const LanguageNodeStateEntity& state);
/// Null levels read as those of a node that the child has not met.
LanguageNodeStateEntity Deserialize(const DocumentMap& fields);
} // namespace LanguageNodeStateAdapter

namespace ImpressionHistoryItemAdapter {
inline constexpr char ContentIdentifierField[] = "ContentIdentifier";

DocumentMap Serialize(const LanguageNodeImpressionEntity& impression);
LanguageNodeImpressionEntity Deserialize(const DocumentMap& fields);
} // namespace ImpressionHistoryItemAdapter

namespace MiniGamesRunHistoryFirestoreAdapter {
DocumentMap Serialize(const MiniGameRunHistoryEntity& run);
MiniGameRunHistoryEntity Deserialize(const DocumentMap& fields);
} // namespace MiniGamesRunHistoryFirestoreAdapter

} // namespace Brindle
