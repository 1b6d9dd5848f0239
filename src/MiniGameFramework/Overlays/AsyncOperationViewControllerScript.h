#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {

class Image;

enum class AsyncOperationViewTransparencyState { TransaprentBackground, SolidBackground };

/// The blocking loader, which covers the screen while any lock is held. Locks are counted, not named: a description
/// serves only the log and the analytics.
class AsyncOperationViewControllerScript final : public Component {
public:
    /// Carries the description of each lock as a `std::string`.
    static constexpr char LoaderCulpritRegistered[] = "loader_culprit_registered";

    explicit AsyncOperationViewControllerScript(Image& loader);

    bool IsLocked() const { return _parallelOperationCount > 0; }
    /// Takes or releases one lock without a word.
    void SetIsLocked(bool isLocked);

    void SetLock(const std::string& description);
    /// Does nothing when no lock is held.
    void ReleaseLock(const std::string& description);
    void SetBackgroundTransparency(AsyncOperationViewTransparencyState state);

    /// Holds a lock until the task ends in any way, whatever becomes of the caller, and then ends as the task did.
    Task<> LockWith(Task<> task, AsyncOperationViewTransparencyState state, std::string description);

private:
    Image& _loader;
    int _parallelOperationCount = 0;
};

AsyncOperationViewControllerScript& AddLoader(SceneObject& parent);

} // namespace Brindle
