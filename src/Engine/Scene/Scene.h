#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Brindle {

/// Fills a scene: makes its objects and adds its bindings.
using SceneBuilder = std::function<void(Scene&)>;

/// A tree of objects with the container that serves them. As an Owner, it ends after its objects do.
class Scene final : public Owner {
public:
    Scene(std::string name, Container* parentServices);
    ~Scene() override;

    const std::string& Name() const { return _root->Name(); }
    SceneObject& Root() const { return *_root; }
    Container& Services() const { return *_services; }

    SceneObject& CreateObject(std::string name) { return _root->CreateChild(std::move(name)); }

    /// Makes an object that carries one new component, and returns the component.
    template <class T, class... Arguments>
    T& CreateScript(std::string name, Arguments&&... arguments) {
        return CreateObject(std::move(name)).AddComponent<T>(std::forward<Arguments>(arguments)...);
    }

    /// Runs the builder; then injects every component, builds the container, and wakes every component.
    void Build(const SceneBuilder& builder);

    /// Destroys the objects, disposes of the container and ends the scene's lifetime. Frees nothing.
    void End();

private:
    friend class SceneObject;

    /// Remembers an object that was moved into another scene's tree.
    void TrackAway(SceneObject& object);

    // The objects are freed first, so their destructors can still use what was injected.
    std::unique_ptr<Container> _services;
    std::unique_ptr<SceneObject> _root;
    std::vector<Handle<SceneObject>> _away;
};

} // namespace Brindle
