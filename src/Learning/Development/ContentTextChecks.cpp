/*
 * Writes sample texts and voice-over names to the log for a person to read; nothing is compared
 * with an expected result. Each `Test` starts a coroutine and returns without waiting for it to
 * finish. Three of them share `LogTrial`, which fetches a template and each option's words, and
 * passes them to `TextOf` or `FileNameOf` for the result.
 */
#include "Learning/Development/ContentTextChecks.h"

#include "Foundation/Logging/CDebug.h"
#include "Learning/VoiceOvers/VoiceOverNames.h"

#include <fmt/format.h>

namespace Brindle {
namespace {

/// A template, and the sets of nodes to try in its blanks.
struct Trial {
    std::string DynamicNodeId;
    std::vector<std::vector<std::string>> BlankNodesTestOptions;
};

using Describe = std::string (*)(const LanguageNodePtr& source, const LanguageNodeList& blanks);

// The options cover two different words as well as the same word in both blanks.
Trial TwoBlanksTrial() {
    return {"i_want_a_not_a", {{"apple", "mango"}, {"banana", "apple"}, {"apple", "apple"}, {"banana", "banana"}}};
}

// The lists grow from two to four words, then stay at four and vary the words and their order.
Trial RepetitionTrial() {
    return {"i_see_a_and_a_which_way_do_i_go",
            {{"apple", "mango"},
             {"apple", "mango", "banana"},
             {"apple", "mango", "banana", "watermelon"},
             {"mango", "apple", "banana", "watermelon"},
             {"mango", "watermelon", "banana", "apple"},
             {"eggplant", "watermelon", "banana", "apple"},
             {"eggplant", "elephant", "orange", "apple"}}};
}

std::string TextOf(const LanguageNodePtr& source, const LanguageNodeList& blanks) {
    return source->BuildString(blanks);
}

// Builds the input by hand: the template sits in a group with external id 1, and each blank in a
// group with external id 0.
std::string FileNameOf(const LanguageNodePtr& source, const LanguageNodeList& blanks) {
    const auto group = [](int externalId) { return std::make_shared<MiniGameInputLearningDataGroup>("", externalId); };
    LanguageNodeReplete replete{source, group(1)};
    for (const LanguageNodePtr& blank : blanks) {
        replete.Blanks.push_back({blank, group(0)});
    }
    return LanguageNodeVoiceOverStringBuilder::Build({replete});
}

// Turns a null result into an error, so a trial stops at a missing node and no null blank reaches
// `BuildString`.
Task<LanguageNodePtr> Fetch(LearningAdaptivity& core, std::string contentIdentifier) {
    if (LanguageNodePtr node = co_await core.GetLanguageNodeByContentIdentifier(contentIdentifier)) {
        co_return node;
    }
    throw std::out_of_range("The content has no node " + contentIdentifier);
}

Task<> LogWords(LearningAdaptivity& core) {
    CDebug::Log("Testing Node Words.");
    for (const LanguageNodePtr& node : co_await core.GetAllLanguageNodes()) {
        if (node->NodeType == LanguageNodeType::Word) {
            CDebug::Log("Built string for " + node->ContentIdentifier + " is: " + node->BuildString());
        }
    }
    CDebug::Log("Testing Node Words DONE!");
}

// Everything but the core is taken by value, because the coroutine may go on after `Test` has
// returned and its temporaries are gone.
Task<> LogTrial(LearningAdaptivity& core, std::string header, Trial trial, Describe describe) {
    CDebug::Log(header);
    const LanguageNodePtr source = co_await Fetch(core, trial.DynamicNodeId);
    int number = 0;
    for (const std::vector<std::string>& option : trial.BlankNodesTestOptions) {
        // Options are numbered from 1 in the order of the trial's list.
        CDebug::Log(fmt::format("Testing option: option{}", ++number));
        LanguageNodeList blanks;
        for (const std::string& contentIdentifier : option) {
            blanks.push_back(co_await Fetch(core, contentIdentifier));
        }
        CDebug::Log("Result string is: " + describe(source, blanks));
    }
}

} // namespace

void LanguageNodeWordsTextTest::Test() const {
    LogWords(_learningAdaptivity);
}

void DynamicLanguageNodesTextTest::Test() const {
    LogTrial(_learningAdaptivity, "Testing Dynamic Language Nodes", TwoBlanksTrial(), TextOf);
}

void RepetitiveLanguageNodesTextTest::Test() const {
    LogTrial(_learningAdaptivity, "Testing Repetitive Language Nodes", RepetitionTrial(), TextOf);
}

void RepetitiveLanguageNodesVoiceOverFileNameTest::Test() const {
    LogTrial(_learningAdaptivity, "Testing Repetitive Language Node VoiceOvers", RepetitionTrial(), FileNameOf);
}

} // namespace Brindle
