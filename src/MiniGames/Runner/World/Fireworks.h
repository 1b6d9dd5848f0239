#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {
class ParticleSystem;
}

namespace Brindle::Runner {

class RunnerSFXScript;

/// One burst of sparks; free again once its particles have ended and it has switched itself off.
class FireworkScript final : public Component {
public:
    explicit FireworkScript(ParticleSystem& particles) : _particles(particles) {}

    void Construct(RunnerSFXScript& sfx) { _sfx = &sfx; }
    void BangAtPosition(Vec3 position);
    bool IsFree() const;

private:
    ParticleSystem& _particles;
    RunnerSFXScript* _sfx = nullptr;
};

class FireworksPoolScript final : public Component {
public:
    /// Null, with a warning, when every firework is still banging.
    FireworkScript* GetFreeFirework();

private:
    void Awake() override;

    std::vector<FireworkScript*> _fireworks;
};

} // namespace Brindle::Runner
