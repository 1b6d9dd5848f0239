/*
 * Picks sentences from a session's learning content, speaks them and returns their text for
 * display. The constructor wraps each data group once, and the feedback, hint and prompt methods
 * draw from those groups. They share one path: choose a node, hand its audio to PlayVoiceOver,
 * report an impression and build the string. One voice-over is tracked at a time, so starting
 * another cuts off the one before.
 */
#include "MiniGames/Photo/Learning/ARLearningProcessor.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Random.h"
#include "Learning/VoiceOvers/IVoiceOverSystem.h"
#include "MiniGames/Photo/Learning/LearningDataGroups.h"
#include "MiniGames/Photo/Scene/ARObjects.h"
#include "Services/Analytics/ARPhotoAnalyticsEvents.h"

namespace Brindle::Photo {

namespace {

std::vector<ImpressionFlagsType> SpokenAndShown() {
    return {ImpressionFlagsType::AudioOutput, ImpressionFlagsType::TextOutput};
}

std::string LowerCase(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold. The same holds for IsLetter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// These names are sent with the interruption event, so renaming one changes the reported data.
std::string_view ToString(VoiceOverType type) {
    switch (type) {
    case VoiceOverType::Other: return "Other";
    case VoiceOverType::Prompt: return "Prompt";
    case VoiceOverType::Idle: return "Idle";
    case VoiceOverType::Feedback: return "Feedback";
    }
    return "Other";
}

ARLearningProcessor::ARLearningProcessor(IMiniGameLearningAdaptivity& learningAdaptivity, IVoiceOverSystem& voSystem)
    : _inputInfo(learningAdaptivity.GetInputLearningInfo()),
      _promptsTypeProvider(learningAdaptivity.GetPromptsTypeProvider()), _voSystem(&voSystem),
      _objects(ExtractDataGroup(LearningDataGroups::Objects), LearningDataGroups::Objects),
      _prompts(ExtractDataGroup(LearningDataGroups::PhotoPrompt), LearningDataGroups::PhotoPrompt),
      _hints(ExtractDataGroup(LearningDataGroups::Hints), LearningDataGroups::Hints),
      _positiveFeedback(ExtractDataGroup(LearningDataGroups::PositiveFeedback), LearningDataGroups::PositiveFeedback),
      _negativeFeedbackPart1(ExtractDataGroup(LearningDataGroups::NegativeFeedbackPart1),
                             LearningDataGroups::NegativeFeedbackPart1),
      _negativeFeedbackPart2(ExtractDataGroup(LearningDataGroups::NegativeFeedbackPart2),
                             LearningDataGroups::NegativeFeedbackPart2) {}

InputGroupPtr ARLearningProcessor::ExtractDataGroup(std::string_view identifier) const {
    return _inputInfo ? _inputInfo->GetLearningDataGroupByIdentifier(identifier) : nullptr;
}

Task<LanguageNodePromptType> ARLearningProcessor::GetPromptType(const ARObject& object) {
    // Takes the node out of the object before any waiting starts, so the task does not hold a
    // reference to the object.
    return GetPromptType(object.LanguageNode());
}

Task<LanguageNodePromptType> ARLearningProcessor::GetPromptType(LanguageNodePtr node) {
    if (!_promptsTypeProvider) {
        // Without a provider the fullest form is used: image, text and voice.
        co_return LanguageNodePromptType::ImageTextVoiceOver;
    }
    co_return co_await _promptsTypeProvider->ProvidePromptType(std::move(node), _promptFlags);
}

void ARLearningProcessor::PlayVoiceOver(RepleteList repletes, VoiceOverType type, std::function<void()> callback) {
    if (CommandPtr previous = std::exchange(_currentVOCommand, nullptr)) {
        // The listeners go before the cancel, so a completion raised by cancelling can neither
        // clear the new state nor run the old callback. The callback of a voice-over that is cut
        // off is never called.
        _voiceOver.Reset();
        if (previous->IsRunning()) {
            previous->Cancel();
        }
        // Sent while `_currentVOType` still holds the old kind: a hint that cuts off a prompt
        // reports "Prompt".
        EventBus::EmitGroup(ARPhotoAnalyticsEvents::VoiceoverInterrupted, {std::string(ToString(_currentVOType))});
        _currentVOType = VoiceOverType::Other;
    }
    _currentVOType = type;
    CommandPtr command = _voSystem->CreateVoiceOver(std::move(repletes), {.Voice = ""});
    _currentVOCommand = command;
    command->OnComplete.Add(_voiceOver, [this, callback = std::move(callback)] {
        // Cleared before the callback runs, so a voice-over started from the callback is not
        // reported as an interruption of this finished one.
        _currentVOCommand = nullptr;
        if (callback) {
            callback();
        }
    });
    // Starting comes last, so that a command completing at once finds its listener attached and
    // the current command already set. The local pointer keeps the command alive when the listener
    // clears the member.
    command->Start();
}

std::string ARLearningProcessor::PlayPhotoPromptVOAndBuildString(const ARObject& target,
                                                                 std::function<void()> callback) {
    const LanguageNodePtr prompt = _prompts.GetRandomNode();
    // The voice says the sentence and then the object's word, while the returned text holds the
    // sentence alone. That is why the object's impression below is for audio only.
    PlayVoiceOver({_prompts.Replete(prompt), _objects.Replete(target.LanguageNode())}, VoiceOverType::Prompt,
                  std::move(callback));
    EmitImpression(_prompts, prompt, SpokenAndShown());
    target.EmitLanguageNodeAudioOutputImpression(LearningDataGroups::Objects);
    return prompt->BuildString();
}

std::string ARLearningProcessor::PlayHintVOAndBuildString(std::string_view direction) {
    const LanguageNodeList hints = _hints.FindAll([direction](const LanguageNodePtr& node) {
        // A hint fits when its identifier contains the direction anywhere. Several may fit, and
        // one is drawn at random; if none does, the exception leaves before a playing voice-over
        // is touched.
        return node->ContentIdentifier.find(direction) != std::string::npos;
    });
    if (hints.empty()) {
        throw std::out_of_range("The session has no hint for \"" + std::string(direction) + "\"");
    }
    const LanguageNodePtr hint = hints[Random::Range(0, static_cast<int>(hints.size()))];
    PlayVoiceOver({_hints.Replete(hint)}, VoiceOverType::Idle);
    EmitImpression(_hints, hint, SpokenAndShown());
    return hint->BuildString();
}

std::string ARLearningProcessor::PlayPositiveFeedbackVOAndBuildString() {
    const LanguageNodePtr praise = _positiveFeedback.GetRandomNode();
    PlayVoiceOver({_positiveFeedback.Replete(praise)}, VoiceOverType::Feedback);
    EmitImpression(_positiveFeedback, praise, SpokenAndShown());
    return praise->BuildString();
}

std::string ARLearningProcessor::PlayNoTargetFeedbackVOAndBuildString() {
    const LanguageNodePtr oops = _negativeFeedbackPart1.GetRandomNode();
    PlayVoiceOver({_negativeFeedbackPart1.Replete(oops)}, VoiceOverType::Feedback);
    EmitImpression(_negativeFeedbackPart1, oops, SpokenAndShown());
    return oops->BuildString();
}

std::string ARLearningProcessor::PlayWrongTargetFeedbackVOAndBuildString(const ARObject& wrongTarget,
                                                                         const ARObject& target) {
    const LanguageNodePtr part1 = _negativeFeedbackPart1.GetRandomNode();
    const LanguageNodePtr part2 = _negativeFeedbackPart2.GetRandomNode();
    // The order fills the sentence's blanks: first the object that was photographed, then the one
    // asked for. BuildString below must receive the same order, or the text would differ from the
    // speech.
    const RepleteList blanks{_objects.Replete(wrongTarget.LanguageNode()), _objects.Replete(target.LanguageNode())};
    PlayVoiceOver({_negativeFeedbackPart1.Replete(part1), _negativeFeedbackPart2.Replete(part2, blanks)},
                  VoiceOverType::Feedback);
    EmitImpression(_negativeFeedbackPart1, part1, SpokenAndShown());
    EmitImpression(_negativeFeedbackPart2, part2, SpokenAndShown());
    EmitImpression(_objects, wrongTarget.LanguageNode(), SpokenAndShown());
    EmitImpression(_objects, target.LanguageNode(), SpokenAndShown());
    const std::string sentence = part2->BuildString({wrongTarget.LanguageNode(), target.LanguageNode()});
    return HighlightTarget(part1->BuildString() + ". " + sentence,
                           LowerCase(target.LanguageNode()->RepresentationTextFormat()));
}

std::string ARLearningProcessor::HighlightTarget(std::string text, const std::string& targetText) {
    // An empty search text is found at every position, so it would put empty tags and a period
    // into the sentence.
    if (targetText.empty()) {
        return text;
    }
    // Only a whole word counts, so that "cat" in "caterpillar" or "hat" in "That's" stays as it is.
    for (size_t at = text.rfind(targetText); at != std::string::npos;
         at = at == 0 ? std::string::npos : text.rfind(targetText, at - 1)) {
        const size_t end = at + targetText.size();
        const bool isWhole = (at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end]));
        if (isWhole) {
            return text.replace(at, targetText.size(), HighlightStart + targetText + HighlightEnd + ".");
        }
    }
    return text;
}

void ARLearningProcessor::EmitImpression(const LanguageNodeGroup& group, const LanguageNodePtr& node,
                                         std::vector<ImpressionFlagsType> flags) {
    auto builder = LanguageNodeImpressionBuilder::CreateBuilder();
    builder.SetGroupIdentifier(group.Identifier())
        .SetLanguageNodeContentIdentifier(node->ContentIdentifier)
        .SetImpressionTypes(flags);
    // The qualifier is needed because the member of the same name hides the function in the outer
    // namespace.
    Brindle::EmitImpression(builder.BuildSuccessfulImpression());
}

} // namespace Brindle::Photo
