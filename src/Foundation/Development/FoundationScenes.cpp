/*
 * Builds development scenes that show parts of the foundation's UI with sample data, and registers
 * them by name. A builder receives a scene and fills it, in general on top of the canvas that
 * AddStage returns. SampleItems supplies the entries for the menus and the tile, and SamplePicture
 * the pictures for these and for the dialog and screenshot scenes. State that has to outlast a
 * builder lives in shared pointers, held by event handlers or by the scene's services.
 */
#include "Foundation/Development/FoundationScenes.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneLoader.h"
#include "Foundation/Development/MenuDemos.h"
#include "Foundation/Development/Sandbox/SandboxScene.h"
#include "Foundation/Development/ScreenshotMakerScript.h"
#include "Foundation/Development/SessionStandIns.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Missions/DialogSteps.h"
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Foundation/UI/NightSky.h"
#include "Foundation/UI/Pages/ConfigurableGroupDisplayerScript.h"

namespace Brindle {

namespace {

/// One for each item of the sample menu that has a picture, so that no two items share a label.
constexpr std::array SampleWords{"apple",    "banana", "ice_cream",  "carrot",    "grapes", "strawberry", "pear",
                                 "cherries", "lemon",  "watermelon", "pineapple", "peach",  "tomato",     "broccoli"};

Sprite SamplePicture(size_t index) {
    // The remainder keeps the index within the 14 words: 13 gives "broccoli", and 14 starts again
    // at "apple".
    return Assets::GetSprite(fmt::format("foundation/samples/{}", SampleWords[index % SampleWords.size()]));
}

/// Every state, and every other picture as a preview object.
MenuItems SampleItems(int bonusStars = 0) {
    using enum ItemState;
    // The order matters. The Started states come first because their stars are 3 minus the index,
    // which would turn negative from index 4 on. The two placeholders come last, at 14 and 15, so
    // the 14 items before them match SampleWords one to one.
    constexpr std::array States{Started,    Started,    Started,     Recommended, NotStarted, NotStarted,
                                NotStarted, NotStarted, NotStarted,  NotStarted,  Locked,     Locked,
                                Locked,     Locked,     Placeholder, Placeholder};
    MenuItems items;
    for (size_t index = 0; index < States.size(); ++index) {
        const bool isEmpty = States[index] == Placeholder;
        const Sprite picture = isEmpty ? Sprite() : SamplePicture(index);
        // Captures the picture by value, because the template is called after this pass of the
        // loop has ended.
        const ObjectTemplate preview = [picture](SceneObject& parent) -> SceneObject& {
            return parent.CreateChild("Model").AddComponent<SpriteRenderer>(picture).Object();
        };
        // Without a bonus, the Started items get 3, 2 and 1 stars and the others none. The
        // comparison with Locked relies on the order in which ItemState declares its values: a
        // bonus of 2 adds 2 stars to the states declared before Locked and leaves the rest as they
        // are.
        const int stars =
            (States[index] == Started ? 3 - static_cast<int>(index) : 0) + (States[index] < Locked ? bonusStars : 0);
        items.push_back(std::make_shared<MenuItemData>(
            States[index], Sprite(), isEmpty ? "" : SampleWords[index % SampleWords.size()],
            index % 2 == 0 ? picture : Sprite(), -1, stars, index % 2 == 0 ? ObjectTemplate() : preview));
    }
    return items;
}

Canvas& AddStage(Scene& scene) {
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "Stage");
    AddNightSky(canvas);
    return canvas;
}

void BuildMenuScene(Scene& scene) {
    auto& menu = AddGenericMenu(Ui::AddCanvas(scene.Root(), "Stage").Object());
    menu.OnItemClicked.Add(menu, [](int index) { CDebug::Log("Tapped item {}", index); });
    scene.CreateScript<GenericScrollTest>("Redrawing", menu, SampleItems(), 4);
}

void BuildMenuTileScene(Scene& scene) {
    auto& cell = Ui::AddBox(AddStage(scene), "Cell", Place::Center({420, 420}))
                     .Object()
                     .AddComponent<GenericMenuItemStateScript>();
    using Config = GenericItemsConfigScriptableObject;
    // Begins with sample item 0, which is Started, has three stars and shows a picture rather than
    // a preview.
    cell.SetData(SampleItems().front(), nullptr, std::make_shared<Config>(Config::Standard()));
    scene.CreateScript<GenericMenuItemTest>("Changing", cell);
}

/// Stands in for a game: a run that is won at a tap, and earns every item a star.
void BuildMiniGameMenuScene(Scene& scene) {
    const auto session = std::make_shared<SessionStandIns>();
    // Shared by the item source and the button's handler, which both run after this function has
    // returned.
    const auto wins = std::make_shared<int>();
    // Makes the items anew at each call, so a menu that asks again after a win gets the higher
    // star count. The callback captures the counter and not the session, which would otherwise
    // hold itself alive.
    session->Menu.Items = [wins] { return TaskFromResult(SampleItems(*wins)); };
    session->BindTo(scene.Services());
    scene.Services().BindShared(session);
    scene.Services().BindValue(MiniGameIdSO{"sample", GameType::Mini}, MiniGameIdSO::BindingId);

    Ui::AddTextButton(AddStage(scene), "Win", Place::Center(Ui::WideButton), "Win the run").OnClick.Add(scene, [=] {
        // Counted before the event is raised, so that a listener which reloads the items at once
        // already finds the new star.
        ++*wins;
        session->EndGame.OnExitButtonTapped.Invoke();
    });
    AddMiniGameMenu(scene.Root());
    Ui::AddIconButton(Ui::AddCanvas(scene.Root(), "Top", 100), "Pause", Place::TopLeft({50, 50}, Ui::RoundButton),
                      "back")
        .OnClick.Add(scene, [session] { session->Pause.OnPause.Invoke(); });
}

void BuildPagesScene(Scene& scene) {
    auto& pages = Ui::AddBox(AddStage(scene), "Pages").Object().AddComponent<ConfigurableGroupDisplayerScript>();
    // The pages are described by this text asset, so their content is changed there and not in
    // code.
    pages.Setup(Assets::GetText("foundation/samples/pages.json"));
}

void BuildDialogScene(Scene& scene) {
    auto& dialog = AddDialogCanvas(scene.Root());
    StackLayout& row = Ui::AddRow(AddStage(scene), "Corners", Place::TopBand(300));
    // The two buttons differ in their name and in the member function that picks the bubble's
    // corner; the steps that follow are the same.
    const auto addButton = [&](const char* name, void (DialogCanvasScript::*chooseCorner)()) {
        // The member pointer is copied, since the helper's parameters are gone by the time of a
        // tap. The dialog is held by reference, so it is also given as the owner of the handler.
        Ui::AddTextButton(row, name, Place::Sized(Ui::WideButton), name).OnClick.Add(dialog, [&dialog, chooseCorner] {
            (dialog.*chooseCorner)();
            // Every tap makes a new mission. It first hides the image, because the sequence ends
            // by hiding the speech alone and so leaves the picture of an earlier tap in place. The
            // two delays give the speech 1.5 s before the picture appears and another 1.5 s beside
            // it.
            std::make_shared<Mission>()
                ->Add<HideDialogBubbleImageStep>(dialog)
                .Add<ShowDialogBubbleStep>(dialog)
                .Add<ShowDialogBubbleSpeechStep>(dialog)
                .Add<DelayStep>(1.5f)
                .Add<SetDialogBubbleSpriteStep>(dialog, SamplePicture(0))
                .Add<ShowDialogBubbleImageStep>(dialog)
                .Add<DelayStep>(1.5f)
                .Add<HideDialogBubbleSpeechStep>(dialog)
                .StartMission();
        });
    };
    addButton("Left", &DialogCanvasScript::SetBubbleBottomLeftContent);
    addButton("Right", &DialogCanvasScript::SetBubbleBottomRightContent);
}

void BuildScreenshotsScene(Scene& scene) {
    std::vector<ObjectTemplate> subjects;
    for (size_t index = 0; index < SampleWords.size(); ++index) {
        // The index is captured by value, so each template keeps its own word and picture after
        // the loop has moved on.
        subjects.emplace_back([index](SceneObject& parent) -> SceneObject& {
            return Ui::AddImage(parent, SampleWords[index], Place::Center({600, 600}), SamplePicture(index)).Object();
        });
    }
    AddStage(scene).Object().AddComponent<ScreenshotMakerScript>(std::move(subjects));
}

} // namespace

// The builders are handed over as functions and not called here, so registering creates no objects
// in a scene. A new builder stays out of reach by name until it gets its own line here.
void RegisterFoundationScenes(SceneLoader& scenes) {
    scenes.Register("menu", BuildMenuScene);
    scenes.Register("menu_tile", BuildMenuTileScene);
    scenes.Register("mini_game_menu", BuildMiniGameMenuScene);
    scenes.Register("pages", BuildPagesScene);
    scenes.Register("dialog", BuildDialogScene);
    scenes.Register("screenshots", BuildScreenshotsScene);
    scenes.Register("sandbox", BuildSandboxScene);
}

} // namespace Brindle
