/*
 * Checks the adapters that turn backend documents into language nodes and mini-game descriptions,
 * and the way back for nodes. The node tests start from one valid document and change a single
 * thing in it, so a differing result can be traced to that change. Between them they settle which
 * gaps are tolerated, such as missing flags or version bounds, and which make reading fail.
 */
#include "Data/Documents/ContentAdapters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brindle {

namespace {

// Builds a valid node document and applies the changes on top: a null value removes the field, any
// other value replaces or adds it. For example, {"NodeType", "word"} swaps the type, while a null
// "Visibility" gives a document without that field.
DocumentSnapshot NodeDocument(DocumentMap changes, std::string id = "12") {
    DocumentMap fields{{"ContentIdentifier", "cat"},
                       {"Priority", 3},
                       {"NodeType", "Word"},
                       {"AppVersionRange", DocumentMap{{"Min", "1.0.0"}}},
                       {"Visibility", DocumentMap{{"Type", "Disabled"}}},
                       {"Representations", "[]"}};
    for (auto& [key, value] : changes) {
        if (value.IsNull()) {
            fields.erase(key);
        } else {
            // Moving is fine here, as changes was taken by value and belongs to this call.
            fields[key] = std::move(value);
        }
    }
    return {std::move(id), true, std::move(fields)};
}

} // namespace

TEST(LanguageNodeDocument, ReadsItsFieldsWithTheIdFromTheDocument) {
    const LanguageNodePtr node = LanguageNodeFirestoreAdapter::Deserialize(NodeDocument({}));
    // The id is a number in the node but text in the document.
    EXPECT_EQ(node->Id, 12);
    EXPECT_EQ(node->ContentIdentifier, "cat");
    EXPECT_EQ(node->Priority, 3);
    EXPECT_EQ(node->NodeType, LanguageNodeType::Word);
    EXPECT_EQ(node->AppVersionRange.Min, "1.0.0");
    // The document gives only a lower bound, and the other stays absent instead of getting a
    // made-up value.
    EXPECT_EQ(node->AppVersionRange.Max, std::nullopt);
    EXPECT_EQ(node->Visibility, VisibilityType::Disabled);

    // Written back, the id is the document's and no field of its own.
    const DocumentSnapshot written = LanguageNodeFirestoreAdapter::Serialize(*node);
    EXPECT_EQ(written.Id, "12");
    EXPECT_FALSE(written.Fields.contains("Id"));
    EXPECT_EQ(FieldOf(written.Fields, "Visibility"), (DocumentMap{{"Type", "Disabled"}}));
    EXPECT_EQ(FieldOf(written.Fields, "NodeType"), DocumentValue("Word"));
}

TEST(LanguageNodeDocument, VisibilityIsDisabledOnlyWhenItSaysSo) {
    // Only the exact type "Disabled" disables a node. An unfamiliar type such as "Hidden" counts
    // as visible, and so does the last case, whose null makes NodeDocument leave the field out.
    const std::pair<DocumentValue, VisibilityType> cases[] = {
        {DocumentMap{{"Type", "Disabled"}}, VisibilityType::Disabled},
        {DocumentMap{{"Type", "Visible"}}, VisibilityType::Visible},
        {DocumentMap{{"Type", "Hidden"}}, VisibilityType::Visible},
        {DocumentValue(), VisibilityType::Visible},
    };
    for (const auto& [visibility, expected] : cases) {
        EXPECT_EQ(LanguageNodeFirestoreAdapter::Deserialize(NodeDocument({{"Visibility", visibility}}))->Visibility,
                  expected)
            << DocumentValue(visibility).ToJson().dump();
    }
}

TEST(LanguageNodeDocument, AnUnknownTypeOrIdFails) {
    // Type names are case-sensitive: "word" is refused where "Word" is read, and the message
    // repeats the text that failed.
    EXPECT_THAT([] { LanguageNodeFirestoreAdapter::Deserialize(NodeDocument({{"NodeType", "word"}})); },
                ::testing::ThrowsMessage<std::out_of_range>("Could not parse language node type: word"));
    // An id that is no number fails, and so does a document marked as not existing.
    EXPECT_ANY_THROW(LanguageNodeFirestoreAdapter::Deserialize(NodeDocument({}, "cat")));
    EXPECT_ANY_THROW(LanguageNodeFirestoreAdapter::Deserialize({"12", false, {}}));
}

TEST(MiniGameDocument, MissingFlagsAreFalseAndAMissingRangeIsUnbounded) {
    const DocumentSnapshot full{"maze",
                                true,
                                {{"Identifier", "maze"},
                                 {"LearningGroups", R"({"LearningDataGroups": []})"},
                                 {"Visibility", true},
                                 {"IsMicroGame", true},
                                 {"AppVersionRange", DocumentMap{{"Min", "1.0"}, {"Max", "2.0.0"}}}}};
    const MiniGameLearningInfoPtr info = MiniGameLearningInfoModelFirestoreAdapter::Deserialize(full);
    EXPECT_EQ(info->MiniGameIdentifier, "maze");
    EXPECT_TRUE(info->Visibility);
    EXPECT_TRUE(info->IsMicroGame);
    EXPECT_EQ(info->MinVersion, "1.0");
    EXPECT_EQ(info->MaxVersion, "2.0.0");

    // Carries only the identifier and the learning groups, so the flags and bounds checked below
    // have to come from defaults.
    const DocumentSnapshot bare{
        "x", true, {{"Identifier", "maze"}, {"LearningGroups", R"({"LearningDataGroups": []})"}}};
    const MiniGameLearningInfoPtr unbounded = MiniGameLearningInfoModelFirestoreAdapter::Deserialize(bare);
    EXPECT_FALSE(unbounded->Visibility);
    EXPECT_FALSE(unbounded->IsMicroGame);
    EXPECT_EQ(unbounded->MinVersion, std::nullopt);
    EXPECT_EQ(unbounded->MaxVersion, std::nullopt);
}

} // namespace Brindle
