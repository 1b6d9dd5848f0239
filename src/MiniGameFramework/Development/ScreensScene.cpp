/*
 * Sets up a scene for trying out the shared screens by hand. Sample services around one in-memory
 * user are bound first, then the overlays and game screens are installed, and then the menu,
 * characters and talk button are laid out. Each menu button opens its screen through a service
 * from the scene's container. Pressing the talk button starts a scripted turn that feeds made-up
 * sound to the speech input and then moves its playback position.
 */
#include "MiniGameFramework/Development/ScreensScene.h"

#include "Data/Users/UserAppDataServiceImpls.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IPauseComponent.h"
#include "Foundation/UI/NightSky.h"
#include "MiniGameFramework/Characters/CharacterFigure.h"
#include "MiniGameFramework/Characters/PipScript.h"
#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"
#include "MiniGameFramework/Overlays/IUniversalDialog.h"
#include "MiniGameFramework/Overlays/NoInternetViewScript.h"
#include "MiniGameFramework/ScreensInstaller.h"
#include "MiniGameFramework/Speech/SpeechRecognitionConfig.h"
#include "MiniGameFramework/Support/SupportScreenScript.h"
#include "MiniGameFramework/TalkButton/SpeechInputUIControllerScript.h"
#include "MiniGameFramework/Widgets/UIItem3dScript.h"

namespace Brindle {

namespace {

/// A user who lives in memory.
class SampleUser final : public IUserAppDataProvider, public ISharedDataService {
public:
    // These are the records behind the two app-data services bound below; the menu changes gender
    // and clothes through those services.
    SampleUser() {
        _user->Id = "sample-user";
        _user->UserAppData = {std::make_shared<SharedUserAppDataEntity>(),
                              std::make_shared<DressUpUserAppDataEntity>()};
    }

    const std::string& Email() const override { return _email; }
    UserPtr User() const override { return _user; }
    void SetUser(UserPtr user) override { _user = std::move(user); }
    void SetEmail(std::string email) override { _email = std::move(email); }

private:
    // Returns the same pointer as User(), so a user replaced through SetUser is seen through both
    // interfaces.
    UserPtr CurrentUser() const override { return _user; }
    Task<> Push(UserAppDataPtr) override { return {}; }

    UserPtr _user = std::make_shared<UserEntity>();
    std::string _email;
};

void InstallSampleServices(Container& services) {
    // One binding answers for both interfaces, so the screens share a single user.
    services.Bind<IUserAppDataProvider, SampleUser>().As<ISharedDataService>();
    services.Bind<ISharedUserAppDataService, SharedUserAppDataServiceImpl>();
    services.Bind<IDressUpUserAppDataService, DressUpUserAppDataServiceImpl>();
    services.BindValue(SpeechRecognitionConfigScriptableObject{0.5f, 16000, 3.5f});
}

// Each call adds a fresh row to the scene root, and the caller passes the row on to the end
// screen.
SceneObject& AddSampleBlock(Scene& scene) {
    StackLayout& row = Ui::AddRow(scene.Root(), "SampleBlock", Place::Fill());
    for (const char* picture : {"clothes/tshirt_red", "clothes/jeans_blue", "clothes/tshirt_green"}) {
        Image& card = Ui::AddCard(row, "Card", Place::Sized({280, 280}), Palette::White);
        AddItemSlot(card.Object(), "Item", Place::Fill(40)).InitItem(Assets::GetSprite(picture));
    }
    return row.Object();
}

void AddMenu(Scene& scene, Ui::ParentRef canvas) {
    Container& services = scene.Services();
    // Four columns fit the width: 4 cells of 500 and 3 gaps of 30 make 2090 of 2100. The eight
    // buttons thus take two rows, 2 x 170 + 20 = 360 of 380.
    GridLayout& grid = Ui::AddGrid(canvas, "Menu", Place::Top({0, 50}, {2100, 380}), {500, 170}, {30, 20});
    const auto add = [&](const char* name, std::function<void()> action) {
        Ui::AddTextButton(grid, name, {}, name, Palette::Violet).OnClick.Add(scene, std::move(action));
    };
    // There is no game to leave or restart here, so Exit and Retry both just hide the screen.
    auto& endGame = services.Resolve<IEndGameComponent>();
    endGame.OnExitButtonTapped.Add(scene, [&] { endGame.Hide(); });
    endGame.OnRetryButtonTapped.Add(scene, [&] { endGame.Hide(); });
    // Called before Show, so that whatever the end screen reads of the user is already up to date.
    const auto dress = [&services](CharacterTypes gender, std::vector<std::string> clothes) {
        services.Resolve<ISharedUserAppDataService>().SetGender(gender);
        services.Resolve<IDressUpUserAppDataService>().SetCurrentlyEquippedInventoryItemIDs(std::move(clothes));
    };
    // The helper dress is a local that ends with this function, while the handler lives on, so it
    // is captured by copy. The names captured by reference are themselves references to
    // longer-lived objects. The same goes for close in the dialog buttons.
    add("Win", [&, dress] {
        dress(CharacterTypes::Female, {"tshirt_red", "jeans_blue"});
        endGame.Show(&AddSampleBlock(scene), 3, 25);
    });
    // Passes null to try the end screen without a block, where Win supplies one.
    add("Finish", [&, dress] {
        dress(CharacterTypes::Male, {"tshirt_green"});
        endGame.Show(nullptr, 1, 4);
    });

    auto& dialog = services.Resolve<IUniversalDialog>();
    const auto close = [&dialog] { dialog.Close(); };
    // Uses localization keys for its texts and names a voice clip; the Prompt button passes plain
    // text instead.
    add("Alert", [&, close] {
        dialog.Show(scene, {.Title = "Localization/wrapper.oops-header-dialog.text",
                            .Text = "Localization/wrapper.bad-aspect-ratio.text",
                            .OnAccept = close,
                            .Voice = "screens/bad_aspect_ratio"});
    });
    // The values are positional, so they must follow the member order of the dialog's data. The
    // empty braces leave the sixth member empty so that close can also be given as the seventh.
    add("Prompt", [&, close] {
        dialog.Show(scene, {"A question",
                            "Shall we fly to the moon and back before tea time?",
                            UniversalDialogActionsTypes::Prompt,
                            true,
                            close,
                            {},
                            close});
    });
    // No callback is passed, so nothing in this handler closes the dialog again.
    add("Block",
        [&] { dialog.Show(scene, {"Wait", "Nothing to choose here.", UniversalDialogActionsTypes::Block, true}); });
    // A two-second delay plays the part of the operation that the loader waits for.
    add("Loader", [&] {
        services.Resolve<AsyncOperationViewControllerScript>().LockWith(
            Delay(2), AsyncOperationViewTransparencyState::SolidBackground, "Sample");
    });
    add("Offline", [&] { services.Resolve<NoInternetViewScript>().ShowPopup(); });
    add("Support", [&] { services.Resolve<SupportScreenScript>().Open("Please delete my child's data."); });
}

/// A made-up voice, and then its playback.
Task<> PlaySampleTurn(SpeechInputUIControllerScript& input) {
    // 40 chunks at 0.05 seconds make about two seconds of voice, and the playback loop takes as
    // long again.
    constexpr int Chunks = 40;
    // Input is switched off before the first wait, so it is already off while the turn plays.
    input.SetInputEnabled(false);
    input.ShowSpeechInputIndicator();
    for (int chunk = 0; chunk < Chunks; ++chunk) {
        const auto time = static_cast<float>(chunk);
        // Each chunk is 1400 equal samples. The slow sine gives two swells over the 40 chunks and
        // the fast one makes them flicker, between 0 and 0.95. Chunk 0 is silent; chunk 10 gives
        // about 1.0 x (0.7 + 0.25 x 0.42) = 0.80.
        input.OnRecord(std::vector(1400, std::abs(std::sin(time * 0.16f) * (0.7f + 0.25f * std::sin(time * 1.3f)))));
        co_await Delay(0.05);
    }
    // Counts from 1 so that the position runs from 0.025 to exactly 1. Without the cast, integer
    // division would give 0 until the last step.
    for (int chunk = 1; chunk <= Chunks; ++chunk) {
        input.SetPlaybackPosition(static_cast<float>(chunk) / Chunks);
        co_await Delay(0.05);
    }
    input.HideSpeechInputIndicator();
    input.Reset();
}

} // namespace

// The sample services go in before the installers, so that the screens can find them in the
// container.
void BuildScreensScene(Scene& scene) {
    InstallSampleServices(scene.Services());
    InstallOverlays(scene);
    InstallGameScreens(scene);
    // Has to follow the installers, since the sample services include no pause component.
    scene.Services().Resolve<IPauseComponent>().SetPauseButtonActive(true, PauseButtonPosition::Both);

    SceneObject& canvas = Ui::AddCanvas(scene.Root(), "Screens").Object();
    AddNightSky(canvas);
    AddMenu(scene, canvas);
    AddCharacterFigure(canvas, CharacterTypes::Female, Place::BottomLeft({40, 40}, {600, 1000}));
    AddCharacterFigure(canvas, CharacterTypes::Male, Place::BottomRight({40, 40}, {600, 1000}))
        .Face.SetCharacterSprite(CharacterEmotionState::Excited);
    AddPip(canvas, Place::Bottom({-480, 60}, {400, 400}), PipMood::Talking);

    using Input = SpeechInputUIControllerScript;
    Input& input =
        AddSpeechInput(canvas, Place::Bottom({0, 60}, Input::ButtonSize), Place::Bottom({0, 500}, Input::StripSize));
    input.Reset();
    // The input both owns the listener and is what the listener captures, so the reference does
    // not outlast its object.
    input.AfterWalkieTalkieButtonPointerDown.Add(input, [&input] { PlaySampleTurn(input); });
}

} // namespace Brindle
