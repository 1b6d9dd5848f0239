#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/SceneObject.h"

#include <any>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Brindle {

/// The members of a type that a `ValueReference` can reach by name. C++ keeps no such description, so each type that
/// should be reachable is described once:
///
///     Reflection::Describe<ExtendedFlycam>("ExtendedFlycam", {Reflection::Field("ClimbSpeed",
///                                                                               &ExtendedFlycam::ClimbSpeed)});
class Reflection {
public:
    enum class MemberKind {
        /// Kept as it is, such as a number or a text.
        Plain,
        ObjectRef,
        ComponentRef,
        /// Content found by its name, such as a sprite.
        ContentRef,
        /// A record inside its owner, whose own members may be walked to.
        Record,
    };

    struct Member {
        std::string Name;
        MemberKind Kind = MemberKind::Plain;
        /// A property is reached through its owner's functions, a field directly.
        bool IsProperty = false;
        /// The type that the member holds, for messages and for finding a component of it.
        std::string TypeName;
        std::function<std::any(void* owner)> Get;
        /// Takes what `Get` gives, or an empty value for none.
        std::function<void(void* owner, const std::any& value)> Set;
        /// A record: where it lies inside its owner, and what it is.
        std::function<void*(void* owner)> Address;
        const Reflection* Nested = nullptr;
        /// An engine object: every loaded one of this name.
        std::function<std::vector<std::any>(std::string_view name)> FindLoaded;
        /// A plain value, for the log.
        std::function<std::string(const std::any& value)> Describe;
    };

    std::string TypeName;
    std::vector<Member> Members;
    /// A component's type: its first component of this type on an object, or null.
    std::function<Component*(const SceneObject& object)> FindOn;
    /// A component of this type as the owner that its members expect.
    std::function<void*(Component* component)> Cast;

    const Member* Find(std::string_view name) const;

    /// The description of a type, or null. Components are looked up by their own type, whatever the caller holds.
    static const Reflection* Of(std::type_index type);
    static const Reflection* Of(const Component& component) { return Of(typeid(component)); }
    static const Reflection* Named(std::string_view typeName);

    template <class T>
    static const Reflection& Describe(std::string typeName, std::vector<Member> members) {
        Reflection reflection{std::move(typeName), std::move(members), {}, {}};
        if constexpr (std::derived_from<T, Component>) {
            reflection.FindOn = [](const SceneObject& object) -> Component* { return object.GetComponent<T>(); };
            reflection.Cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
        }
        return Add(typeid(T), std::move(reflection));
    }

    /// A member variable, whose kind follows from its type. Give a record's description to walk into it.
    template <class Owner, class T>
    static Member Field(std::string name, T Owner::* field, const Reflection* nested = nullptr);

private:
    static const Reflection& Add(std::type_index type, Reflection reflection);
    static std::vector<std::any> FindLoadedSprites(std::string_view name);
};

/// '/' and the name of each object from the top of its scene down to this one, then the suffix.
namespace ScenenodeUtilties {
std::string BuildPathFromScenenode(const SceneObject& object, std::string_view suffix = {});
/// An active object of a loaded scene at such a path, or null.
SceneObject* FindScenenode(std::string_view path);
} // namespace ScenenodeUtilties

/// Remembers the value of one member of a scene component and puts it back later, also on a new copy of the same
/// object, such as after its scene was loaded again. `PathToObject` leads from the component through records to the
/// member's owner: member names joined with '/'.
class ValueReference {
public:
    ValueReference() = default;
    ValueReference(Component& component, std::string pathToObject, std::string member);

    /// With a value, sets the member to it; a member holding an object takes the object's path (with '/' and the type
    /// for a component) or, for content, its name. Without one, `reset` remembers the present value, and otherwise the
    /// member is set to none. `gameToEditor` finds the component again by its object's path first.
    void SetValue(const std::any& value, bool gameToEditor, bool reset);
    /// Remembers the present value, found again by the object's path.
    void Resave() { SetValue({}, true, true); }
    /// Puts the remembered value back.
    void SetValue(bool gameToEditor) { SetValue(Value, gameToEditor, false); }

    const Reflection::Member* MemberInfo = nullptr;
    Handle<Component> ReferenceComponent;
    std::string PathToObject;
    /// An object's path or a content name for members that hold one.
    std::any Value;

private:
    /// What the member was given, as a text for the log.
    std::string Describe(const std::any& value) const;
    /// Turns the remembered form into what the member holds. False, after logging why, when nothing fits.
    bool Resolve(const std::any& value, std::any& resolved) const;
    std::any Remembered(const std::any& current) const;

    std::string _objectPath;
    std::string _componentType;
};

template <class Owner, class T>
Reflection::Member Reflection::Field(std::string name, T Owner::* field, const Reflection* nested) {
    Member member{.Name = std::move(name)};
    const auto at = [field](void* owner) -> T& { return static_cast<Owner*>(owner)->*field; };
    if constexpr (std::is_same_v<T, SceneObject*>) {
        member.Kind = MemberKind::ObjectRef;
        member.TypeName = "SceneObject";
        member.Get = [at](void* owner) { return std::any(at(owner)); };
        member.Set = [at](void* owner, const std::any& value) {
            at(owner) = value.has_value() ? std::any_cast<SceneObject*>(value) : nullptr;
        };
    } else if constexpr (std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Component>) {
        member.Kind = MemberKind::ComponentRef;
        member.Get = [at](void* owner) { return std::any(static_cast<Component*>(at(owner))); };
        member.Set = [at](void* owner, const std::any& value) {
            at(owner) = value.has_value() ? dynamic_cast<T>(std::any_cast<Component*>(value)) : nullptr;
        };
    } else if constexpr (std::is_same_v<T, Sprite>) {
        member.Kind = MemberKind::ContentRef;
        member.TypeName = "Sprite";
        member.Get = [at](void* owner) { return at(owner) ? std::any(at(owner)) : std::any(); };
        member.Set = [at](void* owner, const std::any& value) {
            at(owner) = value.has_value() ? std::any_cast<Sprite>(value) : Sprite();
        };
        member.FindLoaded = &FindLoadedSprites;
        member.Describe = [](const std::any& value) { return std::any_cast<Sprite>(value).Name(); };
    } else {
        // A described record is walked into; any other value is set as a whole.
        if (nested) {
            member.Kind = MemberKind::Record;
            member.Address = [at](void* owner) -> void* { return &at(owner); };
            member.Nested = nested;
        }
        member.Get = [at](void* owner) { return std::any(at(owner)); };
        member.Set = [at](void* owner, const std::any& value) {
            at(owner) = value.has_value() ? std::any_cast<T>(value) : T{};
        };
        member.Describe = [](const std::any& value) {
            if constexpr (fmt::is_formattable<T>::value) {
                return fmt::format("{}", std::any_cast<T>(value));
            } else {
                return std::string(typeid(T).name());
            }
        };
    }
    return member;
}

} // namespace Brindle
