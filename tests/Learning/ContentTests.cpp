/*
 * Checks how sentence templates become display text and voice-over ids, then the article rules,
 * the JSON forms of representations, the connections database and the built content itself. The
 * template tests share one fixture, which puts known ids on a sentence and two words so that the
 * expected ids can be written out in full. The content tests at the end load the real assets and
 * read most results from the log.
 */
#include "Engine/Assets/Assets.h"
#include "Learning/Content/ConsonantVowelUtils.h"
#include "Learning/Content/LearningAssets.h"
#include "Learning/Development/ContentTextChecks.h"
#include "Learning/LearningTest.h"
#include "Learning/VoiceOvers/VoiceOverNames.h"

namespace Brindle {
namespace {

using namespace testing;

const PartsTemplateItem Blank = PartsTemplateBlankItem{};
// The form before a consonant comes first, the form before a vowel second.
const PartsTemplateItem Article = PartsTemplateConsonantVowelDependencyItem{"a ", "an "};

PartsTemplateItem Say(std::string text) {
    return PartsTemplateTextItem{std::move(text)};
}

// The end text follows the last repetition, and is left out of the text when there is no
// repetition at all.
PartsTemplateItem Repeat(TemplateParts parts, std::string endText = "") {
    return PartsTemplateRepetitivePartsItem{std::move(parts), std::move(endText)};
}

class Templates : public LearningTest {
protected:
    /// Node 300 of group 7, filled with apple (44) and mango (45) of group 9, one for each letter.
    LanguageNodeReplete Fill(TemplateParts parts, std::string_view initials) {
        // The sentence belongs to group 7 and its words to group 9, so each piece of an expected
        // id shows where it came from.
        LanguageNodeReplete sentence{Node("sentence", 300), std::make_shared<MiniGameInputLearningDataGroup>("", 7)};
        sentence.Source->NodeType = LanguageNodeType::LanguageConstruct;
        sentence.Source->RepresentationContainer.Representations[0].Template = std::move(parts);
        // Each letter fills one blank in order: "am" gives apple, then mango. Letters other than
        // 'a' also give mango.
        for (const char initial : initials) {
            sentence.Blanks.push_back(
                {initial == 'a' ? _apple : _mango, std::make_shared<MiniGameInputLearningDataGroup>("", 9)});
        }
        return sentence;
    }

private:
    LanguageNodePtr Node(const std::string& text, int id) {
        LanguageNodePtr node = Data.AddWord(text);
        node->Id = id;
        return node;
    }

    // Data belongs to the base class and is therefore ready when these initialisers call Node.
    LanguageNodePtr _apple = Node("Apple", 44);
    LanguageNodePtr _mango = Node("mango", 45);
};

// An id piece is group, node and the part's place counted from 1, with -v or -c for the article's
// form; a blank gives its word's group and id instead. Parts inside a repetition count on from the
// repetition's own place, while the parts after it count it as one. So in the second case " and "
// is 4 and the article behind the repetition is 3.
TEST_F(Templates, GiveTheirTextAndTheirVoiceOverId) {
    // A repetition leaves enough words for the blanks after it: "aamm" with one blank before and
    // one behind repeats twice. An article goes by the text that follows it, so "old " gives "an"
    // even before mango. Text of spaces alone has no id piece but keeps its number, and surplus
    // words are ignored.
    const std::tuple<TemplateParts, const char*, const char*, const char*> cases[] = {
        {{Say("I see "), Article, Blank}, "a", "I see an apple", "7-300-1_7-300-2-v_9-44"},
        {{Say("Here is "), Repeat({Article, Blank, Say(" and ")}), Article, Blank},
         "am",
         "Here is an apple and a mango",
         "7-300-1_7-300-2-v_9-44_7-300-4_7-300-3-c_9-45"},
        {{Say("Oh"), Say(" "), Say("no "), Blank}, "m", "Oh no mango", "7-300-1_7-300-3_9-45"},
        {{Article, Say("old "), Blank}, "m", "an old mango", "7-300-1-v_7-300-2_9-45"},
        {{Article, Say(" "), Blank}, "a", "a  apple", "7-300-1-c_9-44"},
        {{Say("Go: "), Repeat({Blank, Say(",")}, "!")},
         "am",
         "Go: apple,mango,!",
         "7-300-1_9-44_7-300-3_9-45_7-300-3_"},
        {{Say("Go: "), Repeat({Blank}, "!")}, "", "Go: ", "7-300-1_"},
        {{Blank, Repeat({Say("+"), Blank}), Say("="), Blank},
         "aamm",
         "apple+apple+mango=mango",
         "9-44_7-300-2_9-44_7-300-2_9-45_7-300-3_9-45"},
        {{Blank, Say("!")}, "ama", "apple!", "9-44_7-300-2"}};
    for (const auto& [parts, words, text, id] : cases) {
        const LanguageNodeReplete replete = Fill(parts, words);
        EXPECT_EQ(replete.Source->BuildString(replete.BlankNodes()), text);
        EXPECT_EQ(LanguageNodeVoiceOverStringBuilder::BuildSingle(replete), id);
    }
}

TEST_F(Templates, ThatCannotBeFilledFail) {
    // One word is too few for two blanks, an article at the end has nothing to agree with, and a
    // repetition cannot be filled halfway.
    for (const TemplateParts& parts :
         {TemplateParts{Blank, Blank}, TemplateParts{Blank, Article}, TemplateParts{Repeat({Blank, Blank})}}) {
        const LanguageNodeReplete replete = Fill(parts, "a");
        EXPECT_THROW(replete.Source->BuildString(replete.BlankNodes()), std::out_of_range);
        EXPECT_THROW(LanguageNodeVoiceOverStringBuilder::BuildSingle(replete), std::out_of_range);
    }
    EXPECT_THROW(LanguageNodeVoiceOverStringBuilder::BuildSingle({Data.AddWord("no group")}), std::invalid_argument);
}

TEST(Articles, GoBySound) {
    // Spelling alone would get "hour" wrong, and "unimportant" must differ from "unicorn". Leading
    // spaces and capitals do not matter.
    for (const char* text : {"apple", " Egg", "hour", "honest man", "umbrella", "unimportant", "x-ray", "8"}) {
        EXPECT_TRUE(ConsonantVowelUtils::IsFirstSoundVowel(text)) << text;
    }
    // Text without any sound counts as a consonant, which is why a template article before a lone
    // space becomes "a".
    for (const char* text : {"", " ", "house", "unicorn", "ewe", "one-eyed owl", "T-shirt", "ukulele", "yo-yo"}) {
        EXPECT_TRUE(ConsonantVowelUtils::IsFirstSoundConsonant(text)) << text;
    }
}

TEST(Representations, AreReadInEachFormOrNotAtAll) {
    const auto nodeOf = [](const char* json) {
        return LanguageNodeEntity{.ContentIdentifier = "id",
                                  .RepresentationContainer = RepresentationContainer::FromJsonString(json)};
    };
    // With several representations the first one gives the text.
    EXPECT_EQ(nodeOf(R"([{"TextFormat": "Dog"}, {"TextFormat": "cat"}])").BuildString(), "Dog");
    // A null text falls back to the content identifier, whereas the empty text in the last case
    // below throws.
    EXPECT_EQ(nodeOf(R"({"Representations": [{"TextFormat": null, "Template": {}}]})").BuildString(), "id");
    // Type names are case-sensitive: "parts" is not taken for "Parts", and the node simply has no
    // parts.
    EXPECT_EQ(nodeOf(R"([{"TextFormat": "", "Template": {"Type": "parts"}}])").TryGetParts(), nullptr);
    for (const char* json : {"{}", "[]", R"([{"Identifier": "Other", "TextFormat": "x"}])", "[{}]",
                             R"([{"TextFormat": "", "Template": {"Type": "Parts"}}])"}) {
        // Reading and building share one statement, so the failure may come from either.
        EXPECT_ANY_THROW(nodeOf(json).BuildString()) << json;
    }
}

TEST(Connections, AreDirectedTypedAndToldApartByIdentity) {
    using enum LanguageConnectionType;
    LanguageConnectionsDatabase database;
    const auto red = std::make_shared<const LanguageConnection>("red", "apple", IsPropertyOf);
    const auto fruit = std::make_shared<const LanguageConnection>("apple", "fruit", IsOfLexicalCategory);
    database.Add(red);
    database.Add(fruit);
    // "With" finds a node at both ends of a connection, "To" only at its target.
    EXPECT_THAT(database.GetAllConnectionsWith("apple"), ElementsAre(red, fruit));
    EXPECT_THAT(database.GetAllConnectionsTo("apple"), ElementsAre(red));
    EXPECT_THAT(database.GetAllConnectionsOfType(IsOfLexicalCategory), ElementsAre(fruit));
    EXPECT_TRUE(database.IsOfLexicalCategory("apple", "fruit"));
    EXPECT_FALSE(database.IsPropertyOf("apple", "fruit"));
    EXPECT_FALSE(database.IsNodeConnectedWith("apple", "red"));
    EXPECT_EQ(red->ToString(), "LanguageConnection:\tred  >  IsPropertyOf  >  apple");

    // An equal copy is not the stored object, so nothing is removed; only the same pointer counts.
    EXPECT_FALSE(database.Remove(std::make_shared<const LanguageConnection>(*red)));
    EXPECT_TRUE(database.Remove(red));
    // One connection is left, at index 0, so index 1 is just past the end.
    EXPECT_THROW(database.RemoveAt(1), std::out_of_range);
}

using BuiltContent = LearningTest;

TEST_F(BuiltContent, HasAPictureAndAClipForAtLeast120Words) {
    const auto isComplete = [](const LanguageNodeScriptableObject& node) {
        const std::string path = LearningContentPaths::Word(node.ContentIdentifier);
        return Assets::HasSprite(path) && Assets::HasFile(path + ".ogg");
    };
    // A word counts only if picture and clip both exist under the same path.
    EXPECT_GE(std::ranges::count_if(LoadLanguageNodeAssets().LanguageNodes, isComplete), 120);
}

TEST_F(BuiltContent, PassesTheTextChecks) {
    Data.LoadContent();
    LanguageNodeWordsTextTest(Core()).Test();
    DynamicLanguageNodesTextTest(Core()).Test();
    RepetitiveLanguageNodesTextTest(Core()).Test();
    RepetitiveLanguageNodesVoiceOverFileNameTest(Core()).Test();
    EXPECT_TRUE(HasLogged("Built string for t_shirt is: T-shirt"));
    EXPECT_TRUE(HasLogged("Result string is: I want a banana, not an apple"));
    EXPECT_TRUE(HasLogged("I see an eggplant, and an elephant, and an orange, and an apple. Which way do I go?"));
    // The article is part 3 in its consonant form, followed by mango. The id is looked up because
    // the loaded content sets it.
    EXPECT_TRUE(HasLogged(fmt::format("-3-c_0-{}_1-", Data.Nodes["mango"]->Id)));
}

} // namespace
} // namespace Brindle
