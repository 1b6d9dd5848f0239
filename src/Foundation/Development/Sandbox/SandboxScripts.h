#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Brindle {

class Animator;
class FileStore;

/// Spins its object, whatever the time scale.
class RotateObject final : public Component {
public:
    explicit RotateObject(Vec3 degreesPerSecond) : _rotateAmount(degreesPerSecond) {}

private:
    void Update() override;

    Vec3 _rotateAmount;
};

/// Makes a random character every one to three seconds. The last template is never used.
class Spawner final : public Component {
public:
    explicit Spawner(std::vector<ObjectTemplate> characters) : _characters(std::move(characters)) {}

    /// Each gives a new character its animation: one serves the first half of the templates, the other the second.
    std::function<void(SceneObject&)> FemaleAnimation;
    std::function<void(SceneObject&)> MaleAnimation;
    /// How many degrees a character may be turned either way.
    float Deviation = 0;

private:
    void Update() override;
    void Spawn();

    std::vector<ObjectTemplate> _characters;
    float _randomTime = 0;
    float _timeCounter = 0;
};

/// Destroys the object of every collider whose centre enters the collider on its own object.
class Destroyer final : public Component {
    void Update() override;
};

/// Switches its object's Animator off after one to four seconds.
class RagDoll final : public Component {
    void Start() override;
};

/// Saves a short WAV file of full-scale samples in the data folder, for checking the sound tools.
class CreateSample final : public Component {
public:
    int SampleRate = 44100;
    int SampleCount = 1000;
    int SampleChannel = 1;

    void Construct(FileStore& files) { _files = &files; }

private:
    void Start() override;

    FileStore* _files = nullptr;
};

} // namespace Brindle
