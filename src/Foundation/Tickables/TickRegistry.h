#pragma once

#include "Engine/Core/Lifetime.h"

#include <algorithm>
#include <vector>

namespace Brindle {

/// A list of objects to tick, whose changes wait for a fixed point of the frame, so that a tick may make them.
/// Removals are applied before additions: registering and unregistering before one step ends registered.
template <class Tickable>
class TickRegistry {
public:
    /// The ticks stop by themselves when `owner` ends. Registering twice ticks twice.
    void Register(Lifetime owner, Tickable& tickable) { _registered.push_back({std::move(owner), &tickable}); }
    /// For an object that is its own owner: `Register(this)`.
    template <std::derived_from<Owner> T>
    void Register(T* tickable) {
        Register(*tickable, *tickable);
    }

    /// Removes every entry of the object.
    void Unregister(const Tickable* tickable) { _unregistered.push_back(tickable); }

protected:
    void ApplyQueues() {
        if (std::exchange(_hasEndedEntries, false) || !_unregistered.empty()) {
            std::ranges::sort(_unregistered);
            std::erase_if(_tickables, [this](const Entry& entry) {
                return !entry.Life.IsAlive() || std::ranges::binary_search(_unregistered, entry.Target);
            });
            _unregistered.clear();
        }
        std::ranges::move(_registered, std::back_inserter(_tickables));
        _registered.clear();
    }

    void TickAll() {
        for (const Entry& entry : _tickables) {
            if (entry.Life.IsAlive()) {
                entry.Target->Tick();
            } else {
                _hasEndedEntries = true;
            }
        }
    }

private:
    struct Entry {
        Lifetime Life;
        Tickable* Target;
    };

    std::vector<Entry> _tickables;
    std::vector<Entry> _registered;
    std::vector<const Tickable*> _unregistered;
    bool _hasEndedEntries = false;
};

} // namespace Brindle
