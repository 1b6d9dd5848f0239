#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Brindle::TransformUtils {

/// Appends each child in sibling order, directly followed by its own descendants.
inline void FindAllChildrenRecursively(const SceneObject& parent, std::vector<SceneObject*>& objects) {
    for (SceneObject* child : parent.Children()) {
        objects.push_back(child);
        FindAllChildrenRecursively(*child, objects);
    }
}

} // namespace Brindle::TransformUtils
