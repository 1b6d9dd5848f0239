/*
 * Makes bound objects on demand, records the order in which they were finished, and takes them
 * down in reverse. A lookup goes from Find to Provide, which runs the provider's factory; the
 * factory may come back to Find for what the object needs. Entries own the providers, the binding
 * order only watches them, and the creation order keeps those that made something alive until the
 * container ends.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {

using Detail::Provider;

namespace {

std::string Describe(TypeId type, std::string_view id) {
    return id.empty() ? std::string(type->Name) : fmt::format("{} with the id \"{}\"", type->Name, id);
}

} // namespace

void Detail::ThrowMissingBinding(TypeId type, std::string_view id, std::string_view asker) {
    throw std::logic_error(fmt::format("Nothing is bound to {}, which {} asks for", Describe(type, id), asker));
}

Container::Container(Container* parent) : _parent(parent) {
    // Lets objects ask for the container itself. A child's own entry hides its parent's, so the
    // asker gets the container that makes it.
    BindInstance(*this);
}

Container::~Container() {
    Dispose();
    while (!_creationOrder.empty()) {
        // Reset by hand because entries may still share the provider, so popping it alone would
        // not free the object.
        _creationOrder.back()->Instance.reset();
        _creationOrder.pop_back();
    }
}

void Container::Build() {
    // A copy, so bindings added while objects are being made do not disturb the loops; they wait
    // for another Build.
    const auto providers = BoundProviders();
    for (const auto& provider : providers) {
        if (provider->IsEager) {
            Provide(provider);
        }
    }
    // A second pass, so that every eager object exists before the first Initialize runs.
    for (const auto& provider : providers) {
        // Taking the pointer out means that a second Build neither initializes nor ticks the same
        // object twice.
        if (IInitializable* initializable = std::exchange(provider->AsInitializable, nullptr)) {
            initializable->Initialize();
        }
        if (ITickable* tickable = std::exchange(provider->AsTickable, nullptr)) {
            OnFrame(FramePhase::Update).Add(this, [tickable] { Failures::Guard([&] { tickable->Tick(); }); });
        }
    }
}

void Container::ResolveAll() {
    for (const auto& provider : BoundProviders()) {
        Provide(provider);
    }
}

void Container::Dispose() {
    // Counts down without going below zero: three objects give 2, 1, 0, and none ends the loop at
    // once. Indices stay valid if a Dispose call makes another object and the list grows.
    for (size_t index = _creationOrder.size(); index-- > 0;) {
        if (IDisposable* disposable = std::exchange(_creationOrder[index]->AsDisposable, nullptr)) {
            Failures::Guard([&] { disposable->Dispose(); });
        }
    }
    // The container's own lifetime, under which Build added the ticks, ends before those of its
    // objects.
    EndLifetime();
    for (size_t index = _creationOrder.size(); index-- > 0;) {
        if (Owner* owner = _creationOrder[index]->AsOwner) {
            owner->EndLifetime();
        }
    }
}

std::shared_ptr<Provider> Container::AddProvider(TypeId type) {
    auto provider = std::make_shared<Provider>();
    provider->Name = type->Name;
    _bindingOrder.push_back(provider);
    return provider;
}

void Container::AddEntry(TypeId type, const std::string& id, Entry entry) {
    if (!_entries.emplace(std::pair(type, id), std::move(entry)).second) {
        throw std::logic_error(Describe(type, id) + " is bound twice");
    }
}

bool Container::Has(TypeId type, std::string_view id) const {
    return _entries.contains({type, std::string(id)}) || (_parent && _parent->Has(type, id));
}

void* Container::Find(TypeId type, std::string_view id) {
    const auto found = _entries.find({type, std::string(id)});
    if (found == _entries.end()) {
        // The parent makes and keeps the object, and looks up its needs among its own bindings,
        // not the child's.
        return _parent ? _parent->Find(type, id) : nullptr;
    }
    // The instance is stored as a pointer to its concrete type; Cast turns it into the type asked
    // for, whose address can differ when there are several bases.
    return found->second.Cast(Provide(found->second.Source));
}

void* Container::Provide(const std::shared_ptr<Provider>& provider) {
    // Ready-made objects return here. So does an object whose Construct method is still running,
    // as its instance is set before that call: if A's Construct needs B and B's constructor needs
    // A, B gets the existing A.
    if (provider->Instance || !provider->Create) {
        return provider->Instance.get();
    }
    // Getting here a second time means that the object was asked for again before its constructor
    // had finished.
    if (std::exchange(provider->IsCreating, true)) {
        throw std::logic_error(fmt::format(
            "{} needs itself to be made; use Lazy or a Construct method to break the cycle", provider->Name));
    }
    const auto finish = [&] {
        provider->IsCreating = false;
        // If Construct throws, the object already exists and is recorded for teardown; if the
        // constructor throws, there is none, and a later request tries again. Recording after
        // Create puts whatever was made on the way ahead of this object.
        if (provider->Instance) {
            _creationOrder.push_back(provider);
        }
    };
    try {
        provider->Create(*this, *provider);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return provider->Instance.get();
}

std::vector<std::shared_ptr<Provider>> Container::BoundProviders() const {
    std::vector<std::shared_ptr<Provider>> providers;
    for (const auto& weak : _bindingOrder) {
        // A provider unbound before it made anything has expired and is left out; one that made
        // its object is held by the creation order and still counts.
        if (auto provider = weak.lock()) {
            providers.push_back(std::move(provider));
        }
    }
    return providers;
}

} // namespace Brindle
