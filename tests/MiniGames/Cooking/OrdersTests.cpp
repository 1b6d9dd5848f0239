/*
 * Checks how orders are put together and judged: which fruit the pool hands out next, when the
 * generator leaves options out, which drink counts as right, and how many stars a number of drinks
 * earns. The pool tests build bare fruits of their own, while the generator and drink tests use
 * the loaded content. The generator draws its fruit from the pool and reads the count of
 * successful orders from the saved data, so the tests set up both before asking for orders.
 * Judging a drink and counting stars are static functions, fed here with tables of cases.
 */
#include "Data/Local/UserData.h"
#include "Engine/Core/Random.h"
#include "MiniGames/Cooking/Orders/OrderGenerator.h"
#include "MiniGames/Cooking/Orders/SessionOrderIngredients.h"
#include "MiniGames/Cooking/Scene/CookingGameSetupSceneScript.h"
#include "MiniGames/Cooking/Stations/BlendingStationScript.h"
#include "Platform/Storage/RecordStore.h"
#include "Support/PlatformTest.h"

#include <algorithm>
#include <map>

namespace Brindle::Cooking {
namespace {

// Makes a fruit that does not come from the loaded content. The selection priority sits on the
// fruit's language node, not on the fruit, so a node is needed even where a test uses the default
// priority.
IngredientPtr Fruit(std::string identifier, int selectionPriority = 0) {
    auto fruit = std::make_shared<OrderIngredientDataScriptableObject>();
    fruit->ContentIdentifier = std::move(identifier);
    auto node = std::make_shared<LanguageNodeEntity>();
    // Copied from the fruit, because the parameter was moved from two lines earlier.
    node->ContentIdentifier = fruit->ContentIdentifier;
    node->SelectionPriority = selectionPriority;
    fruit->LanguageNode.Source = node;
    return fruit;
}

class CookingOrdersTest : public PlatformTest {
protected:
    // Loaded anew for each test, since the test framework builds a fresh fixture every time; a
    // test may therefore reorder the options or clear a node without disturbing another.
    CookingContent Content = CookingContent::Load();
};

TEST_F(CookingOrdersTest, EveryFruitComesOnceBeforeAnyComesTwiceAndThenTheyTakeTurns) {
    CookingGameSessionOrderIngredients pool;
    const IngredientPtr apple = Fruit("apple", 1);
    const IngredientPtr pear = Fruit("pear", 5);
    const IngredientPtr kiwi = Fruit("kiwi", 1);
    for (const IngredientPtr& fruit : {apple, pear, kiwi}) {
        pool.AddDistinctIngredient(fruit);
    }
    std::vector<IngredientPtr> first;
    for (int order = 0; order < 3; ++order) {
        first.push_back(pool.ProvideIngredient());
    }
    // The first round may come in any order, so only its members are compared. A fruit handed out
    // leaves the distinct ones, which is why none remain afterwards.
    EXPECT_THAT(first, ::testing::UnorderedElementsAre(apple, pear, kiwi));
    EXPECT_TRUE(pool.DistinctIngredients().empty());

    // The highest selection priority wins a tie of uses; equal priorities keep the order of first use.
    EXPECT_EQ(pool.ProvideIngredient(), pear);
    // Apple and kiwi share priority 1, so the one handed out earlier in the first round is due. If
    // that round was kiwi, pear, apple, the fourth fruit is pear, the fifth kiwi and the sixth
    // apple.
    const IngredientPtr firstUsedOfTheEqual =
        std::ranges::find(first, apple) < std::ranges::find(first, kiwi) ? apple : kiwi;
    EXPECT_EQ(pool.ProvideIngredient(), firstUsedOfTheEqual);
    EXPECT_NE(pool.ProvideIngredient(), firstUsedOfTheEqual);
    // Repeats count as well: three first uses and three second uses make 6.
    EXPECT_EQ(pool.TotalUsedIngredientsCount(), 6);
    EXPECT_FALSE(pool.UsedIngredientsLimitReached());
}

TEST_F(CookingOrdersTest, APoolRefusesAFruitTwiceAndIgnoresMarkingOneAlreadyUsed) {
    CookingGameSessionOrderIngredients pool;
    const IngredientPtr apple = Fruit("apple");
    pool.AddDistinctIngredient(apple);
    // The second add leaves the pool at one fruit and logs an error instead of throwing.
    pool.AddDistinctIngredient(apple);
    EXPECT_EQ(pool.DistinctIngredients().size(), 1);
    EXPECT_TRUE(HasLogged(LogLevel::Error, "already there"));

    pool.MarkDisctinctIngredientAsUsed("apple");
    // By now the apple has left the distinct ones, so marking it again finds nothing to move and
    // its count stays at 1.
    pool.MarkDisctinctIngredientAsUsed("apple");
    EXPECT_EQ(pool.UseCount(apple), 1);
}

TEST_F(CookingOrdersTest, OrdersLeaveOptionsOutOnlyFromTheFourthRightDrinkEver) {
    CookingData saved(Get<RecordStore>());
    CookingGameSessionOrderIngredients pool;
    // One fruit is enough for all 80 orders, because the pool hands used fruits out again once the
    // distinct ones are gone.
    pool.AddDistinctIngredient(Content.Ingredients.front());
    OrderGenerator generator(pool, Content, saved);
    // A fixed seed makes the random choices repeat from run to run, so the check that all three
    // outcomes turn up does not depend on luck.
    Random::Seed(7);

    saved.SetSuccessfulOrderCount(3);
    for (int order = 0; order < 20; ++order) {
        EXPECT_TRUE(generator.Generate()->ExcludedOptionDataContainer.empty());
    }
    // Together with the count of 3 above, this tests both sides of the limit: at 3 nothing is left
    // out, at 4 something may be.
    saved.SetSuccessfulOrderCount(4);
    std::map<size_t, int> byExcluded;
    for (int order = 0; order < 60; ++order) {
        const OrderPtr generated = generator.Generate();
        ++byExcluded[generated->ExcludedOptionDataContainer.size()];
        // What is left out is never also put in, and costs nothing.
        EXPECT_EQ(generated->IncludedOptionDataContainer.size() + generated->ExcludedOptionDataContainer.size(),
                  Content.Options.size());
        // The single fruit accounts for 2 and an included option adds 1, so the price runs from 2
        // with both options left out to 4 with both put in.
        EXPECT_EQ(generated->GetPriceUnits(), 2 + static_cast<int>(generated->IncludedOptionDataContainer.size()));
    }
    // The map has one key per number of options left out, so three keys mean that 0, 1 and 2 all
    // occurred.
    EXPECT_EQ(byExcluded.size(), 3) << "none, one and both options are left out at times";
}

BlendableElement Piece(ElementPtr element, IngredientState state, bool isBlended = true) {
    return {std::move(element), state, isBlended};
}

TEST_F(CookingOrdersTest, ADrinkIsRightWithTheOrderedPreparedFruitAndOptionsAndNothingLeftOut) {
    const IngredientPtr apple = Content.FindIngredient("apple");
    const IngredientPtr pear = Content.FindIngredient("pear");
    const OptionPtr& ice = Content.Ice();
    const OptionPtr& water = Content.Water();
    // The order asks for apple with ice and explicitly without water; the pear is not mentioned at
    // all, which is a different case from being excluded.
    OrderData withoutWater;
    withoutWater.IngredientDataContainer = {apple};
    withoutWater.IncludedOptionDataContainer = {ice};
    withoutWater.ExcludedOptionDataContainer = {water};

    const auto cut = [](ElementPtr element) { return Piece(std::move(element), IngredientState::Prepared); };
    struct Case {
        std::string_view Name;
        std::vector<BlendableElement> Drink;
        bool IsRight;
    };
    // Two prepared pieces of the ordered fruit are needed: one is too few, and an overcut one does
    // not make up the pair. A fruit that the order does not name does no harm, whereas an option
    // that it excludes spoils the drink.
    const std::vector<Case> cases{
        {"as ordered", {cut(apple), cut(apple), cut(ice)}, true},
        {"with a fruit the order does not name", {cut(apple), cut(apple), cut(ice), cut(pear)}, true},
        {"unblended", {cut(apple), cut(apple), Piece(ice, IngredientState::Prepared, false)}, false},
        {"one piece overcut", {cut(apple), Piece(apple, IngredientState::Overprepared), cut(ice)}, false},
        {"one piece short", {cut(apple), cut(ice)}, false},
        {"without the ice", {cut(apple), cut(apple)}, false},
        {"with the water left out", {cut(apple), cut(apple), cut(ice), cut(water)}, false},
    };
    for (const Case& drink : cases) {
        EXPECT_EQ(CookingGameSetupSceneScript::IsCorrectDrink(withoutWater, drink.Drink), drink.IsRight) << drink.Name;
    }
}

TEST_F(CookingOrdersTest, TheBlendersPhrasesAreTheOptionsWhoseNodesNameThem) {
    EXPECT_EQ(Content.Ice()->ContentIdentifier, "ice");
    EXPECT_EQ(Content.Water()->ContentIdentifier, "water");
    // The session's order of options says nothing about which is which.
    std::ranges::reverse(Content.Options);
    for (const OptionPtr& option : Content.Options) {
        // Each option gets a node object of its own, and the checks below compare pointers, so a
        // phrase from the wrong option cannot pass for the right one.
        auto node = std::make_shared<LanguageNodeEntity>();
        node->ContentIdentifier = option->ContentIdentifier;
        option->LanguageNode.Source = node;
    }
    EXPECT_EQ(Content.OptionPhrase("ice").Source, Content.Ice()->LanguageNode.Source);
    EXPECT_EQ(Content.OptionPhrase("water").Source, Content.Water()->LanguageNode.Source);
    // The option keeps its own identifier "ice" and loses only the node. The phrase is looked up
    // by the node's name, so nothing is found and an empty phrase comes back.
    Content.Ice()->LanguageNode = {};
    EXPECT_EQ(Content.OptionPhrase("ice").Source, nullptr) << "an option without a node has no phrase";
}

// The pairs stand on both sides of the limits, 5 against 6 and 9 against 10. No drinks at all
// still give one star, and 25 give no more than three.
TEST(CookingRewardsTest, DrinksServedGiveStars) {
    for (const auto& [drinks, stars] :
         std::vector<std::pair<int, int>>{{0, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 3}, {25, 3}}) {
        EXPECT_EQ(CookingGameSetupSceneScript::GetNumberOfStars(drinks), stars) << drinks << " drinks";
    }
}

} // namespace
} // namespace Brindle::Cooking
