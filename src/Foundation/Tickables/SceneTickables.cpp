/*
 * Keeps the registries of ordinary scenes in one app-wide list, newest last, from which
 * GetInstance picks. The persistent scene's registry stays off that list and is created on demand
 * when the list is empty.
 */
#include "Foundation/Tickables/SceneTickables.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneLoader.h"

namespace Brindle {

namespace {

struct Registries {
    /// Oldest first.
    std::vector<Handle<SceneTickables>> Injected;
};

std::vector<Handle<SceneTickables>>& LivingRegistries() {
    auto& registries = Global<Registries>().Injected;
    // Handles of destroyed registries test false. Dropping them on each access keeps back() in
    // GetInstance on a living one.
    std::erase_if(registries, [](const auto& registry) { return !registry; });
    return registries;
}

} // namespace

void SceneTickables::AddTo(Scene& scene) {
    scene.Services().BindInstance(scene.CreateScript<SceneTickables>("SceneTickables"));
}

SceneTickables& SceneTickables::GetInstance() {
    if (const auto& registries = LivingRegistries(); !registries.empty()) {
        return *registries.back();
    }
    return Scenes().Persistent().Root().GetOrAddComponent<SceneTickables>();
}

void SceneTickables::Construct() {
    if (&GetScene() != &Scenes().Persistent()) {
        LivingRegistries().emplace_back(this);
    }
}

void SceneTickables::Update() {
    ApplyQueues();
    TickAll();
}

} // namespace Brindle
