/*
 * Checks the hub's buttons, settings, coins, dialogs and support tools by tapping through the
 * running app. Tests usually sign in first and have the buttons shown, then act by touch, key or
 * event, and finally compare the screen, the log, the saved records and the cloud's documents.
 * Starting the app again on the same data is the way to tell what was really saved from what was
 * only held in memory. Popups and dialogs open and close over time, so the advances between the
 * steps are part of what is tested.
 */
#include "Data/Local/UserData.h"
#include "Data/Users/UserAppDataServices.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Global.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Localization.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Session/IAudioManager.h"
#include "Hub/Development/LanguageNodeUploaderScript.h"
#include "Hub/HubWorld.h"
#include "Hub/Map/LocationMapGeneratorScript.h"
#include "Hub/Support/DebugConsoleSettings.h"
#include "Hub/Support/DeleteUserAndSignOutScript.h"
#include "Hub/Support/SupportScripts.h"
#include "Hub/Ui/CrispChatButtonScript.h"
#include "Hub/Ui/HubUi.h"
#include "Hub/Ui/PrefstoreX.h"
#include "Hub/Ui/UIElementsEvents.h"
#include "Hub/Ui/WrapperUIScript.h"
#include "HubTest.h"
#include "Learning/Content/LearningAssets.h"
#include "MiniGameFramework/Support/SupportScreenScript.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/RecordStore.h"
#include "Services/Accounts/FirebaseAuthController.h"

#include <regex>

namespace Brindle::Hub {
namespace {

// Declared for the UI that shows the hidden elements again, though nothing in the hub raises it yet.
static_assert(std::is_same_v<decltype(UIElementsEvents::OnShowUIElements), Event<>>);

using testing::ElementsAre;

class HubUiTest : public HubTest {
protected:
    WrapperUIScript& Buttons() { return GetInHub<WrapperUIScript>(); }
    IAudioManager& Audio() { return Get<IAudioManager>(); }

    void ShowButtons() {
        // The buttons appear only for a user who is held, so the sign-in comes before the request
        // and the steps after it let them show.
        SignInAnonymously();
        Buttons().ShowMainUIElements();
        Step(3);
    }
    size_t PopupCount() {
        size_t count = 0;
        // Looks exactly two levels below the scene's root, for children named "Settings". A popup
        // placed deeper or under another name would not be counted.
        for (SceneObject* object : Scenes().Active()->Root().Children()) {
            for (SceneObject* child : object->Children()) {
                count += child->Name() == "Settings" ? 1 : 0;
            }
        }
        return count;
    }
    void OpenSettings() {
        Tap("SettingsButton");
        Advance(0.5);
    }
    /// Presses one end of a switch.
    void PressSwitch(std::string_view name, bool toOn) {
        const auto found = FindTappable(name);
        ASSERT_TRUE(found);
        const Rect box = found->ScreenBounds;
        // Presses 4 units inside the chosen end, at half the height. For a box from x 100 to 180
        // and y 40 to 80 that is (176, 60) for on and (104, 60) for off.
        const Vec2 point{toOn ? box.Max.x - 4 : box.Min.x + 4, (box.Min.y + box.Max.y) / 2};
        Input::FeedPointerDown(point);
        Step();
        Input::FeedPointerUp(point);
        Step();
    }
    bool SavedPushFlag() {
        // Reads the stored record and not the setting in memory. A record or key that is missing
        // counts as true, so true can also mean that nothing has been saved yet.
        return Get<RecordStore>().Load("settings_save_data", Json::object()).value("PushNotificationsEnabled", true);
    }
};

TEST_F(HubUiTest, TheButtonsWaitForAUser) {
    // The request comes too early but is remembered. Signing in below brings the buttons up
    // without a second request.
    Buttons().ShowMainUIElements();
    Step(5);
    EXPECT_FALSE(Buttons().AreMainUIElementsShown());
    SignInAnonymously();
    Step(2);
    EXPECT_TRUE(Buttons().AreMainUIElementsShown());
    Tap("CoinsButton");
    EXPECT_EQ(Logged("wrapper_coins_tapped").size(), 1u);
}

TEST_F(HubUiTest, TheSettingsRememberTheSwitchesAndTheNotificationsFlag) {
    ShowButtons();
    OpenSettings();
    EXPECT_THAT(Logged("settings_opened"), ElementsAre(LoggedEvent{15, {}}));
    PressSwitch("MusicSwitch", false);
    PressSwitch("SoundSwitch", false);
    // Pressing the end the switch is already at changes nothing, so just one change is logged
    // below.
    PressSwitch("SoundSwitch", false);
    EXPECT_FALSE(Audio().BackgroundMusicEnabled());
    EXPECT_FALSE(Audio().SoundEffectsEnabled());
    EXPECT_EQ(Logged("settings_sound_changed").size(), 1u);

    Tap("NotificationsCheckbox");
    // Unchecking the box does not write the record yet. The change is saved when the settings are
    // closed, as the check after the tap on the close button shows.
    EXPECT_TRUE(SavedPushFlag()) << "Kept in memory until the close";
    Tap("SettingsClose");
    EXPECT_FALSE(CanTap("SettingsClose")) << "One close is enough";
    EXPECT_FALSE(SavedPushFlag());
    Advance(0.6);
    EXPECT_EQ(PopupCount(), 0u);

    // A fresh start drops what was only held in memory, so the values below must come from what
    // was saved.
    StartApp();
    ShowButtons();
    OpenSettings();
    EXPECT_FALSE(Audio().BackgroundMusicEnabled());
    EXPECT_FALSE(Saved().Settings.IsPushNotificationsEnabled());
    PressSwitch("MusicSwitch", true);
    EXPECT_TRUE(Audio().BackgroundMusicEnabled());
}

/// The user's switches, whose every save fails.
class UnsavableSettings final : public ISettingsUserAppDataService {
public:
    explicit UnsavableSettings(ISettingsUserAppDataService& settings) : _settings(settings) {}

    bool Initialized() const override { return _settings.Initialized(); }
    // Every other call goes through to the real service, so the switches do change. Only the push
    // to the cloud fails, and it does so through its task.
    Task<> PushChanges() override { return FailedTask(std::runtime_error("offline")); }
    bool BackgroundMusicEnabled() const override { return _settings.BackgroundMusicEnabled(); }
    void SetBackgroundMusicEnabled(bool value) override { _settings.SetBackgroundMusicEnabled(value); }
    bool SoundEffectsEnabled() const override { return _settings.SoundEffectsEnabled(); }
    void SetSoundEffectsEnabled(bool value) override { _settings.SetSoundEffectsEnabled(value); }
    bool PushNotificationsEnabled() const override { return _settings.PushNotificationsEnabled(); }
    void SetPushNotificationsEnabled(bool value) override { _settings.SetPushNotificationsEnabled(value); }

private:
    ISettingsUserAppDataService& _settings;
};

TEST_F(HubUiTest, AFailedCloudSaveStillClosesTheSettingsAndKeepsTheFlag) {
    // Fetched before the hub is opened with the wrapper, so the wrapper gets the app's own service
    // behind it and not itself. It keeps just a reference, so that service has to outlive it.
    auto& settings = Get<ISettingsUserAppDataService>();
    LoadHub([&settings](Container& services) {
        services.BindShared<ISettingsUserAppDataService>(std::make_shared<UnsavableSettings>(settings));
    });
    ShowButtons();
    OpenSettings();
    Tap("NotificationsCheckbox");
    Tap("SettingsClose");
    Advance(1);
    EXPECT_EQ(PopupCount(), 0u);
    // The flag is kept on the device apart from the cloud, so the failed push must not lose it.
    EXPECT_FALSE(SavedPushFlag());
    EXPECT_TRUE(HasLogged("Saving the settings failed"));
}

TEST_F(HubUiTest, TwoOpeningsMakeTwoPopupsThatCloseApart) {
    ShowButtons();
    // Opened by call and not by tap, since the first popup may cover the button. The second call
    // must add another popup and not reuse the first.
    Buttons().ShowSettings();
    Buttons().ShowSettings();
    Advance(0.5);
    EXPECT_EQ(PopupCount(), 2u);
    Tap("SettingsClose");
    Advance(0.6);
    EXPECT_EQ(PopupCount(), 1u);
    // The back key has to close the one popup that is left, just as its own button closed the
    // other.
    PressKey(Key::Escape);
    Advance(0.6);
    EXPECT_EQ(PopupCount(), 0u);
}

TEST_F(HubUiTest, EarnedCoinsAreAddedSavedAndCounted) {
    ShowButtons();
    EventBus::Emit("coins_earned", 5);
    Step(3);
    // The coins add up across the two events, 5 + 7 = 12, both in the balance and in the total
    // ever earned.
    EventBus::Emit("coins_earned", 7);
    Step(3);
    auto& coins = Get<ISharedUserAppDataService>();
    EXPECT_EQ(coins.Coins(), 12);
    EXPECT_EQ(coins.TotalCoinsEarned(), 12);
    // Asks for the coin count to be put on screen, so the text "12" can be looked for.
    Global<HubEconomyEvents>().OnShowTotalCoins.Invoke();
    EXPECT_TRUE(IsShown("12"));
    StartApp();
    // The sign-in survives the restart, so loading the user is enough, and the 12 coins then come
    // from saved data.
    LoadUser();
    EXPECT_EQ(Get<ISharedUserAppDataService>().Coins(), 12);
}

TEST_F(HubUiTest, EarnedCoinsStopAtTheLargestCount) {
    ShowButtons();
    auto& coins = Get<ISharedUserAppDataService>();
    // Two below the largest int, so adding 5 would overflow. The balance has to stop at the
    // largest value instead of wrapping round to a negative one.
    coins.SetCoins(std::numeric_limits<int>::max() - 2);
    EventBus::Emit("coins_earned", 5);
    Step(3);
    EXPECT_EQ(coins.Coins(), std::numeric_limits<int>::max());
}

TEST_F(HubUiTest, CoinsEarnedBeforeAUserIsHeldGoToTheUserSetUpNext) {
    ASSERT_FALSE(Get<ISharedUserAppDataService>().Initialized());
    EventBus::Emit("coins_earned", 4);
    Step(3);
    SignInAnonymously();
    // The hub controller says so once the user is set up; a second word changes nothing.
    EventBus::Emit("user_creation_completed");
    EventBus::Emit("user_creation_completed");
    Step(3);
    EXPECT_EQ(Get<ISharedUserAppDataService>().Coins(), 4);
    EXPECT_EQ(Get<ISharedUserAppDataService>().TotalCoinsEarned(), 4);
}

TEST_F(HubUiTest, TheNextLocationIsLockedAndTheCoinDialogGoesBack) {
    ShowButtons();
    Tap("NextLocationButton");
    EXPECT_EQ(Logged("wrapper_next_location_tapped").size(), 1u);
    EXPECT_TRUE(HasLogged("Go to next location!"));
    Advance(0.5);
    ASSERT_TRUE(IsShown("Not yet!"));
    // A child who cannot read yet hears it.
    EXPECT_TRUE(Find("LockedLocationDialog")->GetComponent<AudioSource>()->IsPlaying());
    Tap("LockedOk");
    // Closing takes about a second: the dialog is still active after 0.9 seconds and must be gone
    // after 1.1.
    Advance(0.9);
    EXPECT_TRUE(Find("LockedLocationDialog")->IsActive());
    Advance(0.2);
    EXPECT_FALSE(Find("LockedLocationDialog")->IsActive());

    Global<HubEconomyEvents>().OnFailedToSpendCoins.Invoke(true);
    Advance(0.5);
    EXPECT_TRUE(IsShown("More coins, please!"));
    EXPECT_TRUE(Find("NotEnoughCoinsDialog")->GetComponent<AudioSource>()->IsPlaying());
    Tap("NotEnoughBack");
    // No time is advanced after the tap, so this dialog's text has to be gone within the steps of
    // the tap itself.
    EXPECT_FALSE(IsShown("More coins, please!"));
}

TEST_F(HubUiTest, ElevenQuickTapsOnTheHiddenAreaSwitchTheConsole) {
    auto& console = Get<DebugConsoleSettingsScript>();
    ASSERT_TRUE(console.IsDebugConsoleEnabled()) << "A new install has it";
    const auto tapTimes = [&](int count, double gap) {
        for (int tap = 0; tap < count; ++tap) {
            Tap("ConsoleTapArea");
            Advance(gap);
        }
    };
    // One tap short of the eleven that are needed. The wait that follows lets the window run out,
    // so these taps do not count towards the next series.
    tapTimes(10, 0.1);
    Advance(5);
    EXPECT_TRUE(console.IsDebugConsoleEnabled());
    // Twelve taps are enough in number but too slow. At 0.8 seconds apart, taps at 0, 0.8, 1.6,
    // 2.4, 3.2 and 4.0 seconds fall into one window, and the next one comes too late for it.
    tapTimes(12, 0.8);
    Advance(5);
    EXPECT_TRUE(console.IsDebugConsoleEnabled()) << "Only six taps fall into each window";
    tapTimes(11, 0.1);
    Advance(5);
    EXPECT_FALSE(console.IsDebugConsoleEnabled());

    StartApp();
    // The choice is saved on the device, so the console stays off after a new start.
    EXPECT_FALSE(Get<DebugConsoleSettingsScript>().IsDebugConsoleEnabled());
}

TEST_F(HubUiTest, TheDeviceIdIsMadeOnceAndKept) {
    const std::string id = Saved().CityWrapper.GetDeviceId();
    // The pattern is that of a random UUID, version 4: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    StartApp();
    EXPECT_EQ(Saved().CityWrapper.GetDeviceId(), id);
}

TEST_F(HubUiTest, TheDataDeletionRequestOpensTheSupportChatWithTheMessage) {
    ShowButtons();
    OpenSettings();
    Tap("RequestDataDeletion");
    EXPECT_EQ(Logged("settings_request_data_deletion_tapped").size(), 1u);
    EXPECT_FALSE(Get<SupportScreenScript>().IsClosed());
    Advance(0.5);
    EXPECT_TRUE(IsShown("Please delete my child's data."));
    // The back key closes the page in front first, then the settings under it.
    PressKey(Key::Escape);
    Advance(0.5);
    EXPECT_TRUE(Get<SupportScreenScript>().IsClosed());
    EXPECT_EQ(PopupCount(), 1u);
    PressKey(Key::Escape);
    Advance(1);
    EXPECT_EQ(PopupCount(), 0u);
}

TEST_F(HubUiTest, EnglishIsChosenAsTheLanguageAtStart) {
    EXPECT_EQ(Localization::CurrentLanguage(), LocalizationUtils::DefaultLanguage);
    // A refused language returns false and leaves the current one in place, so a caller may try a
    // language without checking first.
    EXPECT_FALSE(Localization::SetCurrentLanguage("French"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English") << "A language the texts lack is not taken";
}

TEST_F(HubUiTest, TheSupportChatButtonOnlySaysItWasPressed) {
    ShowButtons();
    Canvas& canvas = Ui::AddCanvas(Scenes().Active()->Root(), "ChatButtonCanvas", 100);
    Button& button = Ui::AddTextButton(canvas, "SupportChatButton", Place::Center({400, 160}), "Chat");
    button.Object().AddComponent<CrispChatButtonScript>(button);
    // Lets the sign-in and the buttons settle before the log and the bus are measured, so their
    // own lines do not count as the button's.
    Advance(3);
    const size_t lines = LogLines.size();
    const size_t busEvents = BusEvents.size();
    Tap("SupportChatButton");
    // Exactly one new line is expected. Stopping here on a mismatch keeps the checks below from
    // judging some other line.
    ASSERT_EQ(LogLines.size(), lines + 1);
    EXPECT_EQ(LogLines.back().Level, LogLevel::Info);
    EXPECT_TRUE(LogLines.back().Text.ends_with(": Open Crisp Chat")) << LogLines.back().Text;
    Advance(0.5);
    EXPECT_EQ(BusEvents.size(), busEvents);
    EXPECT_TRUE(Get<SupportScreenScript>().IsClosed());
}

class QaPanelTest : public HubUiTest {
protected:
    void OpenPanel() {
        // Control and Shift are held down while Q is pressed and released. They are let go
        // afterwards, since held keys would otherwise affect whatever the test presses next.
        Input::FeedKeyDown(Key::Control);
        Input::FeedKeyDown(Key::Shift);
        PressKey(Key::Q);
        Input::FeedKeyUp(Key::Shift);
        Input::FeedKeyUp(Key::Control);
        Step();
    }
};

TEST_F(QaPanelTest, AFailedDeletionKeepsEverythingOnTheDevice) {
    SignInAnonymously();
    OpenPanel();
    // Set after the sign-in, which has to succeed for there to be an account to delete.
    Get<BackendControls>()[BackendCall::Account].Outcome = CallOutcome::Fail;
    Tap("QaDeleteAndSignOut");
    Advance(1);
    EXPECT_TRUE(HasLogged("Deleting the account failed"));
    EXPECT_FALSE(Application::IsQuitRequested());
    // The account is removed before the device is wiped, so a failure at that first stage must
    // leave the sign-in, the saved data and the running app as they were.
    EXPECT_TRUE(Auth().CurrentUser());
    EXPECT_EQ(Saved().CityWrapper.Email(), "Anonymous");
    EXPECT_TRUE(Get<RecordStore>().Exists("city_wrapper_save_data"));
}

TEST_F(QaPanelTest, DeletionRemovesTheAccountThenWipesTheDeviceAndQuits) {
    SignInAnonymously();
    // The id is read now, because after the deletion no current user is left to ask.
    const std::string id = Auth().CurrentUser()->UserId;
    Advance(2);
    OpenPanel();
    Tap("QaDeleteAndSignOut");
    Advance(1);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(Auth().CurrentUser());
    // All three places have to be cleared: the sign-in, the records on the device and the user's
    // document in the cloud.
    EXPECT_TRUE(Get<RecordStore>().Identifiers().empty());
    EXPECT_TRUE(Get<DocumentTable>().Describe("Users/" + id).is_null());
}

TEST_F(HubUiTest, PrefstoreBooleansAreOneAndZeroAndMissingKeysTakeTheDefault) {
    auto& preferences = Get<Preferences>();
    EXPECT_FALSE(PrefstoreX::GetBool(preferences, "never_set"));
    EXPECT_TRUE(PrefstoreX::GetBool(preferences, "never_set", true));
    EXPECT_TRUE(PrefstoreX::SetBool(preferences, "flag", true));
    EXPECT_EQ(preferences.GetInt("flag"), 1);
    EXPECT_TRUE(PrefstoreX::GetBool(preferences, "flag", false));
    // Only a stored 1 reads as true. Other numbers, such as 2, count as false, unlike the usual
    // rule that anything but zero is true.
    preferences.SetInt("flag", 2);
    EXPECT_FALSE(PrefstoreX::GetBool(preferences, "flag"));
    EXPECT_TRUE(CompareValuesIgnoreCase::CompareValues("Maze", "mAZE"));
    EXPECT_FALSE(CompareValuesIgnoreCase::CompareValues("maze", "mazes"));
}

} // namespace
} // namespace Brindle::Hub

namespace Brindle::Hub {
namespace {

TEST_F(HubUiTest, TheButtonsShowWhenTheMapIsShownAgain) {
    // Replaces the fixture's scene with one that has the map as well, since the map's script
    // raises the event used below.
    LoadScene([](Scene& hub) {
        AddHubWorld(hub);
        AddHubUi(hub);
    });
    Step(2);
    SignInAnonymously();
    // Nothing has asked for the buttons yet, so being signed in is not enough. The map's event is
    // what makes them appear.
    EXPECT_FALSE(Buttons().AreMainUIElementsShown());
    GetInHub<LocationMapGeneratorScript>().OnLaterEntryShown.Invoke();
    Step(2);
    EXPECT_TRUE(Buttons().AreMainUIElementsShown());
}

} // namespace
} // namespace Brindle::Hub

namespace Brindle::Hub {
namespace {

TEST_F(HubTest, TheUploaderWritesEveryBuiltInLanguageNode) {
    auto& documents = Get<DocumentTable>();
    // The table already holds language nodes, so it is emptied first. Otherwise the count at the
    // end would be right even if nothing had been uploaded.
    for (const DocumentSnapshot& node : documents.GetAll("LanguageNodes")) {
        documents.Delete("LanguageNodes/" + node.Id);
    }
    ASSERT_TRUE(documents.GetAll("LanguageNodes").empty());
    LoadScene([](Scene& scene) { scene.CreateScript<LanguageNodeUploaderScript>("Uploader"); });
    ASSERT_TRUE(AdvanceUntil([] { return Scenes().Active()->Root().Find("Uploader") != nullptr; }));
    const auto& uploader = *Find("Uploader")->GetComponent<LanguageNodeUploaderScript>();
    // The script uploads on its own once it is in the scene, so the test only waits for its task
    // to be done.
    ASSERT_TRUE(AdvanceUntil([&] { return uploader.Upload().IsDone(); }));
    uploader.Upload().Result();
    // Equal counts also show that no two built-in nodes share a document, as one would then have
    // overwritten the other.
    EXPECT_EQ(Get<DocumentTable>().GetAll("LanguageNodes").size(),
              Get<LanguageNodesDatabaseScriptableObject>().LanguageNodes.size());
    EXPECT_TRUE(HasLogged("Synchronizing language nodes is done!"));
}

} // namespace
} // namespace Brindle::Hub
