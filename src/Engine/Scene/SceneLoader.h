#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Scene.h"

namespace Brindle {

enum class LoadSceneMode {
    /// Replaces every loaded scene.
    Single,
    Additive,
};

struct SceneDefinition {
    std::string Name;
    SceneBuilder Build;

    /// Optional work that a background load finishes before the scene is built, such as decoding its pictures.
    std::function<Task<>()> Preload;
};

/// A scene that is on its way.
class SceneLoadOperation {
public:
    static constexpr float ReadyProgress = 0.9f;

    /// Stays at ReadyProgress while the activation is held, and is 1 once the scene is there.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done.IsDone(); }

    /// Succeeds when the scene has woken, and fails if it could not be built.
    Task<> AsTask() const { return _done.GetTask(); }

    /// Gives up a load that has not been activated yet.
    void Cancel() { _done.Cancel(); }

    /// While false, the loaded scene waits and the present ones stay.
    bool AllowSceneActivation = true;

    /// Raised when the scene has woken, before the task succeeds.
    Event<> Completed;

private:
    friend class SceneLoader;

    SceneDefinition _definition;
    LoadSceneMode _mode = LoadSceneMode::Single;
    Installer _extraBindings;
    Task<> _preload;
    TaskSource<> _done;
    float _progress = 0;
};

/// Knows every scene by name and holds the loaded ones. Scenes change only between frames: the old ones end, and then
/// the new one is built with a container of its own, whose parent is the app-wide one.
class SceneLoader {
public:
    SceneLoader();
    ~SceneLoader();

    void Register(SceneDefinition definition);
    void Register(std::string name, SceneBuilder build) { Register({std::move(name), std::move(build)}); }
    bool IsRegistered(std::string_view name) const { return _definitions.contains(name); }
    std::vector<std::string> RegisteredNames() const;

    /// Adds to every scene loaded from now on, after its extra bindings and before its own builder.
    void AddToEveryScene(SceneBuilder build);

    /// Shows the scene from the next frame on. `extraBindings` runs before the scene's builder. Both loads throw
    /// std::invalid_argument for an unknown name, and change nothing then.
    std::shared_ptr<SceneLoadOperation> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
                                             Installer extraBindings = {});

    /// Preloads while the present scenes go on, and takes two frames at least.
    std::shared_ptr<SceneLoadOperation>
    LoadInBackground(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single, Installer extraBindings = {});

    /// Loads the active scene anew, with the extra bindings it had.
    std::shared_ptr<SceneLoadOperation> ReloadActive();

    bool IsLoading() const;

    /// The app-wide objects, which outlive every other scene. Its container is the app-wide one.
    Scene& Persistent() const { return *_persistent; }

    /// The scene of the last single load, or null before there is one.
    Scene* Active() const { return _active; }
    Scene* Find(std::string_view name) const;

    /// The persistent scene, then the loaded ones in the order of loading.
    std::vector<Scene*> All() const;

    /// Raised when a scene has woken.
    Event<Scene&> OnSceneLoaded;

    /// Raised while a scene that is about to end is still whole.
    Event<Scene&> OnSceneEnding;

    // For the Runtime.
    void ApplyChanges();
    void UnloadAll();
    void EndPersistentScene();

private:
    bool Advance(SceneLoadOperation& operation);
    void Activate(SceneLoadOperation& operation);
    void Unload(size_t firstIndex);

    std::map<std::string, SceneDefinition, std::less<>> _definitions;
    std::vector<SceneBuilder> _commonBuilders;
    std::vector<std::shared_ptr<SceneLoadOperation>> _operations;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene* _active = nullptr;
    Installer _activeBindings;
};

SceneLoader& Scenes();

} // namespace Brindle
