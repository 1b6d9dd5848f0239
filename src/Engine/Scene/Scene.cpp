/*
 * Ties a tree of objects and its container to one lifetime, where ending also reaches the objects
 * that were moved into another scene's tree.
 */
#include "Engine/Scene/Scene.h"

namespace Brindle {

Scene::Scene(std::string name, Container* parentServices)
    : _services(std::make_unique<Container>(parentServices)),
      _root(std::make_unique<SceneObject>(std::move(name), *this)) {
    _services->BindInstance(*this);
}

Scene::~Scene() = default;

void Scene::Build(const SceneBuilder& builder) {
    BuildBatch batch;
    builder(*this);
    batch.Inject();
    _services->Build();
    batch.Wake();
}

void Scene::End() {
    const auto destroyAway = [this] {
        for (const Handle<SceneObject>& handle : std::exchange(_away, {})) {
            // An object handed to the persistent scene no longer names this one and is spared; one
            // that came back is left to EndTree.
            if (handle && &handle->GetScene() == this && !handle->IsWithin(*_root)) {
                handle->Destroy();
            }
        }
    };
    destroyAway();
    _root->EndTree();
    _services->Dispose();
    EndLifetime();
}

void Scene::TrackAway(SceneObject& object) {
    std::erase_if(_away, [&](const Handle<SceneObject>& handle) { return !handle || handle == &object; });
    _away.emplace_back(object);
}

} // namespace Brindle
