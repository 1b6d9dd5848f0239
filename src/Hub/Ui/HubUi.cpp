/*
 * Builds the hub's interface in code and hands the finished widgets to the scripts that run it.
 * `InstallHubUiServices` fills the app-wide scene, and `AddHubUi` fills the hub's own scene. The
 * dialogs about the locked location and too few coins are built once and left hidden, while the
 * settings travel as a function to `WrapperUIScript`, which runs it for each opening. A script
 * that drives certain widgets gets references to them, so those widgets are created before it.
 */
#include "Hub/Ui/HubUi.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Localization.h"
#include "Engine/Ui/UiKit.h"
#include "Hub/Support/DebugConsoleSettings.h"
#include "Hub/Support/DeleteUserAndSignOutScript.h"
#include "Hub/Support/DeleteUserButton.h"
#include "Hub/Support/SupportScripts.h"
#include "Hub/Ui/BooleanSliderControllerScript.h"
#include "Hub/Ui/EconomyScripts.h"
#include "Hub/Ui/HubDialogs.h"
#include "Hub/Ui/HubOrder.h"
#include "Hub/Ui/SettingsPopupScript.h"
#include "Hub/Ui/WrapperUIScript.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Overlays/FadingPopup.h"

namespace Brindle::Hub {

namespace {

// The translation happens once, while a widget is being built, and the widget gets the finished
// string. The settings are built anew at each opening and so read the current language, but the
// two dialogs keep the words they had when the hub was built.
std::string Text(std::string_view key) {
    return Localization::Translate(key);
}

/// A row of the settings: a picture, a word, and its control at the right.
UiRect& AddSettingsRow(Ui::ParentRef parent, std::string name, const char* icon, const char* textKey, Color color) {
    Image& row = Ui::AddCard(parent, std::move(name), Place::Sized({1320, 200}), Palette::White);
    Image& badge = Ui::AddPlate(row, "Badge", Place::Left({30, 0}, {150, 150}), color, 75);
    Ui::AddImage(badge, "Icon", Place::Fill(30), icon);
    // The caption keeps 380 free at the right because a switch needs 340 there: 300 of width and
    // 40 of margin. At the left, the badge ends at 30 + 150 = 180, before the caption's 220. A
    // wider control needs a larger inset here.
    Ui::AddLabel(row, "Caption", Place::Fill({220, 0, 380, 0}), Text(textKey), Ui::BodyText)
        .Align(HorizontalAlignment::Left);
    return row.Box();
}

// Builds a two-position slider that acts as an on/off switch. `Switch` is the script that gives it
// a meaning, and it must be constructible from the slider, the background, the icon and a `Look`,
// in that order.
template <class Switch>
void AddSwitch(UiRect& row, std::string name, const char* onIcon, const char* offIcon) {
    Image& background = Ui::AddImage(row, std::move(name), Place::Right({40, 0}, {300, 150}), "ui/toggle_off");
    auto& slider = background.Object().AddComponent<Slider>();
    // Whole steps between 0 and 1 leave just two values, so the knob cannot rest halfway.
    slider.SetRange(0, 1, SliderSteps::WholeNumbers);
    // The inset of 75 shortens the 300-wide background to a travel of 150, so the knob's centre
    // moves from 75 to 225. With a knob 130 wide, 10 remains between it and the background's edge
    // at either end.
    UiRect& travel = Ui::AddBox(background, "Travel", Place::Fill({75, 0}));
    Image& knob = Ui::AddImage(travel, "Knob", Place::Center({130, 130}), "ui/toggle_knob");
    Image& icon = Ui::AddImage(knob, "Icon", Place::Fill(28), onIcon, Palette::Night);
    // The slider moves the knob but has no fill part. On and off are told apart by the sprites
    // given to the switch script below.
    slider.SetParts(nullptr, &knob.Box());
    background.Object().AddComponent<Switch>(
        slider, background, icon,
        BooleanSliderControllerScript::Look{Assets::GetSprite("ui/toggle_on"), Assets::GetSprite("ui/toggle_off"),
                                            Assets::GetSprite(std::string("ui/icon_") + onIcon),
                                            Assets::GetSprite(std::string("ui/icon_") + offIcon)});
}

// Has the signature of `WrapperUIScript::PopupTemplate` and runs afresh for every opening, so
// nothing of a closed popup is reused. State has to come from the stored settings, not from these
// widgets.
void BuildSettingsPopup(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "Settings", HubOrder::Popup);
    Ui::AddDimmer(canvas);
    Image& panel = Ui::AddPanel(canvas, "SettingsPanel", Place::Center({1600, 1300}));
    // The animator sits on the panel, not on the canvas, so the dimmer is outside the animated
    // object.
    Animator& animator = PopupAnimation::AddTo(panel.Object(), 0.25f);
    Ui::AddTitle(panel, "SettingsTitle", Place::TopBand(150, {Ui::PanelMargin, 70}),
                 Text("Localization/wrapper.settings.title"));

    // The insets leave 1300 - 250 - 230 = 820 of height. Three rows of 200 with two gaps of 30
    // take 660; a fourth would need 890 and no longer fit.
    StackLayout& rows = Ui::AddColumn(panel, "Rows", Place::Fill({Ui::PanelMargin, 250, Ui::PanelMargin, 230}), 30);
    AddSwitch<SetMusicButtonElementsScript>(
        AddSettingsRow(rows, "MusicRow", "music", "Localization/wrapper.settings.music", Palette::Violet),
        "MusicSwitch", "music", "music");
    AddSwitch<SetSoundEffectButtonElementsScript>(
        AddSettingsRow(rows, "SoundRow", "sound", "Localization/wrapper.settings.sound", Palette::Sky), "SoundSwitch",
        "sound", "sound_off");
    UiRect& notifications =
        AddSettingsRow(rows, "NotificationsRow", "bell", "Localization/wrapper.settings.notifications", Palette::Sun);
    Toggle& checkbox = Ui::AddToggle(notifications, "NotificationsCheckbox", Place::Right({120, 0}, Ui::ToggleSize));
    checkbox.Object().AddComponent<PushNotificationStateScript>(checkbox);

    // The link takes the heights from 90 to 200 above the panel's bottom edge, within the 230 that
    // the rows leave free.
    Button& deletion = Ui::AddLinkButton(panel, "RequestDataDeletion", Place::Bottom({0, 90}, {1100, 110}),
                                         Text("Localization/wrapper.settings.delete-data"), Palette::Coral);
    deletion.Object().AddComponent<DeleteUserButton>(deletion);

    Button& close = Ui::AddIconButton(panel, "SettingsClose", Place::TopRight({-50, -50}, Ui::RoundButton), "close",
                                      Palette::Coral);
    // This script must sit on the canvas, because closing destroys the script's own object. On the
    // panel it would leave the canvas and its dimmer behind, covering the hub.
    canvas.Object().AddComponent<SettingsPopupScript>(close, animator);
}

// Puts the buttons under one `MainElements` box, so that a single switch of that box shows or
// hides them together. The returned script lives on the canvas, and `AddHubUi` binds it as a
// service.
WrapperUIScript& AddMainButtons(Canvas& canvas) {
    UiRect& safe = Ui::AddSafeArea(canvas);
    UiRect& elements = Ui::AddBox(safe, "MainElements");
    Button& settings = Ui::AddIconButton(elements, "SettingsButton", Place::TopLeft({70, 60}, Ui::RoundButton),
                                         "settings", Palette::Violet);
    Button& coins =
        Ui::AddTextButton(elements, "CoinsButton", Place::TopRight({70, 60}, {460, 200}), "0", Palette::Sun, "ui/coin");
    coins.Caption->SetFontSize(Ui::TitleText);
    // The "0" above is only a starting text; the script is given the caption itself to work on.
    coins.Caption->Object().AddComponent<TotalCoinsControllerScript>(*coins.Caption);

    Button& next = Ui::AddIconButton(elements, "NextLocationButton", Place::BottomRight({70, 60}, Ui::RoundButton),
                                     "next", Palette::Sky);
    Ui::AddImage(next, "Padlock", Place::TopRight({-30, -30}, {110, 110}), "ui/padlock");
    next.Object().AddComponent<NextLocationControllerScript>(next);

    // Hidden from the start, since the buttons may show only once there is a user.
    // `WrapperUIScript::ShowMainUIElements` turns the box on again.
    elements.Object().SetActive(false);
    // The script is added to the canvas and not to the box it hides, so hiding the buttons does
    // not deactivate the script as well.
    return canvas.Object().AddComponent<WrapperUIScript>(
        WrapperUIScript::Buttons{elements.Object(), settings, coins, next}, &BuildSettingsPopup);
}

// Builds the dialog in two layers: a canvas that stays active and carries the controlling script,
// and a wrapper that holds all that is visible or audible and is switched as a whole.
void AddLockedLocationDialog(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "LockedLocation", HubOrder::Popup);
    UiRect& wrapper = Ui::AddBox(canvas, "LockedLocationDialog");
    Ui::AddDimmer(wrapper);
    Image& panel = Ui::AddPanel(wrapper, "LockedLocationPanel", Place::Center({1700, 1000}));
    auto& popup = panel.Object().AddComponent<LocationLockedPopupScript>(PopupAnimation::AddTo(panel.Object(), 0.3f));

    Image& picture = Ui::AddImage(panel, "Planet", Place::Left({110, 40}, {520, 520}), "ui/sky/planet");
    Image& padlock = Ui::AddImage(picture, "Padlock", Place::Bottom({0, 0}, {260, 260}), "ui/padlock");
    // The padlock keeps shaking for as long as it exists, as the tween has no last loop.
    Tweens::PunchRotation(padlock.Object(), {0, 0, 12}, 1.2f, 4).SetLoops(Tween::Forever);
    // The panel is 1700 wide, so the words begin at 1700 - 110 - 900 = 690, clear of the picture,
    // which ends at 110 + 520 = 630.
    UiRect& words = Ui::AddBox(panel, "Words", Place::RightBand(900, {110, 110}));
    Ui::AddTitle(words, "LockedTitle", Place::TopBand(140), Text("Localization/wrapper.locked.title"));
    Ui::AddLabel(words, "LockedText", Place::Top({0, 170}, {900, 300}), Text("Localization/wrapper.locked.text"));
    // This button closes through the popup script on the panel, while the round close button is
    // handed to the dialog script on the canvas. A change to how the dialog closes has to cover
    // both routes.
    Ui::AddTextButton(words, "LockedOk", Place::Bottom({0, 0}, {600, 180}), Text("Localization/wrapper.locked.ok"),
                      Palette::Leaf, "check")
        .OnClick.Add(&popup, &LocationLockedPopupScript::Close);
    Button& close =
        Ui::AddIconButton(panel, "LockedClose", Place::TopRight({-50, -50}, Ui::RoundButton), "close", Palette::Coral);
    // The child may not read yet, so the dialog also says it.
    wrapper.Object()
        .AddComponent<AudioSource>(AudioClip::Load("hub/dialogs/locked_place"), AudioGroup::Voice)
        .PlayOnEnable = true;
    // On the canvas the script remains active while the wrapper is off, and so can still turn the
    // wrapper on.
    canvas.Object().AddComponent<LockedLocationDialogScript>(wrapper.Object(), close);
    // Comes last, once the content is complete. As the voice plays on enabling, each later
    // activation of the wrapper speaks the text again.
    wrapper.Object().SetActive(false);
}

// Follows the same two layers as `AddLockedLocationDialog`, with the voice on the switched object
// and the controller on the canvas. The one button, "back", is run by its own script.
void AddNotEnoughCoinsDialog(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "NotEnoughCoins", HubOrder::Popup);
    UiRect& dialog = Ui::AddBox(canvas, "NotEnoughCoinsDialog");
    Ui::AddDimmer(dialog);
    Image& panel = Ui::AddPanel(dialog, "NotEnoughCoinsPanel", Place::Center({1700, 1000}));
    PopupAnimation::AddTo(panel.Object(), 0.3f).Play(PopupAnimation::Open);
    AddPip(panel.Object(), Place::Left({110, -60}, {460, 560}), PipMood::Sad);
    Image& coin = Ui::AddImage(panel, "Coin", Place::Left({240, 300}, {200, 200}), "ui/coin");
    // A full turn of 360 degrees ends where it began, and linear easing keeps the speed constant,
    // so the endless loop shows no jump or slowing between turns.
    Tweens::Rotate(coin.Object(), Vec3(0, 360, 0), 2.4f).SetLoops(Tween::Forever).SetEase(Ease::Linear);
    UiRect& words = Ui::AddBox(panel, "Words", Place::RightBand(900, {110, 110}));
    Ui::AddTitle(words, "NotEnoughTitle", Place::TopBand(140), Text("Localization/wrapper.coins.title"));
    Ui::AddLabel(words, "NotEnoughText", Place::Top({0, 170}, {900, 300}), Text("Localization/wrapper.coins.text"));
    Button& back = Ui::AddTextButton(words, "NotEnoughBack", Place::Bottom({0, 0}, {600, 180}),
                                     Text("Localization/wrapper.coins.back"), Palette::Sky, "back");
    back.Object().AddComponent<BackFromNotEnoughDialogScript>(back);
    dialog.Object()
        .AddComponent<AudioSource>(AudioClip::Load("hub/dialogs/too_few_coins"), AudioGroup::Voice)
        .PlayOnEnable = true;
    // The controller receives the dialog's object to switch, and must stay outside it so as not to
    // be deactivated along with it.
    canvas.Object().AddComponent<DialogsControllerScript>(dialog.Object());
    dialog.Object().SetActive(false);
}

} // namespace

// The three scripts are created in the app-wide scene, so they do not depend on the hub's scene
// being loaded.
void InstallHubUiServices(Scene& app) {
    app.CreateScript<EconomyEventsProcessorScript>("EconomyEventsProcessor");
    // Of the three, only this script is also bound as a service, so that others can ask for it by
    // type.
    app.Services().BindInstance(app.CreateScript<DebugConsoleSettingsScript>("DebugConsoleSettings"));
    app.CreateScript<LocalizationInitializerScript>("LocalizationInitializer");
}

// Creates each group under the scene's root. The main buttons share the `HubUi` canvas with the
// tap area, whereas each dialog has its own canvas in the `HubOrder::Popup` layer.
void AddHubUi(Scene& hub) {
    SceneObject& root = hub.Root();
    Canvas& canvas = Ui::AddCanvas(root, "HubUi", HubOrder::MainButtons);
    // A thin band along the top edge, above the map's places and below the buttons in its corners.
    Ui::AddTouchArea(canvas, "ConsoleTapArea", Place::TopBand(60))
        .Object()
        .AddComponent<EnableDebugConsoleButtonScript>();
    WrapperUIScript& buttons = AddMainButtons(canvas);
    AddLockedLocationDialog(root);
    AddNotEnoughCoinsDialog(root);
    AddQaPanel(root);
    hub.CreateScript<DeviceIdInitializerScript>("DeviceIdInitializer");
    // Binds the instance that sits on the canvas, so whoever asks for `WrapperUIScript` controls
    // these very buttons.
    hub.Services().BindInstance(buttons);
}

} // namespace Brindle::Hub
