#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

#include <string>
#include <vector>

namespace Brindle {
class ParticleSystem;
class SpriteRenderer;
} // namespace Brindle

namespace Brindle::Runner {

class RunnerSFXScript;
struct RunnerConfigurationScriptableObject;

namespace RunnerTrackEvents {
/// Carries the item's content identifier.
inline constexpr char PlayerItemCollision[] = "player_item_collision";
/// Carries the `RaceThroughObstacleScript*` that was hit.
inline constexpr char PlayerHitObstacle[] = "player_hit_obstacle";
} // namespace RunnerTrackEvents

/// What the ship's forward ray looks for on whatever it hits.
class RaceThroughItemColliderScript final : public Component {
public:
    Event<> OnPlayerCollision;
    std::string Identifier;
};

/// A word standing in a lane: its picture faces the camera with a gentle sway, inside a ring.
class RaceThroughItem3dScript final : public Component {
public:
    static constexpr char ColliderIdentifier[] = "Item";

    RaceThroughItem3dScript(SceneObject& contentObject, ParticleSystem& progressParticleSystem,
                            RaceThroughItemColliderScript& collider, SceneObject& tutorialHandObject)
        : _contentObject(contentObject), _progressParticleSystem(progressParticleSystem), _collider(collider),
          _tutorialHandObject(tutorialHandObject) {}

    void Construct(const RunnerConfigurationScriptableObject& configuration, RunnerSFXScript& sfx);

    /// Shows the word's picture in place of the last one.
    void InitItem(std::string identifier, const ObjectTemplate& itemPrefab);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void ActivateCollider() { _collider.Object().SetActive(true); }
    void DeactivateCollider() { _collider.Object().SetActive(false); }
    void ShowProgress();
    void HideProgress();
    bool IsProgressShown() const;
    const std::string& GetIdentifier() const { return _identifier; }
    Vec3 GetPosition() const { return Object().Position(); }
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void PlayScaleEffect();
    void PlayScaleDownEffect();
    void PlayHighlightSfx();
    void PlayCollectEffect();
    void PlayIncorrectEffect();
    void ShowTutorialHand() { _tutorialHandObject.SetActive(true); }
    void HideTutorialHand() { _tutorialHandObject.SetActive(false); }
    /// Reports a tap on the picture.
    void OnTapped();

private:
    void Awake() override;
    void Update() override;
    void OnCollision();

    SceneObject& _contentObject;
    ParticleSystem& _progressParticleSystem;
    RaceThroughItemColliderScript& _collider;
    SceneObject& _tutorialHandObject;
    const RunnerConfigurationScriptableObject* _configuration = nullptr;
    RunnerSFXScript* _sfx = nullptr;
    Handle<SceneObject> _itemContentObject;
    std::string _identifier;
    float _swayTime = 0;
};

/// A word as a flat picture, with its collider among its children; caught, it goes and reports the word.
///
/// No scene carries it: the lanes show their words as turning models, which the session re-uses every round, where
/// this one is gone after one catch.
class RaceThroughItemScript final : public Component {
public:
    explicit RaceThroughItemScript(SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    const std::string& GetIdentifier() const { return _identifier; }
    void SetSprite(Sprite sprite);
    const Sprite& GetSprite() const;

private:
    void Awake() override;
    void OnPlayerCollision();

    SpriteRenderer& _spriteRenderer;
    RaceThroughItemColliderScript* _collider = nullptr;
    std::string _identifier;
};

/// The stop sign and the two arrows over an obstacle.
class SignParticlesScript final : public Component {
public:
    SignParticlesScript(SceneObject& stop, SceneObject& left, SceneObject& right)
        : _stop(stop), _left(left), _right(right) {}

    void SetLeft() { Set(false, true, false); }
    void SetRight() { Set(false, false, true); }
    void SetStop() { Set(true, false, false); }
    void SetInactive() { Set(false, false, false); }
    bool IsLeftPlaying() const { return _left.IsActive(); }
    bool IsRightPlaying() const { return _right.IsActive(); }
    bool IsStopParticleSystemPlaying() const { return _stop.IsActive(); }

private:
    void Set(bool stop, bool left, bool right);

    SceneObject& _stop;
    SceneObject& _left;
    SceneObject& _right;
};

/// A rock in a lane that stops the ship until it changes lanes.
class RaceThroughObstacleScript final : public Component {
public:
    static constexpr char ColliderIdentifier[] = "Obstacle";

    RaceThroughObstacleScript(RaceThroughItemColliderScript& collider, SignParticlesScript& signParticles)
        : _collider(collider), _signParticles(signParticles) {}

    void Construct(const RunnerConfigurationScriptableObject& configuration) { _configuration = &configuration; }

    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    Vec3 GetPosition() const { return Object().Position(); }
    void SetActive(bool active) { Object().SetActive(active); }
    void ShowStopParticles() { _signParticles.SetStop(); }
    void ShowLeftParticles() { _signParticles.SetLeft(); }
    void ShowRightParticles() { _signParticles.SetRight(); }
    void HideParticles() { _signParticles.SetInactive(); }
    bool IsPlayingLeftOrRightParticles() const {
        return _signParticles.IsLeftPlaying() || _signParticles.IsRightPlaying();
    }
    void Explode();
    void OnTapped();

private:
    void Awake() override;

    RaceThroughItemColliderScript& _collider;
    SignParticlesScript& _signParticles;
    const RunnerConfigurationScriptableObject* _configuration = nullptr;
};

/// The obstacles placed under it; it never makes more.
class RunnerObstaclesPoolScript final : public Component {
public:
    /// Null when every obstacle is taken.
    RaceThroughObstacleScript* GetFreeObstacle();
    void FreeObstacle(RaceThroughObstacleScript& obstacle) { _freeObstacles.push_back(&obstacle); }
    size_t FreeCount() const { return _freeObstacles.size(); }

private:
    void Awake() override;

    std::vector<RaceThroughObstacleScript*> _obstacles;
    std::vector<RaceThroughObstacleScript*> _freeObstacles;
};

} // namespace Brindle::Runner
