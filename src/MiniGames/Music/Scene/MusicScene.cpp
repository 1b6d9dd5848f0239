#include "MiniGames/Music/Scene/MusicScene.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Session/GameScene.h"
#include "MiniGames/Music/Audio/MusicAudioScripts.h"
#include "MiniGames/Music/Midi/MidiFilePlayer.h"
#include "MiniGames/Music/Midi/MidiManagerScript.h"
#include "MiniGames/Music/Play/LyricsManagerScript.h"
#include "MiniGames/Music/Play/MusicGameScript.h"
#include "MiniGames/Music/Save/MusicSaveController.h"
#include "MiniGames/Music/Scene/MusicSetupScript.h"
#include "MiniGames/Music/Ui/MusicUIScript.h"

namespace Brindle::Music {

namespace {

constexpr Vec2 KeySize{270, 430};
constexpr float KeySpacing = 22;
constexpr float LyricsText = 112;
/// The bank's own level under the player's volume, which keeps it almost silent beside the recording.
constexpr float InstrumentGain = 0.5f;
constexpr std::array<const char*, MusicUIScript::KeyCount> KeyNames{"C", "D", "E", "F", "G", "A", "B", "C2"};

std::vector<MidiFile> LoadSongs(bool& isReadable) {
    try {
        const Bytes bytes = Assets::GetBytes(SongMidiFile);
        isReadable = true;
        return {MidiFile::Parse(SongMidiFile, bytes)};
    } catch (const MidiFileError& error) {
        Log::Error(std::string("The song cannot be played: ") + error.what());
        isReadable = false;
        return {};
    }
}

SongSound LoadSongSound() {
    return {CreateMidiSynthesizer(MidiSoundBankPaths(), InstrumentGain), AudioClip::Load(SongTrack)};
}

/// Three stars that spring up just under the lyrics card once a line is sung whole. They stay clear of the card's
/// edge and end above the cow, which a wide window shows higher, as it crops the backdrop's top.
SceneObject& AddCheer(Image& card) {
    constexpr float Star = 150;
    constexpr float Spacing = 30;
    constexpr float Gap = 20;
    StackLayout& stars =
        Ui::AddRow(card, "Cheer", Place::Bottom({0, -(Star + Gap)}, {3 * Star + 2 * Spacing, Star}), Spacing);
    for (int star = 1; star <= 3; ++star) {
        Ui::AddImage(stars, "Star" + std::to_string(star), Place::Sized({Star, Star}), "ui/star_filled");
    }
    return stars.Object();
}

struct LyricsPanel {
    Label& Line;
    SceneObject& Cheer;
};

LyricsPanel AddLyricsPanel(UiRect& area) {
    // Just high enough for a line and its win mark at full size, so that the stars under it fit above the cow.
    Image& panel = Ui::AddCard(area, "LyricsPanel", Place::Top({0, 60}, {2460, 350}), Palette::Paper);
    Label& line = Ui::AddLabel(panel, "LyricsLine", Place::Fill({70, 35, 70, 35}), {}, LyricsText, Palette::Ink);
    line.Bold();
    return {line, AddCheer(panel)};
}

MusicUIScript::Keys AddKeys(UiRect& area) {
    MusicUIScript::Keys keys;
    const float width = MusicUIScript::KeyCount * KeySize.x + (MusicUIScript::KeyCount - 1) * KeySpacing;
    UiRect& row = Ui::AddBox(area, "Keys", Place::Bottom({0, 50}, {width, KeySize.y}));
    for (int index = 0; index < MusicUIScript::KeyCount; ++index) {
        const float x = -width / 2 + KeySize.x / 2 + index * (KeySize.x + KeySpacing);
        // The glow lies just before its key, so that the key draws over its middle.
        keys.Highlights[index] = &Ui::AddImage(row, std::string("Highlight") + KeyNames[index],
                                               Place::Center({x, 0}, KeySize + Vec2(60, 60)), "music/key_glow");
        Button& key =
            Ui::AddImageButton(row, std::string("Note") + KeyNames[index], Place::Center({x, 0}, KeySize), "music/key");
        keys.Buttons[index] = &key;
        keys.Labels[index] = &Ui::AddLabel(key, "Word", Place::Bottom({0, 60}, {KeySize.x - 30, 140}), {},
                                           Ui::BodyText * 1.3f, Palette::Ink);
        keys.Labels[index]->Bold();
    }
    return keys;
}

void AddSongError(UiRect& area, MusicSetupScript& setup) {
    Ui::AddDimmer(area, 0.6f).Box().BlocksTouches = true;
    Image& panel = Ui::AddCard(area, "SongError", Place::Center({0, 0}, {1700, 760}), Palette::Paper);
    panel.Box().BlocksTouches = true;
    Ui::AddTitle(panel, "Reason", Place::Top({0, 90}, {1500, 300}), "The song could not be played.", Palette::Ink);
    Button& home =
        Ui::AddIconButton(panel, "SongErrorHome", Place::Bottom({0, 90}, Ui::LargeButton), "home", Palette::Sun);
    home.OnClick.Add(setup, [&setup] { setup.LeaveForTheMap(); });
    // The child may not read yet, so the panel also says it.
    panel.Object().AddComponent<AudioSource>(AudioClip::Load(SongErrorVoice), AudioGroup::Voice).Play();
}

} // namespace

MusicStage AddMusicStage(Scene& scene, std::vector<MidiFile> songs, SongSound sound, MusicKeyWords keyWords) {
    const bool hasSong = !songs.empty();
    if (sound.Synthesizer) {
        // The instruments run for the whole visit; the player gives them notes only while the song plays.
        auto& instruments =
            scene.CreateObject("Instruments").AddComponent<AudioSource>(sound.Synthesizer->Output(), AudioGroup::Music);
        instruments.Play();
    }
    auto& midiFilePlayer =
        scene.CreateScript<MidiFilePlayer>("MidiFilePlayer", std::move(songs), std::move(sound.Synthesizer));
    auto& midiManager = midiFilePlayer.Object().AddComponent<MidiManagerScript>(midiFilePlayer, WaitNotesOff::No);
    auto& trackPlayer = scene.CreateObject("Lyrics").AddComponent<AudioSource>(sound.Track, AudioGroup::Music);
    auto& lyricsManager = trackPlayer.Object().AddComponent<LyricsManagerScript>(trackPlayer);
    auto& keySounds = scene.CreateObject("KeySounds").AddComponent<AudioSource>();

    Canvas& canvas = Ui::AddCanvas(scene.Root(), "Stage");
    Ui::AddBackground(canvas, "music/background");
    UiRect& area = Ui::AddSafeArea(canvas);
    const auto [line, cheer] = AddLyricsPanel(area);
    const MusicUIScript::Keys keys = AddKeys(area);
    Button& start =
        Ui::AddIconButton(area, "StartButton", Place::Left({90, 40}, Ui::LargeButton), "play", Palette::Leaf);
    Button& restart =
        Ui::AddIconButton(area, "RestartButton", Place::Right({90, 40}, Ui::LargeButton), "retry", Palette::Coral);
    auto& ui = canvas.Object().AddComponent<MusicUIScript>(keys, line, keySounds, midiManager, lyricsManager, start,
                                                           restart, cheer);
    auto& game = scene.CreateScript<MusicGameScript>("Game", ui, std::move(keyWords));
    start.Object().SetActive(hasSong);
    return {ui, game, midiManager, lyricsManager, start};
}

void BuildMusicGameScene(Scene& scene) {
    InstallMiniGame(scene, MiniGameIdCatalogueSO().Music, GameplayControl::WithoutController);
    bool isReadable = false;
    std::vector<MidiFile> songs = LoadSongs(isReadable);
    const MusicStage stage = AddMusicStage(scene, std::move(songs), LoadSongSound(), MusicKeyWords::Load());
    auto& setup = scene.CreateScript<MusicSetupScript>("Setup");
    if (!isReadable) {
        // Without its song the game cannot be played; say so, and offer the way out.
        AddSongError(UiRect::Of(*stage.Start.Object().Parent()), setup);
    }

    Container& services = scene.Services();
    services.BindInstance(stage.Game);
    services.BindInstance(stage.Ui);
    services.BindInstance(scene.CreateScript<MusicSFXScript>("SFX"));
    services.BindInstance(scene.CreateScript<MusicVoiceOversScript>("VoiceOvers"));
    services.BindInstance(scene.CreateScript<MusicGameMusicScript>("GameMusic"));
    services.Bind<MusicSaveController>();
}

void RegisterMusicScenes(SceneLoader& scenes) {
    scenes.Register(MusicGameSceneName, BuildMusicGameScene);
}

} // namespace Brindle::Music
