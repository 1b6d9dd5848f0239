#include "Engine/Ui/UiInspection.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Development/SessionStandIns.h"
#include "Foundation/UI/Menu/GenericMenuComponentScript.h"
#include "Foundation/UI/Menu/GenericMenuItemScript.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Foundation/UI/Menu/ScrollingGrid.h"
#include "TraceTest.h"

namespace Brindle {
namespace {

using testing::ElementsAre;

MenuItems MakeItems(int count, int rating = 0, ItemState state = ItemState::NotStarted) {
    MenuItems items;
    for (int index = 0; index < count; ++index) {
        items.push_back(
            std::make_shared<MenuItemData>(state, Sprite(), fmt::format("word_{}", index), Sprite(), -1, rating));
    }
    return items;
}

/// The filled stars that show on each tile.
std::vector<int> ShownStars(const SceneObject& menu) {
    std::vector<int> counts;
    for (const auto* tile : menu.GetComponentsInChildren<GenericMenuItemScript>()) {
        // Tiles left over from a longer list stay in the hierarchy but inactive, so they must be
        // passed over here.
        if (tile->Object().IsActiveInHierarchy()) {
            counts.push_back(static_cast<int>(std::ranges::count_if(tile->ItemRating->Stars, [](const auto* star) {
                return star->Object().Find("Filled")->IsActiveInHierarchy();
            })));
        }
    }
    return counts;
}

class GenericMenuTest : public TraceTest {
public:
    Scene& Stage = LoadScene();
    // Uses `Stage`, so it has to be declared after it: members are initialised in the order of
    // declaration.
    GenericMenuComponentScript& Menu = AddGenericMenu(Ui::AddCanvas(Stage.Root(), "Canvas").Object());
};

TEST_F(GenericMenuTest, ATapNamesItsItemButADragOnlyScrolls) {
    // `Note` only returns a callback, and the extra pair of brackets runs it at once.
    Menu.OnItemClicked.Add(this, [this](int index) { Note(std::to_string(index))(); });
    Menu.SetData(MakeItems(24), 4);
    Step();
    Tap("word 2");
    // 24 items in 4 columns make 6 rows, too many to show together, so the last tile must be
    // scrolled to.
    EXPECT_FALSE(IsShown("word 23"));
    // The drag begins on a tile. Had it counted as a tap, a 9 would stand between the two words of
    // the trace.
    Drag(FindTappable("word 9")->Point, {560, 715});
    Advance(3);
    Tap("word 23");
    EXPECT_EQ(Trace, "2 23");
}

TEST_F(GenericMenuTest, AnArrowShowsThatMoreLiesBelowAndGoesAtTheEnd) {
    const auto cueIsReachable = [] {
        const auto cue = FindTappable("ScrollDown");
        return cue && cue->State == TapState::Reachable;
    };
    Menu.SetData(MakeItems(4), 4);
    Step(2);
    EXPECT_FALSE(cueIsReachable()) << "one row fits";

    Menu.SetData(MakeItems(24), 4);
    Step(2);
    ASSERT_TRUE(cueIsReachable());
    // The bound of ten makes a cue that never goes away fail the checks below instead of looping
    // for ever.
    for (int tap = 0; tap < 10 && cueIsReachable(); ++tap) {
        Tap("ScrollDown");
        Step();
    }
    EXPECT_TRUE(IsShown("word 23"));
    EXPECT_FALSE(cueIsReachable()) << "nothing more lies below";
}

TEST_F(GenericMenuTest, TilesAreReusedAndFollowOnlyTheirPresentItem) {
    const MenuItems earlier = MakeItems(3);
    const MenuItems locked = MakeItems(2, 0, ItemState::Locked);
    const MenuItems present = MakeItems(3);
    for (const MenuItems& items : {earlier, locked, present}) {
        Menu.SetData(items, 4);
    }
    // Eight items were shown in all. Five tiles fit three that serve both unlocked lists plus two
    // for the locked one.
    EXPECT_EQ(Stage.Root().GetComponentsInChildren<GenericMenuItemScript>().size(), 5u);
    present[1]->SetRating(2);
    // This item has left the menu and its old tile now stands for `present[2]`, so the last count
    // must stay 0 and not become 3.
    earlier[2]->SetRating(3);
    EXPECT_THAT(ShownStars(Menu.Object()), ElementsAre(0, 2, 0));

    Menu.SetData(locked, 4);
    locked[0]->SetRating(1);
    EXPECT_THAT(ShownStars(Menu.Object()), ElementsAre(1, 0));
}

TEST_F(GenericMenuTest, EachModeFillsTheWidthInItsOwnWay) {
    // Each call builds a grid of its own, so no mode sees what another one left in the layout. The
    // default cell is 300 by 150, with a padding and gaps of 10.
    const auto layOut = [this](HorizontalMode mode, int columns, float width) -> const GridLayout& {
        auto& layout = Ui::AddGrid(Menu, "Grid", Place::Center({width, 500}), {}, {10, 10});
        layout.Padding = 10;
        auto& grid = layout.Object().AddComponent<ParvelGenericScrollingGridScript>();
        grid.Mode = mode;
        grid.ColumnCount = columns;
        grid.Config = std::make_shared<GenericItemsConfigScriptableObject>(
            GenericItemsConfigScriptableObject{.DefaultSize = {300, 150}});
        grid.Redraw({});
        return layout;
    };
    // Stretch: 1000 less 20 of padding and 20 of gaps leaves 960, or 320 for each of three cells.
    // The height follows the 300:150 shape, giving 160.
    EXPECT_EQ(layOut(HorizontalMode::Stretch, 3, 1000).CellSize, Vec2(320, 160));
    // Flexible padding: three cells and two gaps take 920 of 1001, and half of the remaining 81 is
    // cut to the whole number 40.
    EXPECT_EQ(layOut(HorizontalMode::FlexiblePadding, 3, 1001).Padding.Left, 40);
    // Flexible gaps: 1000 less 20 of padding and 900 of cells leaves 80 for two gaps. The vertical
    // gap keeps its 10.
    EXPECT_EQ(layOut(HorizontalMode::FlexibleGaps, 3, 1000).Spacing, Vec2(40, 10));
    // One column has no gap to share the rest among, so the spacing stays as it was.
    EXPECT_EQ(layOut(HorizontalMode::FlexibleGaps, 1, 1000).Spacing, Vec2(10, 10));
}

class MiniGameMenuTest : public TraceTest {
public:
    MiniGameMenuTest() {
        EventBus::OnAnyEmit().Add(this, [this](const BusMessage& message) {
            const auto* event = message.Get<MiniGameMenuComponentEventArgs>();
            Note(fmt::format("{}({},{})", message.Name, event->IsShown, event->ClickedOn))();
        });
        // Records whether gameplay was running at the moment of the exit, so leaving while it is
        // still suspended does not count.
        Session.Pause.OnExit.Add(this, [this] { HasLeft = !Session.Gameplay.IsSuspended; });
        Session.Menu.Items = [this] { return Items.GetTask(); };
        LoadScene([this](Scene& scene) {
            // The session and the game's id are bound before the menu is added, so that they are
            // there when it looks for them.
            Session.BindTo(scene.Services());
            scene.Services().BindValue(MiniGameIdSO{"toy"}, MiniGameIdSO::BindingId);
            Menu = &AddMiniGameMenu(scene.Root());
        });
    }
    // The engine stops while `Session` and `Items` still exist. The callbacks above refer to them,
    // and members are destroyed only after this body.
    ~MiniGameMenuTest() override { StopEngine(); }

    SessionStandIns Session;
    TaskSource<MenuItems> Items;
    MiniGameMenuComponentScript* Menu = nullptr;
    bool HasLeft = false;
};

TEST_F(MiniGameMenuTest, TheMenuReturnsAfterARunWithFreshStarsAndIsLeftByThePauseButton) {
    Menu->SetIsShown(true);
    Items.SetResult(MakeItems(3, 1));
    Step();
    EXPECT_TRUE(Session.Pause.StraightExit());
    Tap("word 2");
    // A pause during the run adds no word to the trace, since the menu is hidden then.
    Session.Pause.OnPause.Invoke();
    EXPECT_EQ(TakeTrace(),
              "menu_visibility_changed(true,-1) menu_visibility_changed(false,-1) menu_on_item_tapped(false,2)");

    // The fresh list is one item shorter than the menu. The first two tiles take its 3 stars and
    // the third keeps its 1.
    Session.Menu.Items = [] { return TaskFromResult(MakeItems(2, 3)); };
    Session.EndGame.OnExitButtonTapped.Invoke();
    EXPECT_THAT(ShownStars(Menu->Object()), ElementsAre(3, 3, 1));
    EXPECT_FALSE(HasLeft);
    // The same signal as during the run, but the menu is showing again, so this time it leaves the
    // game.
    Session.Pause.OnPause.Invoke();
    EXPECT_EQ(Trace, "menu_visibility_changed(true,-1) menu_exited(true,-1)");
    EXPECT_TRUE(HasLeft);
}

TEST_F(MiniGameMenuTest, WithoutItemsTheGameIsLeft) {
    // The menu was never shown, hence the `false` in its exit message.
    Items.SetError(std::runtime_error("offline"));
    EXPECT_TRUE(HasLeft);
    EXPECT_EQ(Trace, "menu_exited(false,-1)");
    EXPECT_TRUE(HasLogged(LogLevel::Error, "offline"));
}

} // namespace
} // namespace Brindle
