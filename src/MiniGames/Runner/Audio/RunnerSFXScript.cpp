/*
 * Builds the runner's sound object and plays its effects in three ways: single sounds by name,
 * effects with several takes through a player for each group, and the nitro loop through a source
 * of its own. The loop is started and stopped by separate calls, and it alone takes part in Pause
 * and Resume.
 */
#include "MiniGames/Runner/Audio/RunnerSFXScript.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGameFramework/Widgets/SoundScripts.h"

#include <string>
#include <vector>

namespace Brindle::Runner {

namespace {

// Takes are numbered from 1, straight after the name: "lane_switch" with a count of 3 loads
// runner/lane_switch1 to runner/lane_switch3. The count must match the clips that exist.
RandomChildrenAudioSourcePlayScript& AddTakes(SceneObject& parent, const std::string& name, int count) {
    SceneObject& group = parent.CreateChild(name);
    for (int take = 1; take <= count; ++take) {
        const std::string clip = "runner/" + name + std::to_string(take);
        group.CreateChild(clip).AddComponent<AudioSource>(AudioClip::Load(clip));
    }
    return group.AddComponent<RandomChildrenAudioSourcePlayScript>();
}

} // namespace

RunnerSFXScript& AddRunnerSfx(Scene& scene) {
    SceneObject& sfx = scene.CreateObject("Sfx");
    auto& laneSwitch = AddTakes(sfx, "lane_switch", 3);
    auto& itemPop = AddTakes(sfx, "item_pop", 3);
    auto& obstacleHit = AddTakes(sfx, "obstacle_hit", 2);
    auto& fireworkBang = AddTakes(sfx, "firework", 3);
    return sfx.AddComponent<RunnerSFXScript>(laneSwitch, itemPop, obstacleHit, fireworkBang);
}

void RunnerSFXScript::Awake() {
    // The source is created here, so the loop's methods, Pause and Resume must not be called
    // before Awake has run.
    _nitroMiddle = &Object().AddComponent<AudioSource>(AudioClip::Load("runner/nitro_loop"));
    _nitroMiddle->SetLoop(true);
}

void RunnerSFXScript::PlayItemCollected() {
    PlaySound("runner/item_collected");
}

void RunnerSFXScript::PlayItemWrongCollected() {
    PlaySound("runner/item_wrong");
}

void RunnerSFXScript::PlayIncorrectHit() {
    _obstacleHit.Play();
}

void RunnerSFXScript::PlayObstacleHitBrake() {
    PlaySound("runner/brake");
}

void RunnerSFXScript::PlayLaneSwitch() {
    _laneSwitch.Play();
}

void RunnerSFXScript::PlayItemPop() {
    _itemPop.Play();
}

void RunnerSFXScript::PlayNitroStart() {
    PlaySound("runner/nitro_start");
}

void RunnerSFXScript::PlayNitroMiddle() {
    _nitroMiddle->Play();
}

// Plays the closing sound only; the loop goes on until StopNitroMiddle is called.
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
    _fireworkBang.Play();
}

void RunnerSFXScript::Pause() {
    _wasNitroMiddlePlaying = _nitroMiddle->IsPlaying();
    if (_wasNitroMiddlePlaying) {
        _nitroMiddle->Pause();
    }
}

void RunnerSFXScript::Resume() {
    // After a Pause that found no loop playing this does nothing, so a pause outside a boost does
    // not start the nitro sound.
    if (_wasNitroMiddlePlaying) {
        _nitroMiddle->UnPause();
    }
}

} // namespace Brindle::Runner
