/*
 * Builds a screen with one button for each entry of a fixed table of sentences. While the scene is
 * built, each entry is resolved against the shipped content into a LanguageNodeReplete: a sentence
 * node plus a word node and group for each blank. A missing node or group throws at that point,
 * not at the tap. A tap interrupts the previous group, creates a voice-over from the stored
 * replete, logs the start and finish of its clips and starts it.
 */
#include "Learning/Development/VoiceOverScene.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/UI/NightSky.h"
#include "Learning/Content/LearningAssets.h"
#include "Learning/Core/LearningDataGroupParser.h"
#include "Learning/LearningInstaller.h"
#include "Learning/VoiceOvers/VoiceOverSystemScript.h"

#include <stdexcept>

namespace Brindle {
namespace {

// One row of the table. GroupsAndWords fills the blanks in order and is a list of pairs because a
// group can occur twice, as Objects does for cat and dog.
struct SpokenSentence {
    std::string Name;
    std::string Game;
    std::string Group;
    std::string Sentence;
    std::vector<std::pair<std::string, std::string>> GroupsAndWords;
    std::string Voice;
};

// The voices used here are the ones BuildVoiceOverScene passes to InstallVoiceOverSystem, so keep
// the two in step.
const SpokenSentence Sentences[] = {
    {"Whole",
     "cooking",
     "Requests",
     "please_make_a",
     {{"CookingMainIngredients", "apple"}, {"CookingOrderTypes", "smoothie"}},
     "Customer1"},
    {"WordByWord", "arphoto", "NegativeFeedbackPart2", "thats_a_not_a", {{"Objects", "cat"}, {"Objects", "dog"}}, ""},
};

/// The groups of the built content, with the numbers that name their clips.
class ShippedGroups {
public:
    // Parses the game's JSON again on each call, which happens three times for each sentence here:
    // once for its own group and once for each of two blanks. An unknown game yields no groups and
    // so ends in the same exception as an unknown group.
    InputGroupPtr Get(const std::string& game, const std::string& identifier) {
        for (const MiniGameLearningDataGroup& group : GroupsOf(game)) {
            if (group.Identifier == identifier) {
                return std::make_shared<MiniGameInputLearningDataGroup>(group.Identifier, group.ExternalId);
            }
        }
        throw std::out_of_range("The content has no group " + identifier + " in " + game);
    }

    LanguageNodePtr Node(const std::string& contentIdentifier) const {
        const LanguageNodeScriptableObject* node = _nodes.Find(contentIdentifier);
        if (!node) {
            throw std::out_of_range("The content has no node " + contentIdentifier);
        }
        return node->ToEntity();
    }

private:
    std::vector<MiniGameLearningDataGroup> GroupsOf(const std::string& game) const {
        const MiniGameLearningInfoScriptableObject* info = _games.GetMiniGameLearningInfoByIdentifier(game);
        return info ? LearningDataGroupParser::ParseLearningDataGroups(info->LearningDataGroupsJsonFile)
                    : std::vector<MiniGameLearningDataGroup>();
    }

    LanguageNodesDatabaseScriptableObject _nodes = LoadLanguageNodeAssets();
    MiniGamesDatabaseScriptableObject _games = LoadLearningInfoAssets();
};

// The words' groups are looked up in the sentence's own game, so a sentence cannot mix groups of
// different games.
LanguageNodeReplete RepleteOf(ShippedGroups& groups, const SpokenSentence& sentence) {
    LanguageNodeReplete replete{groups.Node(sentence.Sentence), groups.Get(sentence.Game, sentence.Group)};
    for (const auto& [group, word] : sentence.GroupsAndWords) {
        replete.Blanks.push_back({groups.Node(word), groups.Get(sentence.Game, group)});
    }
    return replete;
}

void AddSpeakButton(VoiceOverSystemScript& system, Ui::ParentRef column, const SpokenSentence& sentence,
                    LanguageNodeReplete replete) {
    // Must come before the lambda below, which moves replete away.
    const std::string text = replete.Source->BuildString(replete.BlankNodes());
    Button& button = Ui::AddTextButton(column, sentence.Name, Place::Sized({1500, 180}), text, Palette::Leaf,
                                       Assets::GetSprite("ui/icon_sound"));
    // The click comes long after this function returns, so the sentence and replete are held by
    // value, while the system is held by reference and must still exist at the tap. The replete is
    // copied into each voice-over, not moved, so the button works again on the next tap.
    button.OnClick.Add(system, [&system, sentence, replete = std::move(replete)] {
        system.InterruptLastGroup();
        const auto logClip = [](const char* what) {
            // Captures the pointer by value, as the callback outlives logClip; the pointer refers
            // to a string literal, which stays valid.
            return [what](const std::string& clip) { CDebug::Log("Voice-over clip {}: {}", what, clip); };
        };
        system
            .CreateVoiceOver({replete}, {.Voice = sentence.Voice,
                                         .OnAudioClipPartPlayStart = {system, logClip("started")},
                                         .OnAudioClipPartPlayFinish = {system, logClip("finished")}})
            ->Start();
    });
}

} // namespace

void BuildVoiceOverScene(Scene& scene) {
    VoiceOverSystemScript& system = InstallVoiceOverSystem(scene, {"", "Customer1"});
    Canvas& canvas = Ui::AddCanvas(scene.Root(), "Stage");
    AddNightSky(canvas);
    Image& card = Ui::AddCard(canvas, "Sentences", Place::Center({1900, 780}));
    Ui::AddTitle(card, "Title", Place::Top({0, 60}, {1700, 160}), "Tap a sentence to hear it");
    auto& column = Ui::AddColumn(card, "Buttons", Place::Center({0, -70}, {1700, 420}), 60);
    // Needed only during the loop, as the buttons keep their own repletes.
    ShippedGroups groups;
    for (const SpokenSentence& sentence : Sentences) {
        AddSpeakButton(system, column, sentence, RepleteOf(groups, sentence));
    }
}

} // namespace Brindle
