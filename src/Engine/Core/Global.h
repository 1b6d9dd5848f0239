#pragma once

#include "Engine/Core/Lifetime.h"

#include <optional>

namespace Brindle {

namespace Detail {
template <class T>
inline std::optional<T> GlobalStorage;
void RegisterGlobal(Owner* owner, void (*destroy)());
} // namespace Detail

/// The one instance of T in the running app, made on first use. All process-wide state lives here, so that ending the
/// Runtime resets it. The first use must be on the main thread.
template <class T>
T& Global() {
    auto& storage = Detail::GlobalStorage<T>;
    if (!storage) [[unlikely]] {
        storage.emplace();
        Owner* owner = nullptr;
        if constexpr (std::derived_from<T, Owner>) {
            owner = &*storage;
        }
        Detail::RegisterGlobal(owner, [] { Detail::GlobalStorage<T>.reset(); });
    }
    return *storage;
}

/// Ends every global, then destroys them, the newest first.
void ResetGlobals();

} // namespace Brindle
