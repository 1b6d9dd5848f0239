/*
 * Builds the launch scene in code and attaches a restart menu to the garden once that scene has
 * loaded. RegisterGardenDevelopmentScenes is the way in: it gives the loader a builder for the
 * launch scene and listens for loaded scenes. The builder binds the configuration and the word
 * list, then creates the script that receives AddWordRow as its row template. The restart menu
 * goes the other way round, since it needs the setup script found inside the loaded garden.
 */
#include "MiniGames/Garden/Development/GardenDevelopmentScenes.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Garden/Content/WordAssets.h"
#include "MiniGames/Garden/Development/GardenLaunchSceneScript.h"
#include "MiniGames/Garden/Development/LaunchWordItemScript.h"
#include "MiniGames/Garden/Scene/GardenScene.h"
#include "MiniGames/Garden/Scene/GardenSetupScript.h"

namespace Brindle::Garden {

namespace {

constexpr float RowHeight = 190;
// Upper end of both count sliders in a row: zero to five demonstrations and zero to five asks.
constexpr int MostPractices = 5;

Slider& AddCountSlider(UiRect& row, std::string name, float x) {
    Slider& slider = Ui::AddSlider(row, std::move(name), Place::Left({x, -30}, {500, 100}));
    // Whole steps matter because the row casts the slider value to int, which would cut 2.7 down
    // to 2. Zero is allowed, so a word can be demonstrated without being asked, or the reverse.
    slider.SetRange(0, MostPractices, SliderSteps::WholeNumbers);
    return slider;
}

LaunchWordItemScript& AddWordRow(SceneObject& parent) {
    // The columns are placed by hand inside the width of 2300: the last title starts at 1700 and
    // is 560 wide, so it ends at 2260. Widening one column means moving those to its right.
    UiRect& row = Ui::AddBox(parent, "WordItem", Place::Sized({2300, RowHeight}));
    Ui::AddPlate(row, "Plate", Place::Fill(), Palette::Paper, 30);
    Label& word = Ui::AddLabel(row, "Word", Place::Left({40, 0}, {300, 120}), {}, Ui::BodyText, Palette::Ink);
    word.Align(HorizontalAlignment::Left);
    Toggle& selected = Ui::AddToggle(row, "Selected", Place::Left({360, 0}, {300, 120}), "Play");
    Toggle& defaults = Ui::AddToggle(row, "Defaults", Place::Left({680, 0}, {340, 120}), "Defaults");
    Label& learningTitle =
        Ui::AddLabel(row, "LearningTitle", Place::Left({1080, 45}, {560, 70}), {}, Ui::SmallText, Palette::Ink);
    Slider& learning = AddCountSlider(row, "LearningPractices", 1080);
    Label& practicesTitle =
        Ui::AddLabel(row, "PracticesTitle", Place::Left({1700, 45}, {560, 70}), {}, Ui::SmallText, Palette::Ink);
    Slider& practices = AddCountSlider(row, "Practices", 1700);
    // The values fill Parts by position, with the defaults toggle ahead of the selected one
    // although the row shows them the other way round. Both are Toggle references, so swapping
    // them would still compile.
    return row.Object().AddComponent<LaunchWordItemScript>(
        LaunchWordItemScript::Parts{word, defaults, selected, learningTitle, learning, practicesTitle, practices});
}

void BuildGardenLaunchScene(Scene& scene) {
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "Launch");
    Ui::AddBackground(canvas, "ui/sky/starry");
    UiRect& area = Ui::AddSafeArea(canvas);
    Ui::AddTitle(area, "Title", Place::Top({0, 40}, {2000, 140}), "Garden: words and counts", Palette::Paper);
    ScrollView& list = Ui::AddScrollList(area, "Words", Place::Fill({200, 200, 200, 260}), Axis::Vertical, 24);
    Button& launch = Ui::AddTextButton(area, "Launch", Place::Bottom({0, 50}, Ui::WideButton), "Launch");
    // Both values are bound before the script is created, because its Construct takes them.
    scene.Services().BindValue(Assets::GetJson(GardenConfigurationFile).get<GameConfigurationScriptableObject>());
    scene.Services().BindValue(WordAssetsDatabaseScriptableObject::Load());
    scene.CreateScript<PickAnObjectGardenLaunchSceneScript>("LaunchScene", launch, list.Content().Object(), AddWordRow);
}

/// The QA menu joins the garden only where development tools are linked.
void AddQaCanvas(Scene& scene) {
    // A garden without the setup script gets no menu, since restart would have nothing to call.
    auto* setup = scene.Root().GetComponentInChildren<GardenPickAnObjectMiniGameSetupScript>();
    if (!setup) {
        return;
    }
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "QACanvas", 40);
    // The canvas stays inactive while it is built and is switched on after Construct, so the
    // restart button cannot be pressed before the setup is known.
    canvas.Object().SetActive(false);
    UiRect& area = Ui::AddSafeArea(canvas);
    Button& open =
        Ui::AddIconButton(area, "QAButton", Place::TopRight({40, 36}, Ui::SmallButton), "settings", Palette::Violet);
    // The panel takes the same corner as the open button, which is why one is hidden while the
    // other shows.
    Image& menu = Ui::AddPanel(area, "QAMenu", Place::TopRight({40, 36}, {600, 420}));
    Button& close =
        Ui::AddIconButton(menu, "QAClose", Place::TopRight({30, 30}, Ui::SmallButton), "close", Palette::Coral);
    Button& restart = Ui::AddTextButton(menu, "QARestart", Place::Bottom({0, 50}, {500, 150}), "Restart");
    auto& qa = canvas.Object().AddComponent<QACanvasScript>(open, close, restart, menu.Object());
    qa.Construct(*setup);
    canvas.Object().SetActive(true);
}

} // namespace

void RegisterGardenDevelopmentScenes(SceneLoader& scenes) {
    scenes.Register(GardenLaunchSceneName, BuildGardenLaunchScene);
    // The listener lives as long as the application and runs for other scenes too, hence the check
    // of the name.
    scenes.OnSceneLoaded.Add(AppLifetime(), [](Scene& scene) {
        if (scene.Name() == GardenGameSceneName) {
            AddQaCanvas(scene);
        }
    });
}

} // namespace Brindle::Garden
