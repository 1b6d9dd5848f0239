#include "MiniGames/Runner/Audio/RunnerSFXScript.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle::Runner {

namespace {

const std::vector<std::string> LaneSwitchTakes{"runner/lane_switch1", "runner/lane_switch2", "runner/lane_switch3"};
const std::vector<std::string> ItemPopTakes{"runner/item_pop1", "runner/item_pop2", "runner/item_pop3"};
const std::vector<std::string> ObstacleHitTakes{"runner/obstacle_hit1", "runner/obstacle_hit2"};
const std::vector<std::string> FireworkBangTakes{"runner/firework1", "runner/firework2", "runner/firework3"};

} // namespace

void RunnerSFXScript::Awake() {
    _nitroMiddle = &Object().AddComponent<AudioSource>(AudioClip::Load("runner/nitro_loop"));
    _nitroMiddle->SetLoop(true);
}

void RunnerSFXScript::PlayOneOf(const std::vector<std::string>& takes) {
    PlaySound(takes[Random::Range(0, static_cast<int>(takes.size()))]);
}

void RunnerSFXScript::PlayItemCollected() {
    PlaySound("runner/item_collected");
}

void RunnerSFXScript::PlayItemWrongCollected() {
    PlaySound("runner/item_wrong");
}

void RunnerSFXScript::PlayIncorrectHit() {
    PlayOneOf(ObstacleHitTakes);
}

void RunnerSFXScript::PlayObstacleHitBrake() {
    PlaySound("runner/brake");
}

void RunnerSFXScript::PlayLaneSwitch() {
    PlayOneOf(LaneSwitchTakes);
}

void RunnerSFXScript::PlayItemPop() {
    PlayOneOf(ItemPopTakes);
}

void RunnerSFXScript::PlayNitroStart() {
    PlaySound("runner/nitro_start");
}

void RunnerSFXScript::PlayNitroMiddle() {
    _nitroMiddle->Play();
}

void RunnerSFXScript::PlayNitroEnd() {
    PlaySound("runner/nitro_end");
}

void RunnerSFXScript::StopNitroMiddle() {
    _nitroMiddle->Stop();
}

void RunnerSFXScript::PlayTutorialStart() {
    PlaySound("runner/tutorial_start");
}

void RunnerSFXScript::PlayTutorialEnd() {
    PlaySound("runner/tutorial_end");
}

void RunnerSFXScript::PlayFireworkBang() {
    PlayOneOf(FireworkBangTakes);
}

void RunnerSFXScript::Pause() {
    _wasNitroMiddlePlaying = _nitroMiddle->IsPlaying();
    if (_wasNitroMiddlePlaying) {
        _nitroMiddle->Pause();
    }
}

void RunnerSFXScript::Resume() {
    if (_wasNitroMiddlePlaying) {
        _nitroMiddle->UnPause();
    }
}

} // namespace Brindle::Runner
