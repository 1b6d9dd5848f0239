/*
 * Builds a popup once, hidden, and reuses it for each permission request. Show fills it from a
 * JSON file, fades it in and returns a command that waits for a click; the buttons and the Escape
 * key all end in Choose, which logs, hides the popup and completes the wait. The optional
 * _awaitedClick joins the two and also marks whether a choice is still open. Construct has to run
 * before the first choice, as Choose uses both pointers it sets.
 */
#include "Services/Permissions/RequestAccessUIScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Json.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Localization.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Animations/AnimationScripts.h"
#include "Foundation/UI/Pages/ConfigurableLocalizationUtils.h"
#include "Platform/Device/SystemServices.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Dialogs/SortingOrders.h"

namespace Brindle {

namespace {

/// What one state of the popup shows and says.
struct PermissionScreenData {
    std::string Header;
    std::string Description;
    std::string Icon;
    std::string Image;
    std::string Voice;

    // Pairs each JSON key with its member, for the get call in Show. A new member needs an entry
    // here and a key in the file to be filled.
    static constexpr auto Fields() {
        using Self = PermissionScreenData;
        return std::tuple{Field{"Header", &Self::Header}, Field{"Description", &Self::Description},
                          Field{"Icon", &Self::Icon}, Field{"Image", &Self::Image}, Field{"Voice", &Self::Voice}};
    }
};

} // namespace

RequestAccessUIScript& RequestAccessUIScript::AddTo(SceneObject& parent) {
    Canvas& canvas = Ui::AddCanvas(parent, "PermissionPopup", ServicesSortingOrder::PermissionPopup);
    auto& popup = canvas.Object().AddComponent<RequestAccessUIScript>();
    popup._voice = &canvas.Object().AddComponent<AudioSource>(AudioClip(), AudioGroup::Voice);

    CanvasGroup& view = Ui::AddGroup(canvas, "View");
    Ui::AddDimmer(view);
    Image& panel = Ui::AddPanel(view, "Panel", Place::Center({2040, 1100}));
    popup._image = &Ui::AddImage(panel, "Picture", Place::Left({110, 0}, {800, 800}));
    Tweens::LocalMoveY(popup._image->Object(), 16, 1.4f)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);

    UiRect& words = Ui::AddBox(panel, "Words", Place::RightBand(980, {110, 120}));
    // The offsets are set by hand: the badge ends at 170, the header runs from 190 to 340 and the
    // description starts at 350, so a taller element means moving those below it.
    Image& badge = Ui::AddPlate(words, "Badge", Place::Top({0, 0}, {170, 170}), Palette::Violet, 85);
    popup._icon = &Ui::AddImage(badge, "Icon", Place::Fill(30));
    popup._header = &Ui::AddTitle(words, "Header", Place::Top({0, 190}, {980, 150}));
    popup._description = &Ui::AddLabel(words, "Description", Place::Top({0, 350}, {940, 250}), {}, 70);

    // Both main buttons get the same place; Show turns on just one of them.
    const Place mainButton = Place::Bottom({0, 20}, {820, 190});
    popup._allowButton = &Ui::AddTextButton(
        words, "Allow", mainButton, Localization::Translate("Localization/permission.allow"), Palette::Leaf, "check");
    popup._openSettingsButton =
        &Ui::AddTextButton(words, "OpenSettings", mainButton,
                           Localization::Translate("Localization/permission.open-settings"), Palette::Sky, "settings");
    Button& close =
        Ui::AddIconButton(panel, "Close", Place::TopRight({-50, -50}, Ui::RoundButton), "close", Palette::Coral);

    // The captured reference stays valid after the return, as it refers to the component and not
    // to a local object. The popup is also the owner of each subscription.
    popup._allowButton->OnClick.Add(popup, [&popup] { popup.Choose(Choice::Allow); });
    popup._openSettingsButton->OnClick.Add(popup, [&popup] { popup.Choose(Choice::OpenSettings); });
    close.OnClick.Add(popup, [&popup] { popup.Choose(Choice::Close); });
    popup._fades = &AnimationPairScript::AddFades(view, 0.2f);
    return popup;
}

void RequestAccessUIScript::Construct(Analytics& analytics, ISettingsPage& settingsPage) {
    _analytics = &analytics;
    _settingsPage = &settingsPage;
}

RequestAccessUIScript::ChoiceCommand RequestAccessUIScript::ShowInitialRequestUI(PermissionType type,
                                                                                 std::string context) {
    return Show(type, std::move(context), State::Initial);
}

RequestAccessUIScript::ChoiceCommand RequestAccessUIScript::ShowIfPermissionShouldNeverAskUI(PermissionType type,
                                                                                             std::string context) {
    return Show(type, std::move(context), State::Denied);
}

void RequestAccessUIScript::Update() {
    // With no popup open, Choose finds no awaited click and the key does nothing.
    if (Input::KeyWentDown(Key::Escape)) {
        Choose(Choice::Close);
    }
}

RequestAccessUIScript::ChoiceCommand RequestAccessUIScript::Show(PermissionType type, std::string context,
                                                                 State state) {
    _type = type;
    _context = std::move(context);
    _awaitedClick = TaskSource<bool>();

    // Looks up the permission's name and then the state's, so renaming an enumerator means
    // renaming its key in the file too.
    const auto data =
        Assets::GetJson("services/permissions.json").at(EnumName(type)).at(EnumName(state)).get<PermissionScreenData>();
    _allowButton->Object().SetActive(state == State::Initial);
    _openSettingsButton->Object().SetActive(state == State::Denied);
    ConfigurableLocalizationUtils::SetupLocalization(*_header, data.Header);
    ConfigurableLocalizationUtils::SetupLocalization(*_description, data.Description);
    _icon->SetSprite(data.Icon);
    _image->SetSprite(data.Image);
    _voice->SetClip(AudioClip::Load(data.Voice));
    _voice->Play();
    _fades->Show();
    // The task is taken now and kept by the command, so a click made before the command starts is
    // not lost, and Choose may empty _awaitedClick in the meantime.
    return std::make_shared<AsyncActionCommand<bool>>(this, [click = _awaitedClick->GetTask()] { return click; });
}

void RequestAccessUIScript::Choose(Choice choice) {
    using namespace WrapperAnalyticsEvents;
    // Taking the source out first lets just one choice through: a second tap during the fade, or
    // Escape, returns below without another event or result.
    const auto click = std::exchange(_awaitedClick, std::nullopt);
    if (!click) {
        return;
    }
    // Indexed by Choice, so the order must follow that enum: Allow 0, OpenSettings 1, Close 2.
    constexpr std::array EventOfChoice{PermissionScreenAllowTapped, PermissionScreenSettingsTapped,
                                       PermissionScreenClosed};
    _analytics->LogEventWithParam(EventOfChoice[static_cast<int>(choice)],
                                  {{PermissionTypeParam, EnumName(_type)}, {PermissionContextParam, _context}});
    _voice->Stop();
    _fades->Hide();
    if (choice == Choice::OpenSettings) {
        _settingsPage->OpenSettings();
    }
    // Comes last, because code that waits for the result might show the popup again, and a later
    // Hide would close it. OpenSettings gives false, just as Close does.
    click->SetResult(choice == Choice::Allow);
}

} // namespace Brindle
