#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Brindle {

/// A thing that a game can show for a word.
struct BasicItemScriptableObject {
    /// Of the word's language node.
    std::string ContentIdentifier;
    ObjectTemplate ItemPrefab;
};

} // namespace Brindle
