#pragma once

#include "Engine/Core/Lifetime.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace Brindle {

/// A stored callback under the owner rule: once its owner has ended it is false, and its captures are freed.
template <class Result = void>
class OwnedFunction final : private Attachment {
public:
    OwnedFunction(Lifetime owner, std::function<Result()> function) : _owner(std::move(owner)) {
        if (_owner.Attach(*this)) {
            _function = std::make_shared<std::function<Result()>>(std::move(function));
        }
    }

    explicit operator bool() const { return _owner.IsAlive(); }

    /// Check first: this throws when the owner has ended.
    Result operator()() const {
        if (!*this) {
            ThrowDeadHandle();
        }
        // The call may end its own owner.
        const auto function = _function;
        return (*function)();
    }

private:
    void OnLifetimeEnded() override { const auto function = std::move(_function); }

    Lifetime _owner;
    std::shared_ptr<std::function<Result()>> _function;
};

} // namespace Brindle
