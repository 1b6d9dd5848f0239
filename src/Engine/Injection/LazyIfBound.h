#pragma once

#include "Engine/Injection/Container.h"

namespace Brindle {

/// A parameter that is looked up on use, like Lazy, for a collaborator that a composition may do without.
template <class T>
class LazyIfBound {
public:
    static LazyIfBound From(Container& container, std::string_view) {
        LazyIfBound lazy;
        lazy._container = &container;
        return lazy;
    }

    /// Null when nothing is bound.
    T* Get() const { return _container ? _container->TryResolve<T>() : nullptr; }

private:
    Container* _container = nullptr;
};

template <class T>
inline constexpr bool Detail::IsWrapper<LazyIfBound<T>> = true;

} // namespace Brindle
