/*
 * Holds the state shared by the wardrobe's scripts and plays a random clip for each kind of click,
 * or logs a warning if that kind has none.
 */
#include "MiniGames/DressUp/Scene/DressUpGameScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Audio/Audio.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Utils/ListUtils.h"

namespace Brindle::DressUp {

GameState DressUpGameScript::CurrentGameState = GameState::Normal;

void DressUpGameScript::PlayClickSound() {
    if (_sounds.Clicks.empty()) {
        CDebug::LogWarning("[DressUpGameScript] PlayClickSound: No click sounds!");
        return;
    }
    if (_clickSoundIsPlaying) {
        return;
    }
    // Set before the sound starts and cleared after that clip's own length, so a longer clip drops
    // presses for longer.
    _clickSoundIsPlaying = true;
    const AudioClip& clip = ListUtils::GetRandomItem(_sounds.Clicks);
    PlaySound(clip);
    After(this, clip.Length(), [this] { _clickSoundIsPlaying = false; });
}

void DressUpGameScript::PlayWrongClickSound() {
    if (_sounds.WrongClicks.empty()) {
        CDebug::LogWarning("[DressUpGameScript] PlayWrongClickSound: No wrong click sounds!");
        return;
    }
    // No flag guards this sound or the success one, so quick presses can overlap.
    PlaySound(ListUtils::GetRandomItem(_sounds.WrongClicks));
}

void DressUpGameScript::PlaySuccessClickSound() {
    if (_sounds.SuccessClicks.empty()) {
        CDebug::LogWarning("[DressUpGameScript] PlaySuccessClickSound: No success click sounds!");
        return;
    }
    PlaySound(ListUtils::GetRandomItem(_sounds.SuccessClicks));
}

} // namespace Brindle::DressUp
