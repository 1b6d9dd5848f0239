/*
 * Plays bursts of sparks from a fixed set of child objects, with the active flag as the record of
 * which are taken. GetFreeFirework reserves nothing: it returns the same firework again until
 * BangAtPosition has switched that one on.
 */
#include "MiniGames/Runner/World/Fireworks.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Foundation/Logging/CDebug.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"

namespace Brindle::Runner {

void FireworkScript::BangAtPosition(Vec3 position) {
    Object().SetActive(true);
    Object().SetPosition(position);
    // Clearing first drops sparks still alive from an earlier burst.
    _particles.Clear();
    _particles.Play();
    if (_sfx) {
        _sfx->PlayFireworkBang();
    }
}

bool FireworkScript::IsFree() const {
    return !Object().IsActive();
}

void FireworksPoolScript::Awake() {
    _fireworks = Object().GetComponentsInChildren<FireworkScript>();
}

FireworkScript* FireworksPoolScript::GetFreeFirework() {
    for (FireworkScript* firework : _fireworks) {
        if (firework->IsFree()) {
            return firework;
        }
    }
    CDebug::LogWarning("Could not find any free firework game object! Probably you need to increase number of "
                       "fireworks in the hierarchy");
    return nullptr;
}

} // namespace Brindle::Runner
