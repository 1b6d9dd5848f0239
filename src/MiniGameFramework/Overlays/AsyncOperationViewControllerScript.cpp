/*
 * Covers the screen with a touch-blocking loader for as long as a count of locks is above zero.
 * The named lock calls log and report, then go through the same counter as the plain one, so all
 * callers share one loader and one background alpha.
 */
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Overlays/OverlayOrder.h"

namespace Brindle {

namespace {

/// Pip, with a rocket going round.
void AddSpinner(Image& loader) {
    Ui::AddImage(loader, "Glow", Place::Center({1100, 1100}), "ui/glow", Palette::Violet);
    AddPip(loader.Object(), Place::Center({0, 30}, {400, 400}));
    Image& orbit = Ui::AddImage(loader, "Orbit", Place::Center({800, 800}), "screens/orbit");
    // Linear easing keeps the speed even where one turn joins the next, and the real time base
    // ties the orbit to real time, not game time.
    Tweens::Rotate(orbit.Object(), -360.0f, 2.2f)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever)
        .SetTimeBase(TimeBase::Real);
}

} // namespace

AsyncOperationViewControllerScript::AsyncOperationViewControllerScript(Image& loader) : _loader(loader) {
    _loader.Object().SetActive(false);
}

void AsyncOperationViewControllerScript::SetIsLocked(bool isLocked) {
    // Two locks and one release leave 1, so the loader stays. A release too many stops at 0 and
    // not at -1, so that the next lock still brings the count to 1 and shows the loader.
    _parallelOperationCount = std::max(0, _parallelOperationCount + (isLocked ? 1 : -1));
    _loader.Object().SetActive(IsLocked());
}

void AsyncOperationViewControllerScript::SetLock(const std::string& description) {
    if (!description.empty()) {
        CDebug::Log("AsyncOperationViewControllerScript Locking with {}", description);
    }
    // Sent for an empty description too, which only the log leaves out.
    EventBus::Emit(LoaderCulpritRegistered, description);
    SetIsLocked(true);
}

void AsyncOperationViewControllerScript::ReleaseLock(const std::string& description) {
    if (!description.empty()) {
        CDebug::Log("Unlocked {}", description);
    }
    SetIsLocked(false);
}

// The last call wins for all locks held, and its alpha stays until the next call.
void AsyncOperationViewControllerScript::SetBackgroundTransparency(AsyncOperationViewTransparencyState state) {
    _loader.SetAlpha(state == AsyncOperationViewTransparencyState::SolidBackground ? 1 : 0.5f);
}

Task<> AsyncOperationViewControllerScript::LockWith(Task<> task, AsyncOperationViewTransparencyState state,
                                                    std::string description) {
    SetBackgroundTransparency(state);
    SetLock(description);
    // Waits for the end without passing on a failure, so the release below is reached either way;
    // the second await then hands the failure to the caller.
    co_await task.Settled();
    ReleaseLock(description);
    co_await task;
}

AsyncOperationViewControllerScript& AddLoader(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "Loader", OverlayOrder::Loader);
    Image& loader = Ui::AddBackground(canvas, "ui/sky/starry");
    loader.Box().BlocksTouches = true;
    AddSpinner(loader);
    return canvas.Object().AddComponent<AsyncOperationViewControllerScript>(loader);
}

} // namespace Brindle
