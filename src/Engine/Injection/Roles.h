#pragma once

#include <concepts>

// Roles that a class made by a Container takes on by deriving from them.
namespace Brindle {

/// Called once, after the scene's components are injected and before they wake.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called every frame, after the components' Update.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Called when the container ends, while everything that it made still exists.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

template <class T>
concept HasRole = std::derived_from<T, IInitializable> || std::derived_from<T, ITickable>;

} // namespace Brindle
