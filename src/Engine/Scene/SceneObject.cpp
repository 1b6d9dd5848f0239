/*
 * Keeps the tree of objects: who owns whom, what is active, and how branches move and end. Changes
 * call hooks on components, and a hook may change the tree again, so the loops around them walk
 * copies or go by index. Ending marks a whole branch as destroyed before its hooks run. A branch
 * destroyed on its own then passes to the ComponentScheduler, which keeps the memory for pointers
 * still in use. Changes of shape or activity also raise one version number that all trees share.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentScheduler.h"
#include "Engine/Scene/SceneLoader.h"

namespace Brindle {

namespace {

struct HierarchyCounter {
    // Starts at 1, so a reader that remembers 0 sees a change on its first look.
    uint64_t Version = 1;
};

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    return std::ranges::find(list, item, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    // The item must be in the list, as the result is dereferenced unchecked. Moving the pointer
    // out first lets the erase close the gap without freeing the item.
    const auto found = FindOwned(list, item);
    auto owned = std::move(*found);
    list.erase(found);
    return owned;
}

} // namespace

SceneObject::SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

SceneObject::~SceneObject() = default;

uint64_t SceneObject::HierarchyVersion() {
    return Global<HierarchyCounter>().Version;
}

void SceneObject::MarkHierarchyChanged() {
    ++Global<HierarchyCounter>().Version;
}

std::string SceneObject::Path() const {
    // Leaves out the root's name unless the root itself is asked: "button" under "ui" under the
    // root "app" gives "ui/button", and the root gives "app".
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::Destroy() {
    if (_isDestroyed) {
        return;
    }
    if (!_parent) {
        throw std::logic_error("The root of a scene ends only with the scene");
    }
    EndTree();
    // TakeFromParent clears _parent, so the parent is remembered here for the notice. Until this
    // point the object was still in the tree, and its hooks could reach its parent.
    if (SceneObject* parent = _parent) {
        Global<ComponentScheduler>().FreeLater(TakeFromParent());
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : Children()) {
        child->Destroy();
    }
}

// In passes, so that each OnDisable and OnDestroy still finds its neighbours alive.
void SceneObject::EndTree() {
    std::vector<SceneObject*> objects;
    CollectTree(objects);
    // All flags are set before any hook runs, so a hook that calls Destroy or SetParent on an
    // object of this branch has no effect.
    for (SceneObject* object : objects) {
        object->_isDestroyed = true;
    }
    RefreshActivity();
    // Each pass gathers the components afresh, since hooks of the pass before may have added or
    // detached some.
    for (Component* component : ComponentsInTree()) {
        component->NotifyDestroyed();
    }
    for (Component* component : ComponentsInTree()) {
        component->EndLifetime();
    }
    for (SceneObject* object : objects) {
        object->EndLifetime();
    }
}

void SceneObject::KeepAcrossScenes() {
    Scene& persistent = Scenes().Persistent();
    std::vector<SceneObject*> objects;
    CollectTree(objects);
    // The whole branch changes scene before the move, so SetParent finds the same scene at both
    // ends and does not call TrackAway.
    for (SceneObject* object : objects) {
        object->_scene = &persistent;
    }
    SetParent(persistent.Root(), Keep::WorldTransform);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>(std::move(name), *_scene));
    child._parent = this;
    child._layer = _layer;
    child._isActiveInHierarchy = _isActiveInHierarchy;
    // A child made under a destroyed object is ended at once, but the parent still owns it, so the
    // returned reference is valid.
    if (_isDestroyed) {
        child.EndTree();
    }
    NotifyChildrenChanged();
    return child;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    if (_isDestroyed || _parent == &parent) {
        return;
    }
    // IsWithin counts the object itself, so this refuses a move under itself as well as under a
    // descendant, which would cut the branch off as a cycle.
    if (!_parent || parent.IsWithin(*this)) {
        throw std::logic_error("\"" + _name + "\" cannot be moved under \"" + parent._name + "\"");
    }
    if (parent._isDestroyed) {
        Destroy();
        return;
    }
    // World values are worked out through _parent, so they must be read before it changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneObject& previous = *_parent;

    parent._children.push_back(TakeFromParent());
    _parent = &parent;
    if (parent._scene != _scene) {
        _scene->TrackAway(*this);
    }
    InvalidateWorldMatrix();
    // These hooks run before the world transform is restored, so SetPosition below allows for an
    // anchor offset that they set.
    for (Component* component : ComponentsInTree()) {
        component->OnParentChanged();
    }
    if (keep == Keep::WorldTransform) {
        const Vec3 parentScale = parent.WorldScale();
        // A world scale of 4 under a parent scaled by 2 becomes a local scale of 2. If the parent
        // is flat on any axis, the division is skipped and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) {
            SetLocalScale(scale / parentScale);
        }
        SetRotation(rotation).SetPosition(position);
    }
    RefreshActivity();
    previous.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::unique_ptr<SceneObject> SceneObject::TakeFromParent() {
    return TakeOwned(std::exchange(_parent, nullptr)->_children, this);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (SceneObject* found = child->_name == name ? child.get() : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

size_t SceneObject::SiblingIndex() const {
    return _parent ? static_cast<size_t>(FindOwned(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    // The object is taken out first, so the index counts the other siblings: moving A to 1 in A,
    // B, C gives B, A, C. Larger indices are cut to the end.
    auto self = TakeOwned(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    _parent->NotifyChildrenChanged();
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) == isActive) {
        return;
    }
    RefreshActivity();
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void SceneObject::UpdateActiveFlags() {
    _isActiveInHierarchy = _isActive && !_isDestroyed && (!_parent || _parent->_isActiveInHierarchy);
    // Children come after their parent's flag is set, because each reads that flag.
    for (const auto& child : _children) {
        child->UpdateActiveFlags();
    }
}

void SceneObject::RefreshActivity() {
    UpdateActiveFlags();
    MarkHierarchyChanged();
    // The flags of the whole branch are settled before the first Refresh, so no hook sees a
    // half-switched tree.
    for (Component* component : ComponentsInTree()) {
        component->Refresh();
    }
}

void SceneObject::NotifyChildrenChanged() {
    MarkHierarchyChanged();
    // Goes by index and checks again each time: a hook may add components, which can move the
    // vector's storage, or destroy this object, which stops the loop.
    for (size_t index = 0; !_isDestroyed && index < _components.size(); ++index) {
        _components[index]->OnChildrenChanged();
    }
}

void SceneObject::SetLayer(int layer) {
    _layer = layer;
    MarkHierarchyChanged();
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : _children) {
        child->SetLayerRecursively(layer);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> owned, Injection inject) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._object = this;
    component._inject = inject;
    MarkHierarchyChanged();
    if (_isDestroyed) {
        component.NotifyDestroyed();
        component.EndLifetime();
    }
    BuildBatch::Enlist(component);
}

void SceneObject::Detach(Component& component) {
    // The scheduler takes ownership, so a component that detaches itself is not deleted while its
    // own code is running.
    Global<ComponentScheduler>().FreeLater(TakeOwned(_components, &component));
    MarkHierarchyChanged();
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects) const {
    // Parents come before their children, which sets the order in which EndTree and
    // RefreshActivity call components.
    objects.push_back(const_cast<SceneObject*>(this));
    for (const auto& child : _children) {
        child->CollectTree(objects);
    }
}

std::vector<Component*> SceneObject::ComponentsInTree() const {
    std::vector<SceneObject*> objects;
    CollectTree(objects);
    std::vector<Component*> components;
    for (const SceneObject* object : objects) {
        for (const auto& component : object->_components) {
            components.push_back(component.get());
        }
    }
    return components;
}

} // namespace Brindle
