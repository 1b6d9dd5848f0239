#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Rendering/Drawable.h"

#include <random>
#include <vector>

namespace Brindle {

/// Where particles are born, and where they head.
enum class EmitterShape {
    /// Within `Radius` in the xy plane, heading outwards.
    Disc,
    /// On the rim of that disc.
    Ring,
    /// Within `Radius`, heading outwards in any direction.
    Sphere,
    /// Within `BoxSize`, heading along `Direction`, give or take `Spread`.
    Box,
};

enum class ParticleSpace { Local, World };
enum class ParticleEnding { Stay, Deactivate, Destroy };

/// Each particle gets a value between the two.
struct ParticleRange {
    float Minimum = 0;
    float Maximum = Minimum;
};

/// What a particle system emits. Lengths are in its object's units, times in seconds and angles in degrees.
struct ParticleSettings {
    /// Each particle gets one of each.
    std::vector<Sprite> Sprites;
    std::vector<Color> Colors{{1, 1, 1, 1}};

    float Duration = 1;
    bool Loops = true;
    bool PlaysOnEnable = true;
    /// Particles a second.
    float Rate = 10;
    /// Particles at the start of each `Duration`.
    int Burst = 0;
    int Capacity = 500;

    EmitterShape Shape = EmitterShape::Disc;
    float Radius = 0;
    /// The part of a disc or ring that emits, anticlockwise from +x.
    float Arc = 360;
    Vec3 BoxSize{0};
    Vec3 Direction{0, 1, 0};
    float Spread = 0;

    ParticleRange Life{1};
    ParticleRange Speed{1};
    /// The width.
    ParticleRange Size{0.3f};
    ParticleRange Angle;
    ParticleRange Spin;
    Vec3 Gravity{0};
    /// The share of its speed that a particle loses in a second, compounded.
    float Drag = 0;
    /// The size at the end of a life, relative to its start.
    float EndScale = 1;
    /// The shares of a life spent fading.
    float FadeIn = 0;
    float FadeOut = 0.3f;

    /// In world space, particles stay behind when the object moves.
    ParticleSpace Space = ParticleSpace::Local;
    /// What becomes of the object once emitting has ended and the last particle is gone.
    ParticleEnding Ending = ParticleEnding::Stay;
};

/// Emits small sprites that face the camera and move on game time.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, int sortingOrder = 0);

    ParticleSettings Settings;

    /// Starts emitting, unless it already does.
    void Play();
    /// Ends emitting; the particles live out their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    /// From `Play` until `Stop`, or until the last particle of a system that does not loop is gone.
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list, const Camera& camera) override;
    /// Draws the particles in the xy plane of `transform`, for a canvas.
    void DrawFlat(DrawList& list, const Mat4& transform, float alpha = 1) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        size_t SpriteIndex = 0;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        float Age = 0;
        float Life = 0;
    };

    void Move(float seconds);
    void EmitOverTime(float seconds);
    void Finish();
    Particle Spawn();
    Ray PickStart();
    float Pick(ParticleRange range);
    size_t PickIndex(size_t count);
    void DrawParticles(DrawList& list, const Mat4& toWorld, const Mat4& facing, float alpha) const;

    std::vector<Particle> _particles;
    /// Its own, so that decoration never shifts the draws that the game depends on.
    std::minstd_rand _random;
    bool _isPlaying = false;
    bool _isEmitting = false;
    float _time = 0;
    float _owed = 0;
};

} // namespace Brindle
