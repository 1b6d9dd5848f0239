/*
 * Turns the ship's ray hits into game events. The ship invokes OnPlayerCollision on the collider
 * it reaches; the scripts here subscribe to it in Awake and pass the hit on over the EventBus,
 * items with their identifier and obstacles with a pointer to themselves. A word item does not
 * judge whether it was the right one: its correct and incorrect effects are separate methods for
 * others to call. Obstacles are handed out by a pool at random.
 */
#include "MiniGames/Runner/World/TrackItems.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"
#include "MiniGames/Runner/Scene/RunnerConfiguration.h"

#include <cmath>

namespace Brindle::Runner {

namespace {

constexpr char TappedTarget[] = "runner_target_tapped";
constexpr char TappedObstacle[] = "runner_obstacle_tapped";
// A picture that spun would be edge-on half of the time, so the turn is a sway that keeps it readable.
constexpr float SwayDegrees = 9;
constexpr float SwaySpeed = 1.6f;

} // namespace

// Effects that need the configuration are skipped without it, but PlayHighlightSfx uses the sound
// pointer unchecked and needs this call first.
void RaceThroughItem3dScript::Construct(const RunnerConfigurationScriptableObject& configuration,
                                        RunnerSFXScript& sfx) {
    _configuration = &configuration;
    _sfx = &sfx;
}

void RaceThroughItem3dScript::Awake() {
    // Content already placed in the scene is picked up here, so the scale effects work even before
    // InitItem is called.
    if (!_contentObject.Children().empty()) {
        _itemContentObject = *_contentObject.Children().front();
    }
    _collider.OnPlayerCollision.Add(*this, [this] { OnCollision(); });
    _collider.Identifier = ColliderIdentifier;
    Tweens::PunchPosition(_tutorialHandObject, {0, 0.6f, 0}, 1, 1, 1).SetLoops(-1);
}

void RaceThroughItem3dScript::Update() {
    _swayTime += Time::DeltaTime();
    // Swings between -9 and 9 degrees; a full swing takes 2 * pi / 1.6, about 3.9 seconds.
    _contentObject.SetLocalEulerAngles({0, 0, SwayDegrees * std::sin(_swayTime * SwaySpeed)});
}

void RaceThroughItem3dScript::InitItem(std::string identifier, const ObjectTemplate& itemPrefab) {
    _contentObject.DestroyChildren();
    _identifier = std::move(identifier);
    // The old picture has just been destroyed, so the reference must not outlive it. With an empty
    // template it stays null, and the scale effects do nothing while collisions still report the
    // identifier.
    _itemContentObject = nullptr;
    if (itemPrefab) {
        _itemContentObject = itemPrefab(_contentObject);
    }
}

void RaceThroughItem3dScript::ShowProgress() {
    _progressParticleSystem.Object().SetActive(true);
    _progressParticleSystem.Play();
}

void RaceThroughItem3dScript::HideProgress() {
    _progressParticleSystem.Stop();
    _progressParticleSystem.Object().SetActive(false);
}

// Needs both conditions, because an active object whose particles have ended shows nothing.
bool RaceThroughItem3dScript::IsProgressShown() const {
    return _progressParticleSystem.Object().IsActive() && _progressParticleSystem.IsPlaying();
}

void RaceThroughItem3dScript::PlayScaleEffect() {
    if (_itemContentObject) {
        // Finishes a punch still running, so that the new one starts from the full scale and
        // repeated calls do not leave the picture at a wrong size.
        Tweens::Complete(*_itemContentObject);
        Tweens::PunchScale(*_itemContentObject, Vec3(1), 0.4f, 3, 1);
    }
}

void RaceThroughItem3dScript::PlayScaleDownEffect() {
    if (_itemContentObject) {
        Tweens::Complete(*_itemContentObject);
        Tweens::PunchScale(*_itemContentObject, Vec3(-1), 0.4f, 3, 1);
    }
}

void RaceThroughItem3dScript::PlayHighlightSfx() {
    _sfx->PlayItemCollected();
}

void RaceThroughItem3dScript::PlayCollectEffect() {
    PlayScaleEffect();
    if (_configuration && _configuration->PlayerItemCollectEffect) {
        // Placed 15 further along the track, because the ship flies on in +z and would leave an
        // effect at the item behind.
        _configuration->PlayerItemCollectEffect(Object()).SetPosition(GetPosition() + Vec3(0, 0, 15));
    }
}

void RaceThroughItem3dScript::PlayIncorrectEffect() {
    PlayScaleDownEffect();
    if (_configuration && _configuration->PlayerItemIncorrectEffect) {
        _configuration->PlayerItemIncorrectEffect(Object()).SetPosition(GetPosition());
    }
}

void RaceThroughItem3dScript::OnCollision() {
    EventBus::Emit(RunnerTrackEvents::PlayerItemCollision, _identifier);
}

void RaceThroughItem3dScript::OnTapped() {
    EventBus::Emit(TappedTarget);
}

void RaceThroughItemScript::Awake() {
    // An item without a collider among its children is allowed; it simply reports no hits.
    _collider = Object().GetComponentInChildren<RaceThroughItemColliderScript>();
    if (_collider) {
        _collider->OnPlayerCollision.Add(*this, [this] { OnPlayerCollision(); });
    }
}

void RaceThroughItemScript::SetSprite(Sprite sprite) {
    _spriteRenderer.SetSprite(std::move(sprite));
}

const Sprite& RaceThroughItemScript::GetSprite() const {
    return _spriteRenderer.GetSprite();
}

void RaceThroughItemScript::OnPlayerCollision() {
    Log::Info("[RaceThroughItemScript] OnPlayerCollision");
    // Copied first, because the object that holds the member is destroyed before the event goes
    // out. Listeners therefore run after the destroy call.
    const std::string identifier = _identifier;
    Object().Destroy();
    EventBus::Emit(RunnerTrackEvents::PlayerItemCollision, identifier);
}

void SignParticlesScript::Set(bool stop, bool left, bool right) {
    _stop.SetActive(stop);
    _left.SetActive(left);
    _right.SetActive(right);
}

void RaceThroughObstacleScript::Awake() {
    // The event carries a RaceThroughObstacleScript pointer, not a string as item hits do, so
    // listeners have to read it as that type.
    _collider.OnPlayerCollision.Add(*this, [this] { EventBus::Emit(RunnerTrackEvents::PlayerHitObstacle, this); });
    // The ship compares this identifier to tell obstacles, which stop it, from items it may fly
    // through.
    _collider.Identifier = ColliderIdentifier;
}

void RaceThroughObstacleScript::Explode() {
    if (_configuration && _configuration->ObstacleHitExplosionPrefab) {
        _configuration->ObstacleHitExplosionPrefab(Object()).SetPosition(GetPosition());
    }
}

void RaceThroughObstacleScript::OnTapped() {
    EventBus::Emit(TappedObstacle);
}

void RunnerObstaclesPoolScript::Awake() {
    _obstacles = Object().GetComponentsInChildren<RaceThroughObstacleScript>();
    _freeObstacles = _obstacles;
}

// An obstacle leaves the free list when it is handed out, so it cannot be given twice while taken.
// Callers must expect null once the list is empty.
RaceThroughObstacleScript* RunnerObstaclesPoolScript::GetFreeObstacle() {
    if (_freeObstacles.empty()) {
        return nullptr;
    }
    // The index refers to the shrinking free list, not to _obstacles, so every obstacle still free
    // can be drawn.
    const int index = Random::Range(0, static_cast<int>(_freeObstacles.size()));
    RaceThroughObstacleScript* obstacle = _freeObstacles[index];
    _freeObstacles.erase(_freeObstacles.begin() + index);
    return obstacle;
}

} // namespace Brindle::Runner
