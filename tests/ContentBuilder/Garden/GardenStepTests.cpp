/*
 * Checks `CheckGarden` on a content folder that starts out complete: the constructor writes two
 * words with pictures, clips and one list. The mistake tests replace a JSON file with a faulty one
 * and expect the build to throw an exception that names that file and the reason.
 */
#include "ContentBuilder/ContentFixture.h"
#include "Garden/GardenStep.h"

#include <gmock/gmock.h>

namespace Brindle {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class GardenStep : public ContentFixture {
protected:
    GardenStep() {
        Write("garden/apple.svg", Svg(16, 16, Fill("#FF6B6B")));
        Write("garden/pear.svg", Svg(16, 16, Fill("#3DD07A")));
        // Clip names here are relative to the folder, so `words/apple` is what words.json calls
        // `garden/words/apple`.
        Write("garden/garden.voice.json", R"({"words/apple": "the apple", "words/pear": "the pear"})");
        Write("garden/words.json", R"({"Words": [
            {"Word": "apple", "InteractableSprites": ["garden/apple"], "DialogItemSprite": "garden/apple",
             "VoiceOver": "garden/words/apple"},
            {"Word": "pear", "InteractableSprites": ["garden/pear"], "DialogItemSprite": "garden/pear",
             "VoiceOver": "garden/words/pear"}]})");
        WriteLists(R"({"VocabularyItems": [{"Word": "apple"}, {"Word": "pear"}]})");
    }

    void WriteLists(std::string_view lists) {
        // `lists` holds the list objects without the brackets, so several can be passed, separated
        // by commas.
        Write("garden/configuration.json", fmt::format(R"({{"DefaultLearningDatas": [{}]}})", lists));
    }

    void ExpectMistake(std::string_view file, std::string_view reason) {
        EXPECT_THAT([&] { Build(CheckGarden); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr(std::string(file)), HasSubstr(std::string(reason)))));
    }
};

TEST_F(GardenStep, ShipsListsOfKnownWords) {
    Build(CheckGarden);
    EXPECT_EQ(Assets::GetJson("garden/configuration.json").at("DefaultLearningDatas").size(), 1u);
}

TEST_F(GardenStep, NamesTheListAndTheReasonOfEachMistake) {
    // Lists are counted from 0. In the last row list 0 is good and list 1 fails, because it turns
    // the default amounts off and asks for 0 of both kinds.
    const std::pair<const char*, const char*> lists[] = {
        {R"({"VocabularyItems": [{"Word": "apple"}, {"Word": "apple"}]})", "list 0 has \"apple\" twice"},
        {R"({"VocabularyItems": [{"Word": "plum"}]})", "list 0 has \"plum\", which garden/words.json lacks"},
        {R"({"VocabularyItems": []})", "list 0 makes no object"},
        {R"({"VocabularyItems": [{"Word": "apple"}]}, {"VocabularyItems": [{"Word": "pear",
            "IsUseDefaultPracticesValues": false, "PracticesAmount": 0, "LearningPracticesAmount": 0}]})",
         "list 1 makes no object"},
    };
    for (const auto& [list, reason] : lists) {
        SCOPED_TRACE(list);
        WriteLists(list);
        ExpectMistake("garden/configuration.json", reason);
    }
    Write("garden/configuration.json", R"({"DefaultLearningDatas": []})");
    ExpectMistake("garden/configuration.json", "at least one default list");
}

TEST_F(GardenStep, NamesAWordWithoutPicturesOrClip) {
    // The words.json files below know only apple, so a list that still had pear would be a second
    // mistake.
    WriteLists(R"({"VocabularyItems": [{"Word": "apple"}]})");
    Write("garden/words.json", R"({"Words": [{"Word": "apple", "InteractableSprites": [],
        "DialogItemSprite": "garden/apple", "VoiceOver": "garden/words/apple"}]})");
    ExpectMistake("garden/words.json", "\"apple\" needs at least one picture");
    // The picture is right again and the clip is wrong: garden.voice.json makes apple and pear but
    // no plum.
    Write("garden/words.json", R"({"Words": [{"Word": "apple", "InteractableSprites": ["garden/apple"],
        "DialogItemSprite": "garden/apple", "VoiceOver": "garden/words/plum"}]})");
    ExpectMistake("garden/words.json", "which garden/garden.voice.json does not make");
    // The clip is valid again, but there is no garden/plum.svg.
    Write("garden/words.json", R"({"Words": [{"Word": "apple", "InteractableSprites": ["garden/plum"],
        "DialogItemSprite": "garden/apple", "VoiceOver": "garden/words/apple"}]})");
    ExpectMistake("garden/words.json", "garden/plum");
}

} // namespace
} // namespace Brindle
