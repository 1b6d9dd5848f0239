/*
 * Runs the screen for choosing an avatar and builds its objects. Show starts the Offer coroutine,
 * which locks the buttons until the configuration is loaded, then selects the girl and plays the
 * voice. Each selection redraws both figures and is stored through AvatarChoice at once. Done only
 * locks the buttons and raises OnDoneButtonClick, so confirming the stored choice is left to the
 * listener.
 */
#include "Hub/FirstRun/GenderSelectionScreenScript.h"

#include "Data/Configuration/ABConfigs.h"
#include "Data/Configuration/ABTestingController.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/NightSky.h"
#include "Hub/FirstRun/AvatarChoice.h"
#include "Hub/Ui/HubOrder.h"
#include "MiniGameFramework/Characters/CharacterFigure.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle::Hub {

namespace {

constexpr float ScaleSeconds = 0.25f;
constexpr Vec2 FigureSize{600, 1000};
// How far each stand is from the middle. The figures are 600 wide, so at scale 1 their inner edges
// lie at -260 and 260, with 520 free between them.
constexpr float FigureShift = 560;

} // namespace

GenderSelectionScreenScript::GenderSelectionScreenScript(Parts parts) : _parts(std::move(parts)) {
    // Each handler holds its own copy of the gender it stands for.
    for (const Character& character : _parts.Characters) {
        character.Tap.OnClick.Add(this, [this, gender = character.Gender] { Select(gender); });
    }
    _parts.Done.OnClick.Add(this, &GenderSelectionScreenScript::Confirm);
    _parts.Screen.SetActive(false);
}

void GenderSelectionScreenScript::Construct(AvatarChoice& avatarChoice, ABTestingController& abTestingController) {
    _avatarChoice = &avatarChoice;
    _abTestingController = &abTestingController;
}

void GenderSelectionScreenScript::Show() {
    // Ends an offer that is still running, so that a second Show does not leave two of them
    // selecting and changing Pip's mood.
    _offer.Reset();
    _parts.Screen.SetActive(true);
    EventBus::Emit(WrapperAnalyticsEvents::ShowGenderSelectionScreen);
    Offer(_offer);
}

void GenderSelectionScreenScript::Hide() {
    // Without this, an offer still waiting for the configuration would later select the girl on
    // the hidden screen and overwrite the stored gender.
    _offer.Reset();
    _parts.Screen.SetActive(false);
}

bool GenderSelectionScreenScript::IsShown() const {
    return _parts.Screen.IsActive();
}

// The parameter has no name because the body does not use it: it ties the coroutine to the scope
// that Show and Hide reset.
Task<> GenderSelectionScreenScript::Offer(Lifetime) {
    // Nothing can be chosen until the sign-in configuration is known, since choosing stores the gender.
    for (const Character& character : _parts.Characters) {
        character.Tap.SetInteractable(false);
    }
    _parts.Done.SetInteractable(false);
    co_await WaitUntil(this, [this] { return _abTestingController->WasConfigLoaded<ABLogInScriptableObject>(); });
    // Each offer begins with the girl, whatever was stored before. This call also unlocks the boy
    // and Done, so the child need not wait for the voice to end.
    Select(CharacterTypes::Female);
    _parts.Pip.SetMood(PipMood::Talking);
    _parts.Voice.Play();
    co_await WaitWhile(this, [this] { return _parts.Voice.IsPlaying(); });
    _parts.Pip.SetMood(PipMood::Idle);
}

void GenderSelectionScreenScript::Select(CharacterTypes gender) {
    for (const Character& character : _parts.Characters) {
        // With Male selected, for example, the boy grows to 1.3, looks excited, is lit and cannot
        // be tapped, while the girl goes back to 1, looks happy, loses her light and can be
        // tapped.
        const bool isSelected = character.Gender == gender;
        SceneObject& figure = character.Tap.Object();
        // After quick taps the earlier tween may still be running, and the two would pull the
        // figure to different sizes.
        Tweens::Kill(figure);
        Tweens::Scale(figure, isSelected ? SelectedCharacterSize : UnselectedCharacterSize, ScaleSeconds)
            .SetEase(Ease::OutBack);
        character.Face.SetCharacterSprite(isSelected ? CharacterEmotionState::Excited : CharacterEmotionState::Happy);
        character.Spotlight.SetActive(isSelected);
        character.Tap.SetInteractable(!isSelected);
    }
    // Stored at the selection and not at Done, so the choice is already in place when the listener
    // confirms it.
    _avatarChoice->Select(gender);
    _parts.Done.SetInteractable(true);
}

void GenderSelectionScreenScript::Confirm() {
    // Everything is locked before the event goes out, so that a second tap can neither raise it
    // again nor change the gender while it is being saved. The next Show unlocks the buttons
    // through Offer.
    _parts.Done.SetInteractable(false);
    for (const Character& character : _parts.Characters) {
        character.Tap.SetInteractable(false);
    }
    OnDoneButtonClick.Invoke();
}

GenderSelectionScreenScript& AddAvatarScreen(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "AvatarScreen", HubOrder::AvatarScreen);
    UiRect& screen = Ui::AddBox(canvas, "Screen");
    AddNightSky(screen);
    Ui::AddTitle(screen, "Title", Place::TopBand(200, {300, 70}), {}, Palette::Paper)
        .Outline(Palette::Night)
        .SetTextKey("Localization/wrapper.avatar-choice.title");

    std::vector<GenderSelectionScreenScript::Character> characters;
    // The same shift with opposite signs puts the girl on the left and the boy on the right.
    for (const auto [gender, shift] :
         {std::pair(CharacterTypes::Female, -FigureShift), std::pair(CharacterTypes::Male, FigureShift)}) {
        const char* name = gender == CharacterTypes::Female ? "Girl" : "Boy";
        UiRect& stand = Ui::AddBox(screen, std::string(name) + "Stand", Place::Center({shift, -60}, FigureSize));
        Image& spotlight = Ui::AddImage(stand, "Spotlight", Place::Center({0, -40}, {1000, 1000}), "ui/glow",
                                        gender == CharacterTypes::Female ? Palette::Sun : Palette::Sky);
        // The button has a box of its own within the stand. Select scales that box, so the figure
        // in it grows while the spotlight beside it keeps its size.
        auto& tap = Ui::AddBox(stand, name).Object().AddComponent<Button>();
        // Select animates the scale of this object, so the button adds no motion of its own.
        tap.Motion = PressMotion::None;
        // The chosen one cannot be tapped again, and must not look switched off for that.
        tap.SetDisabledTint(Palette::White);
        const CharacterFigure figure = AddCharacterFigure(tap.Object(), gender, Place::Center(FigureSize));
        characters.push_back({gender, tap, figure.Face, spotlight.Object()});
    }

    Button& done = Ui::AddIconButton(screen, "Done", Place::Bottom({0, 90}, Ui::LargeButton), "check", Palette::Leaf);
    PipScript& pip = AddPip(screen.Object(), Place::BottomRight({80, 60}, {420, 420}));
    auto& voice =
        canvas.Object().AddComponent<AudioSource>(AudioClip::Load("hub/firstrun/choose_avatar"), AudioGroup::Voice);
    // The script and the voice sit on the canvas and not on Screen, which the constructor switches
    // off, so hiding the screen does not switch them off too.
    return canvas.Object().AddComponent<GenderSelectionScreenScript>(
        GenderSelectionScreenScript::Parts{screen.Object(), std::move(characters), done, pip, voice});
}

} // namespace Brindle::Hub
