/*
 * Drives the blender, the cutting board and the fruit shelves through their buttons and accept
 * methods, and checks the states, events and sounds that follow. The fixture puts them on one
 * canvas and gathers the blender's errors in Errors. The tests themselves carry fruit from one
 * station to another, which lets them bring a station into a given state directly. The shelves
 * take their baskets from a session's pool through SetData, so a test fills the pool first.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"
#include "MiniGames/Cooking/Stations/CuttingBoardScript.h"
#include "MiniGames/Cooking/Stations/IngredientInventoryScript.h"
#include "Support/EngineTest.h"

namespace Brindle::Cooking {
namespace {

/// The three stations on one canvas, driven by their buttons' clicks.
class CookingStationsTest : public EngineTest {
protected:
    CookingStationsTest() {
        LoadScene([this](Scene& scene) {
            auto& canvas = Ui::AddCanvas(scene.Root(), "Bar");
            UiRect& root = UiRect::Of(canvas.Object());
            Blender = &AddBlendingStation(root, Place::BottomRight({40, 30}, {820, 1000}), Content);
            Board = &AddCuttingBoard(root, Place::Bottom({0, 40}, {1000, 760}));
            Shelves = &AddIngredientInventory(root, Place::BottomLeft({40, 30}, {640, 830}));
            // Lies in the same place as the other shelves and differs only in asking for three
            // rows, where the first takes the default number.
            ThreeRowShelves = &AddIngredientInventory(root, Place::BottomLeft({40, 30}, {640, 830}), 3);
        });
        Blender->OnError.Add(this, [this](ErrorState error) { Errors.push_back(error); });
    }

    IngredientPtr Apple() const { return Content.FindIngredient("apple"); }
    IngredientPtr Melon() const { return Content.FindIngredient("melon"); }

    CookingContent Content = CookingContent::Load();
    BlendingStationScript* Blender = nullptr;
    CuttingBoardScript* Board = nullptr;
    IngredientInventoryScript* Shelves = nullptr;
    IngredientInventoryScript* ThreeRowShelves = nullptr;
    std::vector<ErrorState> Errors;
};

TEST_F(CookingStationsTest, TheBlenderRefusesWhatDoesNotFitAndASecondUncutPiece) {
    EXPECT_TRUE(Blender->AcceptOrderElement(Melon(), IngredientState::Prepared));
    EXPECT_TRUE(Blender->AcceptOrderElement(Melon(), IngredientState::Prepared));
    // Two melon pieces use up the whole blender, so the apple and the ice that follow are both
    // refused.
    EXPECT_EQ(Blender->AvailableSlots(), 0);
    EXPECT_FALSE(Blender->AcceptOrderElement(Apple(), IngredientState::Prepared));
    // A click returns nothing, so this refusal shows only in the unchanged number of elements and
    // in the second error.
    Blender->IceButton().Click();
    EXPECT_EQ(Blender->Elements().size(), 2);
    EXPECT_EQ(Errors, (std::vector{ErrorState::BlenderFull, ErrorState::BlenderFull}));

    Blender->Clear();
    // The blender's Clear does not touch the errors gathered by the fixture, so they are emptied
    // separately.
    Errors.clear();
    EXPECT_TRUE(Blender->AcceptOrderElement(Apple(), IngredientState::Unprepared));
    // One uncut apple goes into the emptied blender, but the second is turned away with the same
    // error as a piece that finds no room.
    EXPECT_FALSE(Blender->AcceptOrderElement(Apple(), IngredientState::Unprepared));
    EXPECT_EQ(Errors, std::vector{ErrorState::BlenderFull});
}

TEST_F(CookingStationsTest, BlendingExplodesOnUncutFruitAndIceAloneOnlyBuzzes) {
    Blender->IceButton().Click();
    Blender->BlendButton().Click();
    EXPECT_TRUE(Errors.empty()) << "ice alone is no explosion";
    // Without fruit the blender yields no result, so the level stays at 0, where two pieces of
    // apple reach 2 in the serving test.
    EXPECT_EQ(Blender->ResultLevel(), 0);

    Blender->Clear();
    Blender->AcceptOrderElement(Apple(), IngredientState::Prepared);
    Blender->AcceptOrderElement(Apple(), IngredientState::Unprepared);
    // The cut piece went in first and was Prepared; adding the uncut one of the same fruit turns
    // the state shown at the front into Mixed.
    EXPECT_EQ(Blender->Elements().front().State, IngredientState::Mixed) << "a cut and an uncut piece show as a mix";
    Blender->BlendButton().Click();
    EXPECT_EQ(Errors, std::vector{ErrorState::BlenderExplosion});
    int served = 0;
    // The blender has already exploded when the listener is added, so the counter tells only what
    // the serve button does in that condition.
    Blender->OnServe.Add(this, [&served](const std::vector<BlendableElement>&) { ++served; });
    Blender->ServeButton().Click();
    EXPECT_EQ(served, 0) << "a blender with a piece that is not cut does not serve";
}

TEST_F(CookingStationsTest, ServingHandsOverWhatWasBlendedAndEmptiesTheBlender) {
    std::vector<BlendableElement> served;
    // The elements are copied inside the handler, because the blender is emptied by serving and a
    // kept reference would no longer show the drink.
    Blender->OnServe.Add(this, [&served](const std::vector<BlendableElement>& elements) { served = elements; });
    Blender->AcceptOrderElement(Apple(), IngredientState::Prepared);
    // An overcut piece blends and is served like a properly cut one; only an uncut one makes the
    // blender explode. Whether the drink suits the order is not judged here.
    Blender->AcceptOrderElement(Apple(), IngredientState::Overprepared);
    Blender->BlendButton().Click();
    EXPECT_EQ(Blender->ResultLevel(), 2);
    Blender->ServeButton().Click();
    // Stops the test on a wrong size, since the next line reads both elements by index.
    ASSERT_EQ(served.size(), 2);
    EXPECT_TRUE(served[0].IsBlended && served[1].IsBlended);
    EXPECT_TRUE(Blender->IsEmpty());
}

TEST_F(CookingStationsTest, TheBoardCutsOnceThenOvercutsAndOffersPutBackOrCompost) {
    std::vector<bool> legitimacy;
    Board->OnPrepareTapped.Add(
        this, [&legitimacy](const IngredientPtr&, bool isLegitimate) { legitimacy.push_back(isLegitimate); });
    Board->AcceptIngredient(Apple());
    EXPECT_TRUE(Board->PutBackButton().Object().IsActive());
    EXPECT_FALSE(Board->CompostButton().Object().IsActive());
    for (int press = 0; press < 3; ++press) {
        Board->PrepareButton().Click();
    }
    // Only the first press is a proper cut. The second and third are still reported, but as not
    // legitimate, and leave the fruit overcut.
    EXPECT_EQ(legitimacy, (std::vector{true, false, false}));
    EXPECT_EQ(Board->CurrentState(), IngredientState::Overprepared);
    // The two buttons change places: an untouched fruit can go back to the shelf, while an overcut
    // one can only be composted.
    EXPECT_FALSE(Board->PutBackButton().Object().IsActive());
    EXPECT_TRUE(Board->CompostButton().Object().IsActive());

    Board->CompostButton().Click();
    EXPECT_FALSE(Board->IsFull());
    EXPECT_EQ(Board->CurrentState(), IngredientState::None);
}

TEST_F(CookingStationsTest, EverySoundIsOneOfItsTakesOnItsStationsOwnPlayer) {
    CookingGameSessionOrderIngredients pool;
    pool.AddDistinctIngredient(Apple());
    // The shelves need a basket for the apple before the put-back case below can return one to it.
    Shelves->SetData(pool, Content);
    // Pairs an action with the station whose audio player must sound. The cases are one sequence
    // on shared stations: the chop needs the apple placed before it, and serving needs the blend.
    // Serving empties the blender, so the two melon pieces after it fill it again and the next
    // apple makes it overflow.
    struct Case {
        const char* Sound;
        const Component* Station;
        std::function<void()> Act;
    };
    // One action each, in an order that a child could play.
    const std::vector<Case> cases{
        {"place", Board, [&] { Board->AcceptIngredient(Apple()); }},
        {"chop", Board, [&] { Board->PrepareButton().Click(); }},
        {"compost", Board, [&] { Board->CompostButton().Click(); }},
        {"put back", Shelves, [&] { Shelves->AcceptPutBack(Apple()); }},
        {"ice", Blender, [&] { Blender->IceButton().Click(); }},
        {"water", Blender, [&] { Blender->FaucetButton().Click(); }},
        {"plop", Blender, [&] { Blender->AcceptOrderElement(Apple(), IngredientState::Prepared); }},
        {"blend", Blender, [&] { Blender->BlendButton().Click(); }},
        {"serve", Blender, [&] { Blender->ServeButton().Click(); }},
        {"second plop", Blender, [&] { Blender->AcceptOrderElement(Melon(), IngredientState::Prepared); }},
        {"third plop", Blender, [&] { Blender->AcceptOrderElement(Melon(), IngredientState::Prepared); }},
        {"overflow", Blender, [&] { Blender->AcceptOrderElement(Apple(), IngredientState::Prepared); }},
        {"blender compost", Blender, [&] { Blender->CompostButton().Click(); }},
    };
    for (const Case& each : cases) {
        auto& player = *each.Station->Object().GetComponent<AudioSource>();
        // Stopped before the action, so that a sound still running from the case before cannot
        // pass for this one.
        player.Stop();
        each.Act();
        EXPECT_TRUE(player.IsPlaying()) << each.Sound;
    }
    EXPECT_FALSE(HasLogged(LogLevel::Error, "")) << "a take is missing";
}

TEST_F(CookingStationsTest, ShelvesPutLargeBasketsOnTopAndGiveFruitFromAnEmptyBasket) {
    CookingGameSessionOrderIngredients pool;
    for (const char* fruit : {"apple", "pear", "melon"}) {
        pool.AddDistinctIngredient(Content.FindIngredient(fruit));
    }
    ThreeRowShelves->SetData(pool, Content);
    const auto rows = ThreeRowShelves->Rows();
    ASSERT_EQ(rows.size(), 3);
    // The empty row goes first of all, above the large basket's row; both small baskets share the last row.
    EXPECT_EQ(rows[0]->Object().ChildCount(), 0);
    // Melon is the large fruit of the three and has a row to itself. Asserted, because the next
    // line takes the first child.
    ASSERT_EQ(rows[1]->Object().ChildCount(), 1);
    EXPECT_EQ(rows[1]->Object().Child(0).GetComponent<InventoryItemScript>()->IngredientData(),
              Content.FindIngredient("melon"));
    EXPECT_EQ(rows[2]->Object().ChildCount(), 2);

    InventoryItemScript& apple = *ThreeRowShelves->FindBasket(Apple());
    // Read before the first tap, as the starting point for the counts below.
    const int full = apple.VisibleImageCount();
    int taps = 0;
    ThreeRowShelves->OnIngredientTapped.Add(this, [&taps](const IngredientPtr&) { ++taps; });
    // Runs one time more than there are pieces: with 3 pieces the taps number 4, and the last one
    // falls on an empty basket.
    for (int tap = 0; tap <= full; ++tap) {
        apple.Clickable().Click();
        ThreeRowShelves->IngredientAccepted(Apple());
    }
    EXPECT_EQ(taps, full + 1);
    // The count may drop below zero, since full minus full + 1 is -1. A fruit put back first makes
    // up for the one taken from the empty basket, which is why it then stands at 0 and not at 1.
    EXPECT_EQ(apple.VisibleImageCount(), -1);
    ThreeRowShelves->AcceptPutBack(Apple());
    EXPECT_EQ(apple.VisibleImageCount(), 0);
}

TEST_F(CookingStationsTest, EachBasketIsLabelledWithItsFruitsWordBelowThePieces) {
    // An identifier of several words, as the content may give, is shown with blanks between them.
    auto passionFruit = std::make_shared<OrderIngredientDataScriptableObject>(*Apple());
    // Changes the copy only, so the content's apple keeps its own identifier while the new fruit
    // is otherwise like it, its size included.
    passionFruit->ContentIdentifier = "passion_fruit_juice";
    // The fruit joins the content as well as the pool, since SetData is given both.
    Content.Ingredients.push_back(passionFruit);
    CookingGameSessionOrderIngredients pool;
    for (const IngredientPtr& fruit : {IngredientPtr(passionFruit), Content.FindIngredient("pear"), Melon()}) {
        pool.AddDistinctIngredient(fruit);
    }
    Shelves->SetData(pool, Content);
    Step();

    // Returns the bounds by value, so they are those of the moment of the call.
    auto tagOf = [](const InventoryItemScript& basket) {
        return UiRect::Of(*basket.Object().Find("Tag")).ScreenBounds();
    };
    for (const auto& [fruit, word] :
         {std::pair{IngredientPtr(passionFruit), "passion fruit juice"}, std::pair{Melon(), "melon"}}) {
        InventoryItemScript& basket = *Shelves->FindBasket(fruit);
        SceneObject* label = basket.Object().Find("Label");
        // Stops the test when the label is missing, since the lines below go through the pointer.
        ASSERT_NE(label, nullptr) << word;
        EXPECT_EQ(label->GetComponent<Label>()->Text(), word);
        EXPECT_TRUE(label->IsActiveInHierarchy());
        const Rect piece = UiRect::Of(*basket.Object().Find("Piece0")).ScreenBounds();
        // A small overlap is allowed: for a piece 100 high, the tag may cover less than 25 of it.
        EXPECT_LT(tagOf(basket).Intersection(piece).Height(), piece.Height() / 4) << word << ": the tag hides no fruit";
    }
    // Passion fruit, as a copy of the apple, and pear are both small and so share a row, which
    // makes their tags the ones that could collide.
    const Rect left = tagOf(*Shelves->FindBasket(passionFruit));
    const Rect right = tagOf(*Shelves->FindBasket(Content.FindIngredient("pear")));
    EXPECT_TRUE(left.Intersection(right).IsEmpty()) << "neighbouring tags on one row stay apart";

    InventoryItemScript& melon = *Shelves->FindBasket(Melon());
    // A text set by hand replaces the word taken from the identifier.
    melon.SetText("big melon");
    EXPECT_EQ(melon.Object().Find("Label")->GetComponent<Label>()->Text(), "big melon");
}

TEST_F(CookingStationsTest, TheGamesShelvesHoldTheFullestSessionsThatSelectionAndAMenuPickCanGive) {
    // Four from the learning core, two of them may be large, and a picked fruit that may be large as well.
    const std::vector<std::vector<const char*>> sessions{
        {"watermelon", "apple", "pineapple", "pear", "melon"},
        {"apple", "watermelon", "pear", "pineapple", "kiwi"},
        {"apple", "pear", "kiwi", "mango", "lemon"},
    };
    for (const auto& fruits : sessions) {
        // The same shelves serve all sessions, so the baskets of the last one have to go before
        // GeneratedItems can match the new number of fruits.
        Shelves->ClearShelf();
        // A new pool for each session: the apple is in all of them, and one pool would refuse it
        // the second time with an error.
        CookingGameSessionOrderIngredients pool;
        for (const char* fruit : fruits) {
            pool.AddDistinctIngredient(Content.FindIngredient(fruit));
        }
        Shelves->SetData(pool, Content);
        ASSERT_EQ(Shelves->GeneratedItems().size(), fruits.size());
        for (const InventoryItemScript* basket : Shelves->GeneratedItems()) {
            // Having been generated is not enough: the basket must be active and must hang
            // directly under a row.
            EXPECT_TRUE(basket->Object().IsActive() &&
                        basket->Object().Parent()->GetComponent<IngredientsRowControllerScript>())
                << basket->IngredientData()->ContentIdentifier << " has no place among " << fruits.front() << "...";
        }
    }
}

} // namespace
} // namespace Brindle::Cooking
