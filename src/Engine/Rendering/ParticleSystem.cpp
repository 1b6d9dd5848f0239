/*
 * Simulates short-lived sprites and draws each as a quad. An update first ages and moves the
 * living particles, then emits what rate and burst have made due, and ends the system once
 * emission is over and nothing lives. Spawn fixes a particle's random values at birth, while drag,
 * gravity, fades and end scale are read from the settings as they are used. Draw and DrawFlat
 * share one routine and differ in the matrices and alpha they pass.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {
namespace {

struct ParticleSeeds {
    std::mt19937 Next;
};

Vec3 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0};
}

// A fading share of 0 gives 1 without dividing. With 0.3, a share of 0.15 gives 0.5.
float Fade(float share, float fadingShare) {
    return share < fadingShare ? share / fadingShare : 1;
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int sortingOrder)
    : Settings(std::move(settings)), _random(Global<ParticleSeeds>().Next()) {
    SortingOrder = sortingOrder;
}

void ParticleSystem::Play() {
    // A second call while emitting must not restart the cycle or owe the burst again.
    if (_isEmitting) {
        return;
    }
    _isPlaying = true;
    _isEmitting = true;
    _time = 0;
    // The burst waits for the next update, so that a caller may still move the object.
    _owed = static_cast<float>(Settings.Burst);
}

void ParticleSystem::Stop() {
    _isPlaying = false;
    _isEmitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    _particles.reserve(std::max(Settings.Capacity, 0));
    // Particles beyond the capacity are dropped, not put off: EmitOverTime has already taken them
    // from what it owes.
    for (; count > 0 && ParticleCount() < Settings.Capacity; --count) {
        _particles.push_back(Spawn());
    }
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) {
    const Mat4 transform = Object().WorldMatrix();
    // The camera's rotation carries no scale, so the length of the object's y axis supplies it,
    // for world-space particles too.
    const Mat4 facing = glm::mat4_cast(camera.Object().Rotation()) * glm::length(Vec3(transform[1]));
    DrawParticles(list, Settings.Space == ParticleSpace::Local ? transform : Mat4(1), facing, 1);
}

void ParticleSystem::DrawFlat(DrawList& list, const Mat4& transform, float alpha) const {
    DrawParticles(list, transform, transform, alpha);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (Settings.PlaysOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    // Read before Move, which may erase the last particle. Without it, an idle system would finish
    // again at every update.
    const bool wasRunning = _isEmitting || !_particles.empty();
    Move(Time::DeltaTime());
    if (_isEmitting) {
        EmitOverTime(Time::DeltaTime());
    }
    if (wasRunning && !_isEmitting && _particles.empty()) {
        Finish();
    }
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes drag independent of the frame rate: at a drag of 1, two steps of half
    // a second keep 0.61 * 0.61 = 0.37 of the speed, as one step of a second does.
    const float keptSpeed = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Velocity = particle.Velocity * keptSpeed + Settings.Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    _time += seconds;
    _owed += Settings.Rate * seconds;
    const float due = std::floor(_owed);
    // The fraction carries over: at a rate of 10 and 0.016 seconds a frame, the seventh frame owes
    // 1.12, emits one and keeps 0.12.
    _owed -= due;
    Emit(static_cast<int>(due));
    if (_time >= Settings.Duration) {
        _time = 0;
        // The next cycle's burst comes out at the next update. Without looping it is not emitted,
        // as Play sets the debt afresh.
        _owed += static_cast<float>(Settings.Burst);
        _isEmitting = Settings.Loops;
    }
}

void ParticleSystem::Finish() {
    _isPlaying = false;
    if (Settings.Ending == ParticleEnding::Deactivate) {
        Object().SetActive(false);
    } else if (Settings.Ending == ParticleEnding::Destroy) {
        Object().Destroy();
    }
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const Ray start = PickStart();
    Particle particle{.Position = start.Origin,
                      .Velocity = start.Direction * Pick(Settings.Speed),
                      .Tint =
                          Settings.Colors.empty() ? Color::White() : Settings.Colors[PickIndex(Settings.Colors.size())],
                      .SpriteIndex = PickIndex(Settings.Sprites.size()),
                      .Size = Pick(Settings.Size),
                      .Angle = Pick(Settings.Angle),
                      .Spin = Pick(Settings.Spin),
                      .Life = Pick(Settings.Life)};
    if (Settings.Space == ParticleSpace::World) {
        const Mat4 transform = Object().WorldMatrix();
        particle.Position = transform * Vec4(particle.Position, 1);
        // A w of 0 leaves out the translation, so the velocity is only turned and scaled.
        particle.Velocity = transform * Vec4(particle.Velocity, 0);
    }
    return particle;
}

Ray ParticleSystem::PickStart() {
    if (Settings.Shape == EmitterShape::Box) {
        const Vec3 place{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const Quat swerve = glm::angleAxis(glm::radians(Pick({-Settings.Spread, Settings.Spread})), Vec3(0, 0, 1));
        return {place * Settings.BoxSize, swerve * Settings.Direction};
    }
    Vec3 heading = Heading(Pick({0, Settings.Arc}));
    if (Settings.Shape == EmitterShape::Sphere) {
        const float z = Pick({-1, 1});
        heading = {Vec2(heading) * std::sqrt(1 - z * z), z};
    }
    // The root spreads births evenly over a disc: half of them fall beyond 0.71 of the radius,
    // where half its area lies.
    const float reach = Settings.Shape == EmitterShape::Ring ? 1 : std::sqrt(Pick({0, 1}));
    return {heading * reach * Settings.Radius, heading};
}

float ParticleSystem::Pick(ParticleRange range) {
    return glm::mix(range.Minimum, range.Maximum, std::generate_canonical<float, 24>(_random));
}

size_t ParticleSystem::PickIndex(size_t count) {
    return count == 0 ? 0 : _random() % count;
}

void ParticleSystem::DrawParticles(DrawList& list, const Mat4& toWorld, const Mat4& facing, float alpha) const {
    const Sprite plain;
    for (const Particle& particle : _particles) {
        const float share = particle.Age / particle.Life;
        const Sprite& sprite =
            particle.SpriteIndex < Settings.Sprites.size() ? Settings.Sprites[particle.SpriteIndex] : plain;
        const Vec3 right = Heading(particle.Angle) * particle.Size * glm::mix(1.0f, Settings.EndScale, share);
        const Mat4 transform(facing * Vec4(right, 0), facing * Vec4(-right.y, right.x, 0, 0), facing[2],
                             toWorld * Vec4(particle.Position, 1));
        // The quad is one unit wide before scaling and keeps the picture's proportions: 64 by 32
        // pixels reach 0.5 and 0.25.
        const Vec2 reach{0.5f, sprite ? sprite.Size().y / sprite.Size().x / 2 : 0.5f};
        Color tint = particle.Tint;
        tint.A *= alpha * Fade(share, Settings.FadeIn) * Fade(1 - share, Settings.FadeOut);
        list.AddImage(sprite, transform, Rect{-reach, reach}, tint);
    }
}

} // namespace Brindle
