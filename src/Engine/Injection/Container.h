#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Injection/Roles.h"
#include "Engine/Injection/TypeId.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Brindle {

class Container;

/// A parameter that is looked up on first use, which breaks a cycle of constructors.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Container& container) : _container(&container) {}
    static Lazy From(Container& container, std::string_view) { return Lazy(container); }

    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    Container* _container = nullptr;
};

/// A parameter bound under an id: `Named<MiniGameIdSO, "MiniGameId">`. Get is null when nothing is bound.
template <class T, FixedText Id>
class Named {
public:
    Named() = default;
    explicit Named(T* target) : _target(target) {}
    static Named From(Container& container, std::string_view asker);

    T* Get() const { return _target; }
    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    T* _target = nullptr;
    std::string_view _asker;
};

namespace Detail {

template <class T>
inline constexpr bool IsWrapper = false;
template <class T>
inline constexpr bool IsWrapper<Lazy<T>> = true;
template <class T, FixedText Id>
inline constexpr bool IsWrapper<Named<T, Id>> = true;

[[noreturn]] void ThrowMissingBinding(TypeId type, std::string_view id, std::string_view asker);

/// Makes and holds one bound object.
struct Provider {
    std::string_view Name;
    std::function<void(Container&, Provider&)> Create;
    std::shared_ptr<void> Instance;
    Owner* AsOwner = nullptr;
    IInitializable* AsInitializable = nullptr;
    ITickable* AsTickable = nullptr;
    IDisposable* AsDisposable = nullptr;
    bool IsEager = false;
    bool IsCreating = false;
};

// Leaving T itself out keeps its copy constructor from being chosen.
template <class U, class T>
concept Collaborator =
    std::is_class_v<U> && !IsWrapper<std::remove_const_t<U>> && !std::is_same_v<std::remove_const_t<U>, T>;

/// Converts to whatever a parameter of T asks for.
template <class T>
struct Argument {
    template <Collaborator<T> U>
    operator U&() const;
    template <class U>
    operator U*() const;
    template <class U>
        requires IsWrapper<U>
    operator U() const {
        return U::From(Source, TypeOf<T>()->Name);
    }

    Container& Source;
};

} // namespace Detail

/// The tail of a Bind call.
template <class T>
class Binding {
public:
    Binding(Container& container, std::shared_ptr<Detail::Provider> provider, std::string id)
        : _container(container), _provider(std::move(provider)), _id(std::move(id)) {}

    /// Hands the same object out as another of its types too.
    template <class Interface>
    Binding& As();

    /// Makes the object when the container is built, whether or not anything asks for it.
    Binding& Eager() {
        _provider->IsEager = true;
        return *this;
    }

private:
    Container& _container;
    std::shared_ptr<Detail::Provider> _provider;
    std::string _id;
};

/// Holds one object for each bound type, and hands them to whoever asks. A scene's container falls back on the app's.
///
/// A plain class asks through its constructor (the shortest one is used), and any class through a public `Construct`
/// method, which runs after the object exists and so tolerates cycles. A parameter is `T&` (required), `T*` (null when
/// unbound), Lazy or Named. `Container&` and `Scene&` can be asked for too.
class Container : public Owner {
public:
    explicit Container(Container* parent = nullptr);
    ~Container() override;

    /// One T, made on first use. Classes with a role (see Roles.h) are made when the container is built.
    template <class Interface, class T = Interface>
    Binding<T> Bind(std::string id = {}) {
        return BindFactory<Interface>([](Container& container) { return container.CreateBare<T>(); }, std::move(id));
    }

    /// As Bind, for a `factory(Container&)` that returns a unique_ptr or a shared_ptr.
    template <class Interface, class Factory>
    auto BindFactory(Factory factory, std::string id = {}) {
        using T = typename std::invoke_result_t<Factory&, Container&>::element_type;
        auto provider = AddProvider(TypeOf<T>());
        provider->IsEager = HasRole<T>;
        provider->Create = [factory = std::move(factory)](Container& container, Detail::Provider& target) mutable {
            const std::shared_ptr<T> object = factory(container);
            Adopt(target, object);
            container.Inject(*object);
        };
        return Binding<T>(*this, std::move(provider), std::move(id)).template As<Interface>();
    }

    /// An object that lives elsewhere and outlives the container's users, such as a component of the same scene.
    template <class Interface = void, class T>
    Binding<T> BindInstance(T& object, std::string id = {}) {
        return BindShared<Interface>(std::shared_ptr<T>(std::shared_ptr<void>(), &object), std::move(id));
    }

    /// A ready-made object that the container keeps alive but neither injects nor ends.
    template <class Interface = void, class T>
    Binding<T> BindShared(std::shared_ptr<T> object, std::string id = {}) {
        auto provider = AddProvider(TypeOf<T>());
        provider->Instance = std::const_pointer_cast<std::remove_const_t<T>>(std::move(object));
        return Binding<T>(*this, std::move(provider), std::move(id))
            .template As<std::conditional_t<std::is_void_v<Interface>, T, Interface>>();
    }

    /// A record, such as a configuration.
    template <class T>
    Binding<T> BindValue(T value, std::string id = {}) {
        return BindShared(std::make_shared<T>(std::move(value)), std::move(id));
    }

    /// Binding a type twice is an error, so whoever replaces a binding removes it first.
    template <class T>
    void Unbind(std::string id = {}) {
        _entries.erase({TypeOf<T>(), std::move(id)});
    }

    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return Has(TypeOf<T>(), id);
    }

    /// Throws, naming the type and the asker, when nothing is bound.
    template <class T>
    T& Resolve(std::string_view id = {}, std::string_view asker = "a direct call") {
        T* object = TryResolve<T>(id);
        if (!object) {
            Detail::ThrowMissingBinding(TypeOf<T>(), id, asker);
        }
        return *object;
    }
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(Find(TypeOf<T>(), id));
    }

    /// Makes and injects a T that the caller owns.
    template <class T>
    std::unique_ptr<T> Create() {
        auto object = CreateBare<T>();
        Inject(*object);
        return object;
    }

    /// Calls the object's Construct method, if it has one.
    template <class T>
    void Inject(T& object) {
        if constexpr (requires { &T::Construct; }) {
            CallConstruct(object, &T::Construct);
        }
    }

    /// Makes the eager objects, then initialises those with that role, both in the order of binding.
    void Build();

    /// Makes every bound object, to prove that a composition is complete.
    void ResolveAll();

    /// Disposes of the objects that the container made, newest first, and ends their lifetimes.
    void Dispose();

private:
    template <class>
    friend class Binding;

    struct Entry {
        std::shared_ptr<Detail::Provider> Source;
        void* (*Cast)(void*);
    };

    template <class T, class... Arguments>
    std::unique_ptr<T> CreateBare() {
        if constexpr (std::is_constructible_v<T, Arguments...>) {
            return std::make_unique<T>(Arguments{*this}...);
        } else {
            static_assert(sizeof...(Arguments) < 24, "The class is abstract, or a parameter cannot be injected.");
            return CreateBare<T, Arguments..., Detail::Argument<T>>();
        }
    }

    template <class T, class Base, class Result, class... Parameters>
    void CallConstruct(T& object, Result (Base::*construct)(Parameters...)) {
        (object.*construct)(((void)sizeof(std::type_identity<Parameters>), Detail::Argument<T>{*this})...);
    }

    template <class T>
    static void Adopt(Detail::Provider& provider, const std::shared_ptr<T>& object) {
        provider.Instance = object;
        provider.AsOwner = CastIfBase<Owner>(*object);
        provider.AsInitializable = CastIfBase<IInitializable>(*object);
        provider.AsTickable = CastIfBase<ITickable>(*object);
        provider.AsDisposable = CastIfBase<IDisposable>(*object);
    }

    template <class Base, class T>
    static Base* CastIfBase(T& object) {
        if constexpr (std::derived_from<T, Base>) {
            return &object;
        } else {
            return nullptr;
        }
    }

    std::shared_ptr<Detail::Provider> AddProvider(TypeId type);
    void AddEntry(TypeId type, const std::string& id, Entry entry);
    bool Has(TypeId type, std::string_view id) const;
    void* Find(TypeId type, std::string_view id);
    void* Provide(const std::shared_ptr<Detail::Provider>& provider);
    std::vector<std::shared_ptr<Detail::Provider>> BoundProviders() const;

    Container* _parent;
    std::map<std::pair<TypeId, std::string>, Entry> _entries;
    std::vector<std::weak_ptr<Detail::Provider>> _bindingOrder;
    std::vector<std::shared_ptr<Detail::Provider>> _creationOrder;
};

/// Adds bindings to a container.
using Installer = std::function<void(Container&)>;

template <class T>
template <class Interface>
Binding<T>& Binding<T>::As() {
    const auto cast = [](void* object) -> void* {
        return const_cast<std::remove_const_t<Interface>*>(static_cast<Interface*>(static_cast<T*>(object)));
    };
    _container.AddEntry(TypeOf<Interface>(), _id, {_provider, cast});
    return *this;
}

template <class T>
T& Lazy<T>::operator*() const {
    return _container->Resolve<T>({}, "a lazy parameter");
}

template <class T, FixedText Id>
Named<T, Id> Named<T, Id>::From(Container& container, std::string_view asker) {
    Named named(container.TryResolve<T>(Id.View()));
    named._asker = asker;
    return named;
}

template <class T, FixedText Id>
T& Named<T, Id>::operator*() const {
    if (!_target) {
        Detail::ThrowMissingBinding(TypeOf<T>(), Id.View(), _asker);
    }
    return *_target;
}

template <class T>
template <Detail::Collaborator<T> U>
Detail::Argument<T>::operator U&() const {
    return Source.Resolve<U>({}, TypeOf<T>()->Name);
}

template <class T>
template <class U>
Detail::Argument<T>::operator U*() const {
    return Source.TryResolve<U>();
}

} // namespace Brindle
