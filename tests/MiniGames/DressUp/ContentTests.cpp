/*
 * Walks the wardrobe database that ships with the game and holds it against the built learning
 * content and the sprite store. One recursive check goes down the tree from the categories and
 * shares a set of ids and a count between all levels. After the walk come single entries that
 * other code reaches by a fixed phrase, position or id, so renaming or reordering them in the data
 * fails here.
 */
#include "Engine/Assets/Assets.h"
#include "Learning/Development/InMemoryLearningData.h"
#include "MiniGameFramework/Clothing/InventoryItems.h"
#include "Support/EngineTest.h"

#include <set>

namespace Brindle::DressUp {
namespace {

using ShippedWardrobeTest = EngineTest;

/// The wardrobe's depth picks the learning group of its words, saves keep its ids, and the tutorial finds its buttons
/// by their words.
TEST_F(ShippedWardrobeTest, HasThreeLevelsOfPiecesWithUniqueIdsPicturesAndWords) {
    InMemoryLearningData content;
    content.LoadContent();
    const auto database = InventoryItemsDatabaseScriptableObject::Load();
    std::set<std::string> ids;
    int pieces = 0;
    // The lambda calls itself through this variable, which is why it has a spelled-out
    // std::function type and not auto. Depth is 1 for the categories, 2 for their pieces and 3 for
    // the variants of a piece.
    const std::function<void(const std::vector<InventoryItemDataScriptableObject>&, int, const ClothingTypes*)> check =
        [&](const auto& items, int depth, const ClothingTypes* parentType) {
            for (const InventoryItemDataScriptableObject& item : items) {
                ++pieces;
                EXPECT_TRUE(ids.insert(item.ID).second) << "two pieces are " << item.ID;
                EXPECT_EQ(item.GetFriendlyId(), item.ID);
                EXPECT_TRUE(Assets::HasSprite(item.InventoryItemSprite)) << item.ID;
                EXPECT_EQ(item.CharacterType, CharacterTypes::Both) << item.ID << " is drawn for one figure only";
                EXPECT_TRUE(content.Nodes.contains(item.ItemWordAndAudio.VoiceOverContentIdentifier)) << item.ID;
                // Null at depths 1 and 2, so a category may hold pieces of several clothing types;
                // only a variant at depth 3 must share the type of the piece above it.
                if (parentType) {
                    EXPECT_EQ(item.ClothingType, *parentType) << item.ID << " is not of its item's type";
                }
                if (item.HasSpecialBodyType) {
                    EXPECT_TRUE(Assets::HasSprite(item.SpecialBodySprite)) << item.ID;
                }
                // A leaf may lie at depth 2 or 3. An item with children may lie at 1 or 2, so its
                // children reach 3 at most.
                if (item.SubInventoryItemsScriptableObjects.empty()) {
                    EXPECT_GE(depth, 2) << item.ID << " is a category without pieces";
                } else {
                    EXPECT_LT(depth, 3) << item.ID << " lies too deep";
                    EXPECT_TRUE(content.Nodes.contains(item.DialogueWordAndAudio.VoiceOverContentIdentifier))
                        << item.ID;
                    check(item.SubInventoryItemsScriptableObjects, depth + 1,
                          depth == 1 ? nullptr : &item.ClothingType);
                }
            }
        };
    check(database.InventoryCategoryItemScriptableObjects, 1, nullptr);
    // Categories and variants count too. Without this floor an empty database would skip every
    // check in the loop and pass.
    EXPECT_GT(pieces, 50);
    EXPECT_TRUE(content.Nodes.contains(database.DressUpVoiceOverAndWord.VoiceOverContentIdentifier));
    ASSERT_FALSE(database.VoiceOverAndTextOnSuccessfulDressUp.empty());
    // The panels' own words, which the wardrobe names in its code.
    for (const char* phrase : {"coming_soon", "not_enough_coins", "buy_yes", "buy_no"}) {
        EXPECT_TRUE(content.Nodes.contains(phrase)) << phrase;
    }

    // The tutorial's way: Bottoms third among the categories, free jeans, and their blue.
    ASSERT_GE(database.InventoryCategoryItemScriptableObjects.size(), 3u);
    EXPECT_EQ(database.InventoryCategoryItemScriptableObjects[2].ItemWordAndAudio.VoiceOverText, "Bottoms");
    // The null check after each lookup is an ASSERT, because the lines below it dereference the
    // result.
    const InventoryItemPtr jeans = database.FindItem("jeans");
    ASSERT_NE(jeans, nullptr);
    EXPECT_EQ(jeans->ItemWordAndAudio.VoiceOverText, "Jeans");
    EXPECT_EQ(jeans->ClothingItemState, ClothingItemStates::CanBeBought);
    EXPECT_EQ(jeans->Price, 0);
    const InventoryItemPtr blue = database.FindItem("jeans_blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->ItemWordAndAudio.VoiceOverText, "Blue");
    EXPECT_EQ(blue->ClothingItemState, ClothingItemStates::Unlocked);
}

} // namespace
} // namespace Brindle::DressUp
