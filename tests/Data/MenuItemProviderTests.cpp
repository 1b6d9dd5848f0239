#include "DataTest.h"

#include "Data/Menus/MiniGameMenuProviders.h"
#include "Learning/Content/LanguageNode.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/ILearningAdaptivityDataProvider.h"

namespace Brindle {
namespace {

/// The base provider over the runner's word group, with no pictures of its own.
class TargetItemProvider final : public BaseMiniGameMenuItemDataProvider {
    std::string ItemGroupId() const override { return "TargetItem"; }
};

class MissingGroupProvider final : public BaseMiniGameMenuItemDataProvider {
    std::string ItemGroupId() const override { return "NoSuchGroup"; }
};

class MenuItemProviderTest : public DataTest {
protected:
    ~MenuItemProviderTest() override { StopEngine(); }

    void SetUp() override {
        StartData();
        auto user = std::make_shared<UserEntity>();
        user->Id = UserId;
        Get<ISharedDataService>().SetUser(user);
        LoadScene([this](Scene& scene) {
            scene.Services().BindValue(MiniGameIdSO{"runner", GameType::Mini}, MiniGameIdSO::BindingId);
            _words = &scene.CreateScript<TargetItemProvider>("MenuItems");
            _missing = &scene.CreateScript<MissingGroupProvider>("MissingGroup");
        });
    }

    /// Gives the word one skill at `level` and every other skill none.
    void Know(const std::string& word, float KnowledgeLevelEntity::* skill, float level) {
        const LanguageNodeStatePtr state = Await(
            Get<ILearningAdaptivityDataProvider>().GetLanguageNodeStateByContentIdentifier(word, MissingState::Create));
        ASSERT_TRUE(state) << word;
        state->KnowledgeLevels = KnowledgeLevelEntity(0);
        state->KnowledgeLevels.*skill = level;
    }

    TargetItemProvider* _words = nullptr;
    MissingGroupProvider* _missing = nullptr;
};

TEST_F(MenuItemProviderTest, StarsFollowTheBestSkillAndAWordNeverMetHasNone) {
    Know("apple", &KnowledgeLevelEntity::Listening, 0.7f);
    Know("ball", &KnowledgeLevelEntity::Reading, 0.33f);
    Know("banana", &KnowledgeLevelEntity::Writing, 0.2099f);
    Know("book", &KnowledgeLevelEntity::Understanding, 0.21f);

    const MenuItems items = Await(_words->Provide());
    ASSERT_FALSE(items.empty());
    std::map<std::string, std::pair<int, ItemState>> seen;
    for (const auto& item : items) {
        seen[item->Label] = {item->Rating(), item->ItemState};
        EXPECT_EQ(item->Level, -1);
        EXPECT_FALSE(item->Image) << "the base provider has no pictures";
    }
    const std::vector<std::tuple<std::string, int, ItemState>> expected = {
        {"apple", 3, ItemState::Started},
        {"ball", 2, ItemState::Started},
        {"banana", 0, ItemState::NotStarted},
        {"book", 1, ItemState::Started},
        // Never met: the cloud-backed store makes a state at the starting level, which is below one star.
        {"car", 0, ItemState::NotStarted},
    };
    for (const auto& [word, stars, state] : expected) {
        ASSERT_TRUE(seen.contains(word)) << word;
        EXPECT_EQ(seen[word].first, stars) << word;
        EXPECT_EQ(seen[word].second, state) << word;
    }
}

TEST_F(MenuItemProviderTest, WordsAreListedByPriorityThenNameAndAMissingGroupListsNothing) {
    const MenuItems items = Await(_words->Provide());
    ASSERT_GT(items.size(), 1U);
    auto& database = Get<ILearningAdaptivityDataProvider>();
    std::vector<std::pair<int, std::string>> keys;
    for (const auto& item : items) {
        const LanguageNodePtr node = Await(database.GetLanguageNodeByContentIdentifier(item->Label));
        ASSERT_TRUE(node) << item->Label;
        keys.emplace_back(node->SelectionPriority, item->Label);
    }
    EXPECT_TRUE(std::ranges::is_sorted(keys));

    EXPECT_TRUE(Await(_missing->Provide()).empty());
}

} // namespace
} // namespace Brindle
