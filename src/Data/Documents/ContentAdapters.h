#pragma once

#include "Learning/Core/MiniGameLearningInfo.h"
#include "Platform/Backend/DocumentStore.h"

// The documents of the read-only collections. They have the form of LearningDocuments.h, but may leave out more.
namespace Brindle {

namespace LanguageNodeFirestoreAdapter {
/// The document's id is the node's number.
DocumentSnapshot Serialize(const LanguageNodeEntity& node);
/// Throws `std::out_of_range` for a missing document.
LanguageNodePtr Deserialize(const DocumentSnapshot& document);
} // namespace LanguageNodeFirestoreAdapter

namespace MiniGameLearningInfoModelFirestoreAdapter {
MiniGameLearningInfoPtr Deserialize(const DocumentSnapshot& document);
} // namespace MiniGameLearningInfoModelFirestoreAdapter

} // namespace Brindle
