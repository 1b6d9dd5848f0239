/*
 * Holds small behaviours that work without knowing each other. Spawner and Destroyer form a cycle
 * through the scene alone: one adds characters, and the other removes those whose colliders reach
 * it.
 */
#include "Foundation/Development/Sandbox/SandboxScripts.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Bytes.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/Pcm.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Platform/Storage/FileStore.h"

namespace Brindle {

void RotateObject::Update() {
    Object().SetLocalRotation(Object().LocalRotation() * FromEuler(_rotateAmount * Time::UnscaledDeltaTime()));
}

void Spawner::Update() {
    // Both times start at zero, so the first character comes as soon as any time has passed.
    if (_timeCounter > _randomTime && _characters.size() > 1) {
        Spawn();
        _timeCounter = 0;
        _randomTime = static_cast<float>(Random::Range(1, 4));
    }
    _timeCounter += Time::DeltaTime();
}

void Spawner::Spawn() {
    const int count = static_cast<int>(_characters.size());
    const int index = Random::Range(0, count - 1);
    SceneObject& character = GetScene().Root().Instantiate(_characters[index]);
    character.SetPosition(Object().Position() + Object().Right() * Random::Range(-1.0f, 1.0f));
    character.SetRotation(FromEuler({0, Random::Range(-Deviation, Deviation), 0}) * Object().Rotation());

    // With five templates, 0 and 1 get FemaleAnimation, 2 gets none and 3 gets MaleAnimation.
    if (const auto& animate = index < count / 2 ? FemaleAnimation : MaleAnimation; animate && index != count / 2) {
        animate(character);
    }
}

void Destroyer::Update() {
    const Collider* trigger = Object().GetComponent<Collider>();
    // Works on a copy of the list, since destroying objects may change the original. A distance of
    // zero means that the centre already lies inside the trigger.
    for (Collider* other : std::vector(EnabledColliders())) {
        if (trigger && other != trigger && other->IsAlive() && trigger->Intersect({other->WorldCenter()}) == 0.0f) {
            other->Object().Destroy();
        }
    }
}

void RagDoll::Start() {
    After(this, Random::Range(1.0f, 4.0f), [this] {
        if (auto* animator = Object().GetComponent<Animator>()) {
            animator->SetEnabled(false);
        }
    });
}

void CreateSample::Start() {
    // One value for each channel of each sample, all at the top of the range.
    const std::vector samples(static_cast<size_t>(SampleCount) * SampleChannel, 1.0f);
    _files->Write("full-scale-sample.wav", std::string(AsText(EncodeWav(samples, SampleRate, SampleChannel))));
}

} // namespace Brindle
