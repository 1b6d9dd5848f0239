/*
 * Defines a typed suite of checks that runs against whichever store its harness opens. The fixture
 * opens the store on a running platform and awaits its setup before a test body starts. The tests
 * then cover reading the content, refusing unknown keys, saving skill levels and keeping the
 * history.
 */
#pragma once

#include "Engine/Core/Time.h"
#include "Learning/Content/LearningAssets.h"
#include "Learning/Core/LearningAdaptivity.h"
#include "Support/PlatformTest.h"

namespace Brindle {

/// What every learning store must do, over the built content. A `Harness` has one member,
/// `static ILearningAdaptivityDataProvider& Open(PlatformTest&)`, which gives a store for a child who has not played:
///
///     INSTANTIATE_TYPED_TEST_SUITE_P(Sql, LearningStoreContract, SqlHarness);
template <typename Harness>
class LearningStoreContract : public PlatformTest {
protected:
    // The member initializer of `Store` has run by now, and the platform base was built before
    // that, so a harness can use the platform's services in `Open`.
    LearningStoreContract() { Await(Store.InitDatabase()); }

    LanguageNodeStatePtr State(const std::string& word) {
        return Await(Store.GetLanguageNodeStateByContentIdentifier(word, MissingState::Create));
    }

    ILearningAdaptivityDataProvider& Store = Harness::Open(*this);
};

TYPED_TEST_SUITE_P(LearningStoreContract);

TYPED_TEST_P(LearningStoreContract, GivesTheContent) {
    ILearningAdaptivityDataProvider& store = this->Store;
    const LanguageNodePtr apple = this->Await(store.GetLanguageNodeByContentIdentifier("apple"));
    const LanguageNodePtr sentence = this->Await(store.GetLanguageNodeByContentIdentifier("i_want_a_not_a"));
    // One node may fill both gaps, and the text must say "an" before "apple" although the
    // identifier has "a".
    EXPECT_EQ(sentence->BuildString({apple, apple}), "I want an apple, not an apple");
    EXPECT_EQ(apple->AppVersionRange.Min, "1.0.0");
    EXPECT_EQ(apple->AppVersionRange.Max, std::nullopt);
    EXPECT_EQ(this->Await(store.GetLanguageNodeById(apple->Id))->ContentIdentifier, "apple");
    // Compared with the source assets, so a node lost or doubled on the way into the store shows
    // up.
    EXPECT_EQ(this->Await(store.GetLanguageNodes()).size(), LoadLanguageNodeAssets().LanguageNodes.size());

    // A literal count, which has to change when the content gains or loses a mini game.
    EXPECT_EQ(this->Await(store.GetMiniGameLearningInfos()).size(), 7u);
    EXPECT_TRUE(
        this->Await(store.GetMiniGameLearningInfoModel("maze"))->GetLearningDataGroupByIdentifier("SignObjects"));
}

TYPED_TEST_P(LearningStoreContract, RefusesWhatItDoesNotHave) {
    ILearningAdaptivityDataProvider& store = this->Store;
    EXPECT_ANY_THROW(this->Await(store.GetLanguageNodeById(-1)));
    EXPECT_ANY_THROW(this->Await(store.GetMiniGameLearningInfoModel("chess")));
    // A store may answer an unknown word with null or with `std::out_of_range`; another exception
    // fails the test. The word would match every row if it were pasted into a query, because its
    // quote closes the literal and '1'='1' is true.
    try {
        EXPECT_EQ(this->Await(store.GetLanguageNodeByContentIdentifier("x' OR '1'='1")), nullptr);
    } catch (const std::out_of_range&) {
        SUCCEED();
    }
}

TYPED_TEST_P(LearningStoreContract, KeepsEachSkillOfASavedState) {
    // A copy taken before the save, to show later that saving "apple" leaves "banana" alone.
    const KnowledgeLevelEntity untouched = this->State("banana")->KnowledgeLevels;
    auto state = std::make_shared<LanguageNodeStateEntity>("apple");
    KnowledgeLevelEntity& levels = state->KnowledgeLevels;
    // Five different values, so two skills that were swapped in storage could not pass.
    std::tie(levels.Listening, levels.Reading, levels.Speaking, levels.Writing, levels.Understanding) =
        std::tuple(0.1f, 0.3f, 0.36f, 0.7f, 1.0f);
    this->Await(this->Store.SaveLanguageNodeState(state));
    // The states are read back after sending, so sending must not drop or alter them.
    this->Await(this->Store.SendLanguageNodeStates());

    // Asked for in the opposite order to the alphabet, as the results must follow the request.
    const auto states = this->Await(this->Store.GetLanguageNodeStateByContentIdentifiers({"banana", "apple"}));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]->KnowledgeLevels, untouched);
    EXPECT_EQ(states[1]->KnowledgeLevels, levels);
    const LanguageNodeStateList all = this->Await(this->Store.GetLanguageNodeStates());
    // The saved state must be listed once, not beside an older one for the same word.
    EXPECT_EQ(std::ranges::count(all, "apple", &LanguageNodeStateEntity::ContentIdentifier), 1);
}

TYPED_TEST_P(LearningStoreContract, KeepsTheHistoryInOrderWithEveryField) {
    // Its quote would end a text literal in a query, so it has to come back unchanged from both
    // fields that hold it.
    const std::string hostile = "'); DROP TABLE ImpressionHistoryItem; --";
    // The entries differ in their flags, and the last leaves its result fields at their defaults
    // and has an empty text, so defaults must survive as well.
    const ImpressionList history{{"apple",
                                  Time::UtcNow(),
                                  ImpressionLearningType::Explicit,
                                  "Words",
                                  {.TextOutput = true, .AudioInput = true},
                                  ImpressionResultType::Success,
                                  1},
                                 {hostile,
                                  Time::UtcNow(),
                                  ImpressionLearningType::Implicit,
                                  hostile,
                                  {.ImageOutput = true, .TextInput = true},
                                  ImpressionResultType::Failure,
                                  0.25f},
                                 {"apple", DateTime(), ImpressionLearningType::None, "", {.AudioOutput = true}}};
    for (const LanguageNodeImpressionEntity& impression : history) {
        this->Await(this->Store.AddImpressionHistoryItem(impression));
    }
    EXPECT_EQ(this->Await(this->Store.GetAllImpressionHistoryItems()), history);
    // Entries 0 and 2 share the word, so the filter must skip the one between them and keep their
    // order.
    EXPECT_EQ(this->Await(this->Store.GetImpressionHistoryItemsByContentIdentifier("apple")),
              (ImpressionList{history[0], history[2]}));
}

// A new test must be named here too, or GoogleTest stops with an error.
REGISTER_TYPED_TEST_SUITE_P(LearningStoreContract, GivesTheContent, RefusesWhatItDoesNotHave,
                            KeepsEachSkillOfASavedState, KeepsTheHistoryInOrderWithEveryField);

} // namespace Brindle
