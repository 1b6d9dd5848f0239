/*
 * Keeps a registry of described types and uses it to read or write one member of a component by
 * name. The constructor looks up the member's description and notes the object's path and the
 * type's name, so that SetValue can find a new copy of the component later. SetValue walks from
 * the component to the member's owner, then sets, saves or clears the member. Remembered and
 * Resolve are opposites: one turns objects and content into text, the other turns that text back.
 * A type must be described before a reference to it is made.
 */
#include "Foundation/Development/Sandbox/ValueReference.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Text.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Logging/CDebug.h"

#include <fmt/ranges.h>
#include <map>

namespace Brindle {

namespace {

/// Descriptions are facts about types, like the types themselves, so they outlive every runtime.
std::map<std::type_index, Reflection>& Descriptions() {
    // Map entries do not move when others are added, so pointers to a description, and to the
    // members in it, stay valid.
    static std::map<std::type_index, Reflection> descriptions;
    return descriptions;
}

/// Up to the first empty name.
std::vector<std::string> Names(std::string_view path) {
    std::vector<std::string> names = Split(path, '/');
    names.erase(std::ranges::find(names, std::string()), names.end());
    return names;
}

// Among children of the same name only the first is followed, even if the rest of the path exists
// below another.
SceneObject* FindBelow(SceneObject& top, const std::vector<std::string>& names) {
    SceneObject* object = &top;
    for (const std::string& name : names) {
        const std::vector<SceneObject*> children = object->Children();
        const auto found = std::ranges::find(children, name, &SceneObject::Name);
        if (found == children.end()) {
            return nullptr;
        }
        object = *found;
    }
    return object;
}

} // namespace

const Reflection::Member* Reflection::Find(std::string_view name) const {
    const auto found = std::ranges::find(Members, name, &Member::Name);
    return found == Members.end() ? nullptr : &*found;
}

const Reflection* Reflection::Of(std::type_index type) {
    const auto found = Descriptions().find(type);
    return found == Descriptions().end() ? nullptr : &found->second;
}

const Reflection* Reflection::Named(std::string_view typeName) {
    for (const auto& [type, reflection] : Descriptions()) {
        if (reflection.TypeName == typeName) {
            return &reflection;
        }
    }
    return nullptr;
}

// The first description of a type wins. A later one is dropped and the existing one returned,
// which keeps pointers into it valid.
const Reflection& Reflection::Add(std::type_index type, Reflection reflection) {
    return Descriptions().try_emplace(type, std::move(reflection)).first->second;
}

std::vector<std::any> Reflection::FindLoadedSprites(std::string_view name) {
    if (!Assets::HasSprite(name)) {
        return {};
    }
    return {std::any(Assets::GetSprite(name))};
}

std::string ScenenodeUtilties::BuildPathFromScenenode(const SceneObject& object, std::string_view suffix) {
    return fmt::format("/{}{}", object.Path(), suffix);
}

SceneObject* ScenenodeUtilties::FindScenenode(std::string_view path) {
    // A path begins with '/'.
    const std::vector<std::string> names = Names(path.substr(path.starts_with('/') ? 1 : 0));
    // Without this, a path such as "/" would lead to the root of the first scene.
    if (names.empty()) {
        return nullptr;
    }
    for (Scene* scene : Scenes().All()) {
        // An inactive match does not end the search, as a later scene may hold an active object at
        // the same path.
        if (SceneObject* found = FindBelow(scene->Root(), names); found && found->IsActiveInHierarchy()) {
            return found;
        }
    }
    return nullptr;
}

ValueReference::ValueReference(Component& component, std::string pathToObject, std::string member)
    : ReferenceComponent(component), PathToObject(std::move(pathToObject)),
      _objectPath(ScenenodeUtilties::BuildPathFromScenenode(component.Object())) {
    // This walk goes through descriptions only and touches no object. A name that is unknown or is
    // not a record leaves MemberInfo null, which SetValue reports when it is called.
    const Reflection* type = Reflection::Of(component);
    _componentType = type ? type->TypeName : std::string();
    for (const std::string_view name : Names(PathToObject)) {
        const Reflection::Member* record = type ? type->Find(name) : nullptr;
        type = record && record->Kind == Reflection::MemberKind::Record ? record->Nested : nullptr;
    }
    MemberInfo = type ? type->Find(member) : nullptr;
}

void ValueReference::SetValue(const std::any& value, bool gameToEditor, bool reset) {
    Component* component = ReferenceComponent.Get();
    // When the component is gone, its object's name is taken from the end of the saved path:
    // "/World/Camera" gives "Camera".
    const std::string objectName =
        component ? component->Object().Name() : std::string(_objectPath.substr(_objectPath.rfind('/') + 1));
    std::vector<std::string> names = Names(PathToObject);
    names.push_back(MemberInfo ? MemberInfo->Name : "");
    CDebug::Log("Setting... {0}.", fmt::format("{}.{}.{}", objectName, _componentType, fmt::join(names, "/")));
    const Reflection* type = Reflection::Named(_componentType);
    if (gameToEditor) {
        SceneObject* object = ScenenodeUtilties::FindScenenode(_objectPath);
        if (!object) {
            CDebug::LogWarning("Cannot access Scenenode at {0}, is it disabled?", _objectPath);
        }
        component = object && type ? type->FindOn(*object) : nullptr;
        // A failed search stores null here too, so later calls that do not search again also end
        // in the error below.
        ReferenceComponent = component;
    }

    // The members cast the owner straight from void* to their own type, so it must first be
    // converted to a pointer to exactly that type.
    void* owner = component && type ? type->Cast(component) : nullptr;
    // The same walk as in the constructor, now with addresses: each record's address becomes the
    // owner for the next name. An empty path leaves the component itself as the owner.
    for (const std::string_view name : Names(PathToObject)) {
        const Reflection::Member* record = owner ? type->Find(name) : nullptr;
        owner = record && record->Kind == Reflection::MemberKind::Record && record->Nested ? record->Address(owner)
                                                                                           : nullptr;
        type = owner ? record->Nested : nullptr;
    }
    if (!MemberInfo || !owner) {
        CDebug::LogError("No reference is attached to this ValueReference");
        return;
    }

    if (value.has_value()) {
        std::any resolved;
        // If nothing fits, the member keeps its present value.
        if (Resolve(value, resolved)) {
            MemberInfo->Set(owner, resolved);
            CDebug::Log("Set as {0}", Describe(value));
        }
    } else if (reset) {
        // Saved in a form that outlives the scene, so that it can be put back on a new copy of the
        // object.
        Value = Remembered(MemberInfo->Get(owner));
        CDebug::Log("Saved as {0}", Describe(Value));
    } else {
        // An empty value makes a pointer null and gives any other member its default, such as 0
        // for a number.
        MemberInfo->Set(owner, {});
        CDebug::Log("Set as null");
    }
}

bool ValueReference::Resolve(const std::any& value, std::any& resolved) const {
    using enum Reflection::MemberKind;
    if (MemberInfo->Kind == Plain) {
        // Passed on unchanged, so it must hold exactly the member's type. An int or a double given
        // for a float member makes the cast in Set throw.
        resolved = value;
        return true;
    }
    // The value must hold a std::string. A bare string literal is stored as a const char* and
    // makes this cast throw.
    const auto& text = std::any_cast<const std::string&>(value);
    if (MemberInfo->Kind == ContentRef) {
        const std::vector<std::any> found = MemberInfo->FindLoaded(text);
        // Only a single match is accepted, since the name alone cannot tell several apart.
        if (found.size() != 1) {
            CDebug::LogError("{}\nname: {}\ntype: {}",
                             !found.empty()           ? "Amibiguous Object!"
                             : MemberInfo->IsProperty ? "Property is Object but couldn't find it by type!"
                                                      : "Field is Object but couldn't find it by type!",
                             text, MemberInfo->TypeName);
            return false;
        }
        resolved = found.front();
        return true;
    }

    // For a component, "/World/Camera/FlyOrMoveController" splits at the last '/' into the
    // object's path and the type's name. For an object the split lies at the end, so the whole
    // text is the path.
    const size_t slash = MemberInfo->Kind == ComponentRef ? text.rfind('/') : text.size();
    if (slash == std::string::npos) {
        CDebug::LogError("Could not find Component {0} at {1}", text, "");
        return false;
    }
    const std::string path = text.substr(0, slash);
    SceneObject* object = ScenenodeUtilties::FindScenenode(path);
    if (!object) {
        CDebug::LogWarning("Cannot access Scenenode at {0}, is it disabled?", path);
        return false;
    }
    if (MemberInfo->Kind == ObjectRef) {
        resolved = object;
        return true;
    }
    const std::string typeName = text.substr(slash + 1);
    const Reflection* type = Reflection::Named(typeName);
    Component* component = type && type->FindOn ? type->FindOn(*object) : nullptr;
    if (!component) {
        CDebug::LogError("Could not find Component {0} at {1}", typeName, path);
        return false;
    }
    // Stored as a Component*, the type that Set casts it back from before narrowing it to the
    // member's own type.
    resolved = component;
    return true;
}

// Replaces pointers with paths, because a pointer would dangle once its scene is loaded again.
std::any ValueReference::Remembered(const std::any& current) const {
    using enum Reflection::MemberKind;
    if (!current.has_value()) {
        return {};
    }
    switch (MemberInfo->Kind) {
    case ObjectRef: {
        // A null pointer still counts as a value inside std::any, so it needs its own check. It is
        // remembered as empty, and putting that back sets the member to none.
        const auto* object = std::any_cast<SceneObject*>(current);
        return object ? std::any(ScenenodeUtilties::BuildPathFromScenenode(*object)) : std::any();
    }
    case ComponentRef: {
        const auto* component = std::any_cast<Component*>(current);
        const Reflection* type = component ? Reflection::Of(*component) : nullptr;
        return component ? std::any(ScenenodeUtilties::BuildPathFromScenenode(
                               component->Object(), "/" + (type ? type->TypeName : std::string())))
                         : std::any();
    }
    case ContentRef: return MemberInfo->Describe(current);
    default: return current;
    }
}

std::string ValueReference::Describe(const std::any& value) const {
    if (!value.has_value()) {
        return "null";
    }
    // Only plain values need the member's own formatter. The other kinds are remembered as text
    // already.
    if (MemberInfo->Kind == Reflection::MemberKind::Plain) {
        return MemberInfo->Describe(value);
    }
    return std::any_cast<const std::string&>(value);
}

} // namespace Brindle
