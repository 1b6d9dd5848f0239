#include "Drive/Play/MusicBot.h"

#include "Drive/Driver.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Key.h"
#include "MiniGames/Music/Play/MusicGameEvents.h"
#include "MiniGames/Music/Ui/MusicUIScript.h"

#include <array>

namespace Brindle {

using Music::AudioState;
using Music::MusicUIScript;

namespace {

// Longer than the game takes to load after its tile, shorter than a visit to it.
constexpr double TileLoadSeconds = 10;

constexpr std::array<const char*, MusicUIScript::KeyCount> KeyNames{"NoteC", "NoteD", "NoteE", "NoteF",
                                                                    "NoteG", "NoteA", "NoteB", "NoteC2"};
constexpr int LineCount = 2;
// The longest wait is the introduction, of about eight seconds.
constexpr double SlotLimit = 30;

} // namespace

bool MusicBot::HasStarted(Driver& driver) const {
    return driver.FindScript<MusicUIScript>() != nullptr && driver.CanTap("StartButton");
}

bool MusicBot::AnswerOnTheWay(Driver& driver) {
    // One tap a visit: the tile stays on screen while the game loads. A later visit to the menu, such as the
    // monkey's after it has left, taps again.
    if (!driver.CanTap(MenuTile) || Time::RealTime() < _tileTappedAt + TileLoadSeconds) {
        return false;
    }
    driver.Tap(MenuTile);
    _tileTappedAt = Time::RealTime();
    return true;
}

MusicUIScript& MusicBot::Ui(Driver& driver) const {
    auto* ui = driver.FindScript<MusicUIScript>();
    if (!ui) {
        throw DriveError("The music game is not running. " + driver.DescribeScreen());
    }
    return *ui;
}

std::string MusicBot::KeyFor(Driver& driver, bool right) const {
    const MusicUIScript& ui = Ui(driver);
    const auto& keys = ui.MusicKeys();
    for (int index = 0; index < std::ssize(keys); ++index) {
        const bool isRight = keys[index].IsBlank && keys[index].BlankPosition == ui.BlankIndex();
        if (isRight == right && (right || !keys[index].IsBlank)) {
            return KeyNames[index];
        }
    }
    throw DriveError("No key carries the word that the song waits for. " + driver.DescribeScreen());
}

void MusicBot::PlayRun(Driver& driver) {
    driver.TapWhenReady("StartButton", 10);
    const int linesBefore = driver.CountEvents(Music::MusicGameEvents::LyricsLineFinished);
    bool hasTriedWrong = false;
    while (driver.CountEvents(Music::MusicGameEvents::LyricsLineFinished) - linesBefore < LineCount) {
        driver.LookUntil(
            "the song to wait at a slot", [&] { return Ui(driver).GetAudioState() == AudioState::AudioPaused; },
            SlotLimit);
        if (!std::exchange(hasTriedWrong, true)) {
            driver.Tap(KeyFor(driver, false));
            driver.Wait(0.5);
        }
        driver.Tap(KeyFor(driver, true));
        driver.Wait(0.3);
    }
    // The song plays on to its end.
    driver.Wait(4);
}

void MusicBot::Leave(Driver& driver) {
    driver.PressKey(Key::Escape);
    driver.TapWhenReady("Home", 60);
}

} // namespace Brindle
