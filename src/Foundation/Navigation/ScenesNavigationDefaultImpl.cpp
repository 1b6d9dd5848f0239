/*
 * Passes navigation requests to the scene loader and keeps a matching list of scene names, with
 * the top at the back. Pushes go through Record, which adds an entry for a single load and takes
 * it out again if that load does not succeed. Pops load the name below the top and drop the top
 * entry without recording anything, since the scene returned to already has its entry.
 */
#include "Foundation/Navigation/ScenesNavigationDefaultImpl.h"

#include "Engine/Core/Text.h"
#include "Foundation/ContentBundles/AssetBundlesManager.h"
#include "Foundation/Logging/CDebug.h"

namespace Brindle {

namespace {

// Matches the name anywhere in the path, so "Farm" finds both "Scenes/Farm.unity" and
// "Scenes/FarmNight.unity". Without a match, a bundle of exactly one scene gives that scene, and
// otherwise the result is empty.
std::vector<std::string> FindScenePaths(const AssetBundle& bundle, std::string_view sceneName) {
    std::vector<std::string> paths = bundle.ScenePaths();
    std::erase_if(paths, [&](const std::string& path) { return !Contains(path, sceneName); });
    if (paths.empty() && bundle.ScenePaths().size() == 1) {
        Log::Info("Couldn't find scene by name, but there is only one. Loading it.");
        return bundle.ScenePaths();
    }
    return paths;
}

} // namespace

void ScenesNavigationDefaultImpl::LoadInitialScene(const std::string& sceneName) {
    const SceneLoad load = _sceneLoader.Load(sceneName);
    // Cleared after the load call, so an exception from that call leaves the old stack in place.
    _scenes.clear();
    Record(sceneName, LoadSceneMode::Single, *load);
}

void ScenesNavigationDefaultImpl::PutSceneToStack(const std::string& sceneName) {
    // The serial tells entries apart when the same scene is on the stack twice.
    _scenes.push_back({sceneName, ++_lastSerial});
}

void ScenesNavigationDefaultImpl::PushSceneWithExtraBindings(const std::string& sceneName, Installer extraBindings,
                                                             LoadSceneMode mode) {
    Record(sceneName, mode, *_sceneLoader.Load(sceneName, mode, std::move(extraBindings)));
}

SceneLoad ScenesNavigationDefaultImpl::PushSceneWithExtraBindingsAsync(const std::string& sceneName,
                                                                       Installer extraBindings, LoadSceneMode mode) {
    SceneLoad load = _sceneLoader.LoadInBackground(sceneName, mode, std::move(extraBindings));
    Record(sceneName, mode, *load);
    return load;
}

Task<SceneLoad> ScenesNavigationDefaultImpl::PushSceneWithExtraBindingsPADAsync(std::string sceneName,
                                                                                std::string gameId,
                                                                                Installer extraBindings,
                                                                                SceneActivation activation,
                                                                                LoadSceneMode mode) {
    // If this throws, the task fails before a load is started or the stack is touched.
    const AssetBundlePtr bundle = co_await AssetBundlesManager::RequireBundle(GameSceneBundleName(gameId));
    SceneLoad load;
    for (const std::string& path : FindScenePaths(*bundle, sceneName)) {
        // The loader is given the bare file name: "Scenes/Farm.unity" becomes "Farm". The bindings
        // are copied rather than moved, because a further match needs them too.
        load = _sceneLoader.LoadInBackground(std::filesystem::path(path).stem().native(), mode, extraBindings);
        load->AllowSceneActivation = activation == SceneActivation::OnLoad;
    }
    if (load) {
        // However many scenes matched, one entry at most is recorded, and it depends on the
        // outcome of the last load.
        Record(sceneName, mode, *load);
    } else {
        CDebug::LogError("The bundle \"{}\" has no scene \"{}\"", bundle->Name(), sceneName);
    }
    co_return load;
}

bool ScenesNavigationDefaultImpl::HasSceneInStack(const std::string& sceneName) const {
    return std::ranges::find(_scenes, sceneName, &Entry::Name) != _scenes.end();
}

void ScenesNavigationDefaultImpl::Pop() {
    if (const std::string* below = SceneBelowTop(CDebug::Caller::current())) {
        _sceneLoader.Load(*below);
        _scenes.pop_back();
    }
}

Task<> ScenesNavigationDefaultImpl::PopAsync() {
    if (const std::string* below = SceneBelowTop(CDebug::Caller::current())) {
        const SceneLoad load = _sceneLoader.LoadInBackground(*below);
        // Dropped before the wait, so a second pop or a stack query made during the load already
        // sees the new top.
        _scenes.pop_back();
        co_await load;
    }
}

void ScenesNavigationDefaultImpl::Record(const std::string& sceneName, LoadSceneMode mode,
                                         const SceneLoadOperation& load) {
    if (mode != LoadSceneMode::Single) {
        return;
    }
    PutSceneToStack(sceneName);
    // The serial is captured by value, as later pushes raise the counter. Removing by serial
    // rather than by position takes out the right entry even if others now lie above it, and does
    // nothing if it was already popped.
    load.AsTask().Finally(this, [this, serial = _lastSerial](const Task<>& outcome) {
        if (!outcome.IsSucceeded()) {
            std::erase_if(_scenes, [&](const Entry& entry) { return entry.Serial == serial; });
        }
    });
}

const std::string* ScenesNavigationDefaultImpl::SceneBelowTop(CDebug::Caller pop) const {
    if (_scenes.size() >= 2) {
        // With hub, farm and quiz on the stack, this is index 1, farm. The pointer refers into the
        // stack itself, so callers use it before they change the stack.
        return &_scenes[_scenes.size() - 2].Name;
    }
    if (_scenes.empty()) {
        // Information, not an error: the app always has the hub at the bottom, so only a scene opened on its own, as in
        // development and the drive tool's tests, gets here, and the drive tool's monkey fails on every error.
        CDebug::Log("Pop there is no more scenes to go back!", pop);
    } else {
        CDebug::Log("Pop there is a last scene left, you can't go back!", pop);
    }
    return nullptr;
}

} // namespace Brindle
