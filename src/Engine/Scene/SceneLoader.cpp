#include "Engine/Scene/SceneLoader.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentScheduler.h"

#include <malloc.h>

namespace Brindle {

namespace {

// Each thread that allocates would otherwise get an arena of its own, whose freed pages stay with the process: over
// many trips from the hub to a game and back, the decoders' and the players' arenas grew resident memory by a third
// while the memory in use stayed flat. One arena, trimmed when a scene is unloaded, stays level. Threads keep their
// small caches, so they seldom wait for it. It is set before main, ahead of every thread.
[[maybe_unused]] const bool IsAllocatorLimited = mallopt(M_ARENA_MAX, 1) == 1;

std::unique_ptr<Scene> MakePersistentScene(SceneLoader& loader) {
    auto scene = std::make_unique<Scene>("app", nullptr);
    scene->Services().BindInstance(loader);
    return scene;
}

} // namespace

SceneLoader& Scenes() {
    return Global<SceneLoader>();
}

SceneLoader::SceneLoader() : _persistent(MakePersistentScene(*this)) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::Register(SceneDefinition definition) {
    const std::string name = definition.Name;
    if (!_definitions.emplace(name, std::move(definition)).second) {
        throw std::logic_error("The scene \"" + name + "\" is registered twice");
    }
}

std::vector<std::string> SceneLoader::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : _definitions) {
        names.push_back(name);
    }
    return names;
}

void SceneLoader::AddToEveryScene(SceneBuilder build) {
    _commonBuilders.push_back(std::move(build));
}

std::shared_ptr<SceneLoadOperation> SceneLoader::Load(std::string_view name, LoadSceneMode mode,
                                                      Installer extraBindings) {
    const auto found = _definitions.find(name);
    if (found == _definitions.end()) {
        throw std::invalid_argument("There is no scene called \"" + std::string(name) + "\"");
    }
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->_definition = found->second;
    operation->_mode = mode;
    operation->_extraBindings = std::move(extraBindings);
    operation->_progress = SceneLoadOperation::ReadyProgress;
    return _operations.emplace_back(std::move(operation));
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadInBackground(std::string_view name, LoadSceneMode mode,
                                                                  Installer extraBindings) {
    auto operation = Load(name, mode, std::move(extraBindings));
    operation->_progress = 0;
    if (operation->_definition.Preload) {
        operation->_preload = operation->_definition.Preload();
    }
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::ReloadActive() {
    return Load(_active ? _active->Name() : "", LoadSceneMode::Single, _activeBindings);
}

bool SceneLoader::IsLoading() const {
    return !std::ranges::all_of(_operations, &SceneLoadOperation::IsDone);
}

Scene* SceneLoader::Find(std::string_view name) const {
    const auto found = std::ranges::find(_loaded, name, &Scene::Name);
    return found == _loaded.end() ? nullptr : found->get();
}

std::vector<Scene*> SceneLoader::All() const {
    std::vector<Scene*> scenes{_persistent.get()};
    for (const auto& scene : _loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

void SceneLoader::ApplyChanges() {
    // Loads asked for by a waking scene wait for the next frame.
    for (const auto& operation : std::vector(_operations)) {
        if (!operation->IsDone() && Advance(*operation)) {
            Activate(*operation);
        }
    }
    std::erase_if(_operations, [](const auto& operation) { return operation->IsDone(); });
}

bool SceneLoader::Advance(SceneLoadOperation& operation) {
    if (operation._progress >= SceneLoadOperation::ReadyProgress) {
        return operation.AllowSceneActivation;
    }
    if (const auto error = operation._preload.Error()) {
        operation._done.SetError(error);
    } else {
        operation._progress = operation._preload.IsDone() ? SceneLoadOperation::ReadyProgress : 0.5f;
    }
    return false;
}

void SceneLoader::Activate(SceneLoadOperation& operation) {
    if (operation._mode == LoadSceneMode::Single) {
        // A nested scene that is still on its way belongs to the scene that is going.
        for (const auto& other : _operations) {
            if (other->_mode == LoadSceneMode::Additive && _active) {
                other->Cancel();
            }
        }
        Unload(0);
    }
    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(operation._definition.Name, &_persistent->Services()));
    if (operation._mode == LoadSceneMode::Single) {
        _active = &scene;
        _activeBindings = operation._extraBindings;
    }
    try {
        scene.Build([&](Scene&) {
            if (operation._extraBindings) {
                operation._extraBindings(scene.Services());
            }
            for (const SceneBuilder& build : _commonBuilders) {
                build(scene);
            }
            operation._definition.Build(scene);
        });
    } catch (...) {
        Unload(_loaded.size() - 1);
        operation._done.SetError(std::current_exception());
        return;
    }
    operation._progress = 1;
    const TaskSource<> done = operation._done;
    Failures::Guard([&] { OnSceneLoaded.Invoke(scene); });
    Failures::Guard([&] { operation.Completed.Invoke(); });
    done.SetResult();
}

void SceneLoader::Unload(size_t firstIndex) {
    for (size_t index = _loaded.size(); index-- > firstIndex;) {
        Scene& scene = *_loaded[index];
        Failures::Guard([&] { OnSceneEnding.Invoke(scene); });
        scene.End();
        if (_active == &scene) {
            _active = nullptr;
        }
    }
    Global<ComponentScheduler>().FreeDestroyed();
    while (_loaded.size() > firstIndex) {
        const auto last = std::move(_loaded.back());
        _loaded.pop_back();
    }
    // Gives back the pages that the scenes freed; the allocator would keep them, and the hub would carry the peak of
    // every game played.
    malloc_trim(0);
}

void SceneLoader::UnloadAll() {
    Unload(0);
    _operations.clear();
    _activeBindings = nullptr;
}

void SceneLoader::EndPersistentScene() {
    _persistent->End();
    Global<ComponentScheduler>().FreeDestroyed();
    _persistent = MakePersistentScene(*this);
}

} // namespace Brindle
