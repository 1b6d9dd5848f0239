/*
 * Drives small mini-game scripts with simulated taps, bus events and direct calls, then checks
 * what they emit. Most tests build a scene through LoadScene, let the script under test react, and
 * read the outcome from what the fixture gathers, such as BusEvents and LogLines, or from a local
 * recorder. Where a test binds a service, it does so before loading the scene, so the service is
 * in place when the scripts are created.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Json.h"
#include "Engine/Input/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Navigation/IScenesNavigation.h"
#include "Foundation/UI/Menu/MiniGameMenuEvents.h"
#include "MiniGameFramework/Adaptivity/LearningData.h"
#include "MiniGameFramework/Scripts/MiniGameButtonScript.h"
#include "MiniGameFramework/Scripts/PlatformDependencyObjectsScript.h"
#include "MiniGameFramework/Scripts/TapScripts.h"
#include "MiniGameFramework/Scripts/VolumeControllerScript.h"
#include "MiniGameFramework/Session/MenuComponentAnalyticsScript.h"
#include "Services/Analytics/Analytics.h"
#include "Support/TouchTest.h"

namespace Brindle {
namespace {

using ::testing::ElementsAre;
using GameScriptsTest = TouchTest;

TEST_F(GameScriptsTest, ATapCountsOnlyWhenItEndsOnTheObjectThatItBeganOn) {
    // Set inside the scene builder and needed after it, since the touch points below are projected
    // from world positions through this camera.
    Camera* camera = nullptr;
    LoadScene([&](Scene& scene) {
        camera = &scene.CreateScript<Camera>("Camera");
        // With radius 1 the spheres cover x from -4 to -2 and from 2 to 4, which leaves a gap
        // around x = 0 where a touch hits neither.
        for (const auto& [name, x] : {std::pair{"left", -3.0f}, {"right", 3.0f}}) {
            scene.CreateScript<TapNotifierScript>(name, name)
                .Object()
                .SetPosition({x, 0, 0})
                .AddComponent<SphereCollider>(1.0f);
        }
        auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
        Ui::AddBox(canvas, "Tracker").Object().AddComponent<TapTrackerScript>(*camera);
        Ui::AddBox(canvas, "Corner", Place::TopLeft({}, {200, 200}))
            .Object()
            .AddComponent<TapNotifierUIScript>("corner");
    });
    const Vec2 left = camera->WorldToScreenPoint({-3, 0, 0});
    const Vec2 right = camera->WorldToScreenPoint({3, 0, 0});
    const Vec2 between = (left + right) / 2.0f;

    // None of the three drags may count: the first ends on another object, the second ends on
    // nothing, and the third begins on nothing. The two taps that follow begin and end in one
    // place, so they alone reach the bus, one through a collider and one through the canvas.
    Drag(left, right);
    Drag(left, between);
    Drag(between, left);
    Tap(right);
    Tap("Corner");
    EXPECT_THAT(BusEvents, ElementsAre("right", "corner"));
}

/// Records the scenes that are pushed.
struct PushedScenes final : IScenesNavigation {
    void LoadInitialScene(const std::string&) override {}
    void PutSceneToStack(const std::string&) override {}
    // Of the push methods this one alone records. A button that pushed its scene through another
    // overload would leave Pushed empty and fail the test.
    void PushSceneWithExtraBindings(const std::string& sceneName, Installer, LoadSceneMode) override {
        Pushed.push_back(sceneName);
    }
    SceneLoad PushSceneWithExtraBindingsAsync(const std::string&, Installer, LoadSceneMode) override { return {}; }
    Task<SceneLoad> PushSceneWithExtraBindingsPADAsync(std::string, std::string, Installer, SceneActivation,
                                                       LoadSceneMode) override {
        return TaskFromResult(SceneLoad());
    }
    bool HasSceneInStack(const std::string&) const override { return false; }
    void Pop() override {}
    Task<> PopAsync() override { return {}; }

    std::vector<std::string> Pushed;
};

TEST_F(GameScriptsTest, AGameButtonPushesItsSceneOnEachTap) {
    PushedScenes navigation;
    Services().BindInstance<IScenesNavigation>(navigation);
    LoadScene([&](Scene& scene) {
        auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
        // Created without a scene name, so the script falls back to its default, which the
        // expected list below spells out.
        Ui::AddBox(canvas, "Garden", Place::TopLeft({}, {200, 200})).Object().AddComponent<MiniGameButtonScript>();
        Ui::AddBox(canvas, "Maze", Place::TopLeft({300, 0}, {200, 200}))
            .Object()
            .AddComponent<MiniGameButtonScript>("maze_scene");
    });
    Tap("Maze");
    Tap("Garden");
    Tap("Maze");
    // The repeated maze entry matters: a second tap on the same button pushes the scene again
    // instead of being dropped as a duplicate.
    EXPECT_THAT(navigation.Pushed, ElementsAre("maze_scene", "garden_pick_an_object_mini_game_scene", "maze_scene"));
}

TEST_F(GameScriptsTest, OfTwoPlatformVariantsOnlyTheOneThisAppUsesShows) {
    SceneObject* android = nullptr;
    SceneObject* ios = nullptr;
    LoadScene([&](Scene& scene) {
        android = &scene.CreateObject("Android");
        ios = &scene.CreateObject("IOS");
        // Switched off beforehand so that the script has to turn the right variant on, and not
        // merely hide the wrong one.
        android->SetActive(false);
        scene.CreateScript<PlatformDependencyObjectsScript>("Variants", *android, *ios);
    });
    EXPECT_TRUE(android->IsActive());
    EXPECT_FALSE(ios->IsActive());
}

TEST_F(GameScriptsTest, TheGamesLearningDataIsItsConfigurationsFirstListAndItsProvisionIsLogged) {
    GameConfigurationScriptableObject configuration;
    // Two lists, so that taking the wrong one or merging them would show. The first gives one word
    // and a practice total of 2; a merged result would hold two words.
    configuration.DefaultLearningDatas = {LearningData{{{.Word = "apple", .PracticesAmount = 2}}},
                                          LearningData{{{.Word = "pear"}}}};
    GameLearningDataProvider provider(configuration);
    const LearningData provided = provider.Provide();
    ASSERT_EQ(provided.GetVocabularyItems().size(), 1);
    EXPECT_EQ(provided.GetVocabularyItems()[0].Word, "apple");
    EXPECT_EQ(provided.GetTotalPractices(), 2);
    EXPECT_TRUE(HasLogged(LogLevel::Info, "[GameLearningDataProvider] (GAME) Provide: Providing data from the GAME"));

    // Without a list there is no first one to hand out, and the call ends in an exception instead
    // of empty learning data.
    EXPECT_THROW(GameLearningDataProvider(GameConfigurationScriptableObject{}).Provide(), std::out_of_range);
}

TEST_F(GameScriptsTest, VolumesBecomeDecibelsWithinTheMixersRange) {
    // Set before the script exists, to show that it takes its starting volumes from the mixer:
    // 10^(-20 / 20) = 0.1.
    SetGroupDecibels(AudioGroup::Voice, -20);
    auto& volumes = LoadScene().CreateScript<VolumeControllerScript>("Volumes");
    EXPECT_FLOAT_EQ(volumes.VoiceOversVolume.Value(), 0.1f);

    struct Case {
        float Volume;
        float Decibels;
        const char* Warning;
    };
    // The conversion is 20 * log10(volume), so 0.1 gives -20. Silence would give minus infinity
    // and is held at -80. Volumes outside 0 to 1 are pulled to the nearer end, so 1.5 ends at 0 dB
    // and -1 at -80, and these two also log a warning. Plain 0 is a valid volume and logs nothing.
    for (const Case& each :
         {Case{0, -80, nullptr}, {1.5f, 0, "larger than max value"}, {0.1f, -20, nullptr}, {-1, -80, "is negative"}}) {
        // Without this, the warning of an earlier case would break the check for silence in a
        // later one.
        LogLines.clear();
        volumes.MusicVolume.SetValue(each.Volume);
        EXPECT_NEAR(GroupDecibels(AudioGroup::Music), each.Decibels, 0.001);
        EXPECT_TRUE(each.Warning ? HasLogged(each.Warning) : LogLines.empty()) << each.Volume;
    }
}

TEST_F(GameScriptsTest, TheLevelMenusUseIsReportedByTheStateOfItsItems) {
    Services().Bind<Analytics>();
    LoadScene([](Scene& scene) { scene.CreateScript<MenuComponentAnalyticsScript>("Analytics"); });
    std::vector<std::string> events;
    Analytics::OnAnyEvent().Add(this, [&](const std::string& name, AnalyticsType, const EventParameters& parameters) {
        events.push_back(name + DumpJson(ParametersAsJson(parameters)));
    });
    MiniGameMenuComponentEventArgs menu{.CurrentHost = "maze", .LayoutType = "grid"};
    // Recommended and Started both count as active, hence two active items beside one locked and
    // one placeholder in the first expected event.
    for (const ItemState state :
         {ItemState::Recommended, ItemState::Locked, ItemState::Placeholder, ItemState::Started}) {
        menu.ItemData.push_back(std::make_shared<MenuItemData>(state, Sprite(), "one", Sprite(), 1, 0));
    }

    // Hidden comes first and must add nothing: the expected list starts with the single event for
    // the menu being shown.
    for (const bool isShown : {false, true}) {
        menu.IsShown = isShown;
        EventBus::Emit("menu_visibility_changed", menu);
    }
    // The event's own field serves as the loop counter and is the index of the tapped item: 0 is
    // recommended and reported as active, 1 is locked, 2 is a placeholder, whose report carries no
    // item name.
    for (menu.ClickedOn = 0; menu.ClickedOn < 3; ++menu.ClickedOn) {
        EventBus::Emit("menu_on_item_tapped", menu);
    }
    EventBus::Emit("menu_exited", menu);
    EXPECT_THAT(
        events,
        ElementsAre(
            R"(menu_shown{"host":"maze","active_items_num":2,"locked_items_num":1,"placeholder_items_num":1,"layout_type":"grid"})",
            R"(menu_active_item_tapped{"host":"maze","host, item_name":"one"})",
            R"(menu_locked_item_tapped{"host":"maze","host, item_name":"one"})",
            R"(menu_placeholder_item_tapped{"host":"maze"})", R"(menu_exited{"host":"maze"})"));
}

} // namespace
} // namespace Brindle
