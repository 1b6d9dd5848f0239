#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Brindle {

/// Of two variants of an object, shows the one that this app uses.
///
/// No scene carries it: the app runs on the desktop alone, so no scene builds an object in two platform variants.
class PlatformDependencyObjectsScript final : public Component {
public:
    PlatformDependencyObjectsScript(SceneObject& androidScenenode, SceneObject& iosScenenode)
        : _androidScenenode(androidScenenode), _iosScenenode(iosScenenode) {}

private:
    void Awake() override {
        _iosScenenode.SetActive(false);
        _androidScenenode.SetActive(true);
    }

    SceneObject& _androidScenenode;
    SceneObject& _iosScenenode;
};

} // namespace Brindle
