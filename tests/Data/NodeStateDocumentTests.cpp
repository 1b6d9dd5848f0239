#include "Data/Documents/ProgressAdapters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brindle {

TEST(NodeStateDocument, LevelsAreWidenedWhenWrittenAndNarrowedWhenRead) {
    const LanguageNodeStateEntity state("cat", KnowledgeLevelEntity(0.2f));
    const DocumentMap written = LanguageNodeStateAdapter::Serialize(state);
    const double widened = static_cast<double>(0.2f);
    const DocumentMap expected{{"ContentIdentifier", "cat"},
                               {"KnowledgeLevels", DocumentMap{{"Listening", widened},
                                                               {"Reading", widened},
                                                               {"Speaking", widened},
                                                               {"Writing", widened},
                                                               {"Understanding", widened}}}};
    EXPECT_EQ(DocumentValue(written), DocumentValue(expected));
    EXPECT_NE(FieldOf(FieldOf(written, "KnowledgeLevels").As<DocumentMap>(), "Listening"), DocumentValue(0.2));

    const LanguageNodeStateEntity read = LanguageNodeStateAdapter::Deserialize(expected);
    EXPECT_EQ(read.ContentIdentifier, "cat");
    EXPECT_EQ(read.KnowledgeLevels.Understanding, 0.2f);
}

TEST(NodeStateDocument, ThereAreNoDefaults) {
    const DocumentMap levels{
        {"Listening", 0.5}, {"Reading", 0.5}, {"Speaking", 0.5}, {"Writing", 0.5}, {"Understanding", 0.5}};
    DocumentMap integerLevel = levels;
    integerLevel["Listening"] = 1;
    DocumentMap missingLevel = levels;
    missingLevel.erase("Writing");
    const DocumentMap broken[] = {
        {{"KnowledgeLevels", levels}},
        {{"ContentIdentifier", 7}, {"KnowledgeLevels", levels}},
        {{"ContentIdentifier", "cat"}},
        {{"ContentIdentifier", "cat"}, {"KnowledgeLevels", "high"}},
        {{"ContentIdentifier", "cat"}, {"KnowledgeLevels", integerLevel}},
        {{"ContentIdentifier", "cat"}, {"KnowledgeLevels", missingLevel}},
    };
    for (const DocumentMap& document : broken) {
        EXPECT_ANY_THROW(LanguageNodeStateAdapter::Deserialize(document)) << DocumentValue(document).ToJson().dump();
    }
}

TEST(NodeStateDocument, NullLevelsReadAsAStateThatHasNoneYet) {
    // A state without levels is one the child has not met: it starts where a new state starts.
    const LanguageNodeStateEntity read =
        LanguageNodeStateAdapter::Deserialize({{"ContentIdentifier", "cat"}, {"KnowledgeLevels", nullptr}});
    EXPECT_EQ(read.ContentIdentifier, "cat");
    for (const float level :
         {read.KnowledgeLevels.Listening, read.KnowledgeLevels.Reading, read.KnowledgeLevels.Speaking,
          read.KnowledgeLevels.Writing, read.KnowledgeLevels.Understanding}) {
        EXPECT_EQ(level, LanguageNodeStateEntity::InitialLevel);
    }
    // The identifier is still required beside null levels.
    EXPECT_ANY_THROW(LanguageNodeStateAdapter::Deserialize({{"KnowledgeLevels", nullptr}}));
    EXPECT_ANY_THROW(LanguageNodeStateAdapter::Deserialize({{"ContentIdentifier", 3}, {"KnowledgeLevels", nullptr}}));
}

} // namespace Brindle

namespace Brindle {

TEST(ImpressionDocument, HoldsItsFieldsBesideTheFlagsWithNullForNone) {
    const DateTime when = FromCivil({2026, 3, 1, 9, 31});
    LanguageNodeImpressionEntity impression{.LanguageNodeContentIdentifier = "cat",
                                            .DateTime = when,
                                            .LearningType = ImpressionLearningType::Implicit,
                                            .LearningDataGroupIdentifier = "SignObjects",
                                            .Flags = {.TextOutput = true},
                                            .ResultType = ImpressionResultType::None,
                                            .ResultValue = 0.3f};
    const DocumentMap expected{{"ContentIdentifier", "cat"},
                               {"LearningDataGroup", "SignObjects"},
                               {"DateTime", when},
                               {"LearningType", "Implicit"},
                               {"ImageOutput", false},
                               {"TextOutput", true},
                               {"AudioOutput", false},
                               {"AudioInput", false},
                               {"TextInput", false},
                               {"ResultType", nullptr},
                               {"ResultValue", static_cast<double>(0.3f)}};
    EXPECT_EQ(DocumentValue(ImpressionHistoryItemAdapter::Serialize(impression)), DocumentValue(expected));
    EXPECT_EQ(ImpressionHistoryItemAdapter::Deserialize(expected), impression);

    impression.LearningType = static_cast<ImpressionLearningType>(9);
    EXPECT_THAT([&] { ImpressionHistoryItemAdapter::Serialize(impression); },
                ::testing::ThrowsMessage<std::out_of_range>("Cannot serialize ImpressionLearningType: 9!"));

    DocumentMap unknown = expected;
    unknown["ResultType"] = "Maybe";
    EXPECT_THAT([&] { ImpressionHistoryItemAdapter::Deserialize(unknown); },
                ::testing::ThrowsMessage<std::out_of_range>("Cannot parse ImpressionResultType: Maybe!"));
    DocumentMap missing = expected;
    missing.erase("AudioInput");
    EXPECT_ANY_THROW(ImpressionHistoryItemAdapter::Deserialize(missing));
}

} // namespace Brindle
