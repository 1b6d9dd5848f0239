#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/BuildBatch.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace Brindle {

/// A named node of a scene's tree, with a transform. It owns its children and its components.
///
/// Plain pointers are fine between objects that live and die together; keep a Handle to any other.
class SceneObject final : public Owner {
public:
    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the top of the scene down, joined with '/'.
    std::string Path() const;

    /// The scene that made it. It is injected from that scene and ends with it, wherever it is moved.
    Scene& GetScene() const { return *_scene; }

    /// Detaches it and ends it at once, with all below it. The memory stays until the end of the frame.
    void Destroy();
    void DestroyChildren();

    /// Hands it over to the app-wide scene.
    void KeepAcrossScenes();

    // The tree

    SceneObject& CreateChild(std::string name);

    /// Calls a template, `build(*this, arguments...)`, which adds to this object, and returns what it returns. Its
    /// components are injected and woken together, afterwards.
    template <class Build, class... Arguments>
    decltype(auto) Instantiate(Build&& build, Arguments&&... arguments) {
        BuildBatch batch;
        if constexpr (std::is_void_v<std::invoke_result_t<Build, SceneObject&, Arguments...>>) {
            build(*this, std::forward<Arguments>(arguments)...);
            batch.Inject();
            batch.Wake();
        } else {
            decltype(auto) result = build(*this, std::forward<Arguments>(arguments)...);
            batch.Inject();
            batch.Wake();
            return result;
        }
    }

    enum class Keep { LocalTransform, WorldTransform };

    /// Null for a scene's root and for a destroyed object.
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject& parent, Keep keep = Keep::LocalTransform);
    bool IsWithin(const SceneObject& ancestor) const;

    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const { return *_children.at(index); }

    /// A copy, so the caller may destroy or move children while going through it.
    std::vector<SceneObject*> Children() const;

    /// The first object of that name below this one, depth first.
    SceneObject* Find(std::string_view name) const;

    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Which cameras see it, from 0 to 31. New children start with their parent's layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// Rises whenever any tree changes shape or anything is switched, so that a system can keep a flattened list.
    static uint64_t HierarchyVersion();

    // Components

    template <std::derived_from<Component> T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *owned;
        Injection inject = nullptr;
        if constexpr (requires { &T::Construct; }) {
            inject = [](Component& target, Container& container) { container.Inject(static_cast<T&>(target)); };
        }
        Attach(std::move(owned), inject);
        return component;
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// These three start with this object itself, and include inactive ones.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (size_t index = 0; !found && index < _children.size(); ++index) {
            found = _children[index]->GetComponentInChildren<T>();
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsInTree()) {
            if (T* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The transform. Setters that take a Vec2 leave z as it is.

    Vec3 LocalPosition() const { return _position; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalPosition(Vec2 position) { return SetLocalPosition(Vec3(position, _position.z)); }

    Quat LocalRotation() const { return _rotation; }
    SceneObject& SetLocalRotation(Quat rotation);

    /// The angles as they were last set, without wrapping, so that they can be animated past a full turn.
    Vec3 LocalEulerAngles() const;
    SceneObject& SetLocalEulerAngles(Vec3 degrees);

    /// The turn in the plane of the screen, counter-clockwise.
    float LocalAngle() const { return LocalEulerAngles().z; }
    SceneObject& SetLocalAngle(float degrees) { return SetLocalEulerAngles({0, 0, degrees}); }

    Vec3 LocalScale() const { return _scale; }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    /// The point of the parent from which the local position counts. UI anchors set it.
    Vec2 AnchorOffset() const { return _anchorOffset; }
    void SetAnchorOffset(Vec2 offset);

    /// A passing motion, such as a shake, added on top of the local transform. It cannot leave the object misplaced.
    enum class Wobble { Position, Angles, Scale };
    void SetWobble(Wobble kind, Vec3 offset);

    Vec3 Position() const { return WorldMatrix()[3]; }
    SceneObject& SetPosition(Vec3 position);
    Quat Rotation() const;
    SceneObject& SetRotation(Quat rotation);
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;

    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Component;
    friend class Scene;

    using Injection = void (*)(Component&, Container&);

    static void MarkHierarchyChanged();

    void Attach(std::unique_ptr<Component> component, Injection inject);
    void Detach(Component& component);
    std::unique_ptr<SceneObject> TakeFromParent();
    void CollectTree(std::vector<SceneObject*>& objects) const;
    std::vector<Component*> ComponentsInTree() const;
    void UpdateActiveFlags();
    void RefreshActivity();
    void NotifyChildrenChanged();
    void EndTree();
    void InvalidateWorldMatrix();

    std::string _name;
    Scene* _scene;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Vec2 _anchorOffset{0};
    Quat _rotation;
    std::optional<Vec3> _eulerAngles = Vec3(0);
    Vec3 _scale{1};
    std::array<Vec3, 3> _wobble{};
    mutable Mat4 _worldMatrix;
    mutable bool _isWorldMatrixStale = true;

    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isDestroyed = false;
};

/// A stored template: a function that makes one object under a parent.
using ObjectTemplate = std::function<SceneObject&(SceneObject& parent)>;

} // namespace Brindle
