/*
 * Collects the texts of one voice's clips under the names they are looked up by. AddGroup first
 * stores a line for each single token of a prompt and then, depending on the group's recording
 * style, joins those lines into longer runs, so the tokens must be there before a run is made. All
 * lines land in one sorted map, from which Clips and Index later derive the same clip names.
 */
#include "Curriculum/RecordingScript.h"

#include "Curriculum/GroupPrompts.h"
#include "Engine/Core/Text.h"
#include "Learning/VoiceOvers/VoiceOverFiles.h"
#include "Learning/VoiceOvers/VoiceOverNames.h"

#include <algorithm>

namespace Brindle {
namespace {

using namespace VoiceOverNameConstants;

constexpr std::string_view Punctuation = " ,.!?:;";

// An empty text counts as punctuation too, so AppendSpoken adds no space for it.
bool IsPunctuation(std::string_view text) {
    return text.find_first_not_of(Punctuation) == std::string_view::npos;
}

bool EndsSentence(std::string_view text) {
    text = Trim(text);
    return text.ends_with('.') || text.ends_with('!') || text.ends_with('?');
}

/// Puts back the lone spaces between blanks, which have no token.
void AppendSpoken(std::string& sentence, const std::string& text) {
    if (!sentence.empty() && !sentence.ends_with(' ') && !IsPunctuation(text.substr(0, 1))) {
        sentence += ' ';
    }
    sentence += text;
}

// Turns ", and " into "and". A text that is all punctuation is only trimmed, since the search
// would find nothing in it and substr would throw.
std::string_view WithoutLeadingPunctuation(std::string_view text) {
    return Trim(IsPunctuation(text) ? text : text.substr(text.find_first_not_of(Punctuation)));
}

} // namespace

void RecordingScript::AddGroup(const CurriculumGame& game, const CurriculumGroup& group) {
    for (const RepleteList& prompt : PromptsOf(game, group)) {
        std::ranges::for_each(prompt, [&](const LanguageNodeReplete& replete) { AddTokens(replete); });
        const std::vector<std::string> tokens = VoiceOverTokens(prompt);
        // The lookup is made only for its exception: a token without a line throws here, whatever
        // the recording style.
        std::ranges::for_each(tokens, [&](const std::string& token) { LineOf(token); });
        if (group.Source.Record == RecordingStyle::Whole) {
            AddRun(tokens);
        } else if (group.Source.Record == RecordingStyle::WordByWord) {
            AddWordByWord(tokens);
        }
    }
}

std::map<std::string, std::string> RecordingScript::Clips() const {
    std::map<std::string, std::string> clips;
    for (const auto& [searchName, line] : _lines) {
        clips[ClipName(searchName, line)] = WithoutLeadingPunctuation(line.Text);
    }
    return clips;
}

VoiceOverIndex RecordingScript::Index() const {
    VoiceOverIndex index;
    for (const auto& [searchName, line] : _lines) {
        index.Add(searchName, {ClipName(searchName, line)});
    }
    return index;
}

void RecordingScript::AddTokens(const LanguageNodeReplete& replete) {
    const LanguageNodeEntity& node = *replete.Source;
    if (node.IsSentenceTemplate()) {
        AddPartTokens(VoiceOverNodeToken(replete), *node.TryGetParts(), 0);
        std::ranges::for_each(replete.Blanks, [&](const LanguageNodeReplete& blank) { AddTokens(blank); });
        return;
    }
    Line line{_curriculum.Node(node.ContentIdentifier).SpokenText()};
    if (node.NodeType == LanguageNodeType::Word) {
        line.Words = {node.ContentIdentifier};
    }
    Add(VoiceOverNodeToken(replete), std::move(line));
}

void RecordingScript::AddPartTokens(const std::string& nodeToken, const TemplateParts& parts,
                                    std::size_t initialIndex) {
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const std::string token = fmt::format("{}{}{}", nodeToken, PartSeparator, initialIndex + index + 1);
        if (const auto* text = parts[index].As<PartsTemplateTextItem>(); text && text->Content != " ") {
            Add(token, {text->Content});
        } else if (const auto* article = parts[index].As<PartsTemplateConsonantVowelDependencyItem>()) {
            Add(token + PartSeparator + Consonant, {article->ConsonantValue});
            Add(token + PartSeparator + Vowel, {article->VowelValue});
        } else if (const auto* repetition = parts[index].As<PartsTemplateRepetitivePartsItem>()) {
            AddPartTokens(nodeToken, repetition->Parts, index);
        }
    }
}

void RecordingScript::AddWordByWord(std::span<const std::string> tokens) {
    const auto isWord = [&](const std::string& token) { return !LineOf(token).Words.empty(); };
    std::size_t start = 0;
    for (std::size_t next = 1; next < tokens.size(); ++next) {
        const auto run = tokens.subspan(start, next - start);
        const bool wouldHoldTwoWords =
            std::ranges::any_of(run, isWord) && std::ranges::any_of(tokens.subspan(next), isWord);
        // A token of bare punctuation stays in the run before it, so a full stop is not cut off
        // from its word.
        if (!IsPunctuation(LineOf(tokens[next]).Text) && (wouldHoldTwoWords || EndsSentence(LineOf(run.back()).Text))) {
            AddRun(run);
            start = next;
        }
    }
    AddRun(tokens.subspan(start));
}

void RecordingScript::AddRun(std::span<const std::string> tokens) {
    Line run;
    for (const std::string& token : tokens) {
        const Line& line = LineOf(token);
        AppendSpoken(run.Text, line.Text);
        run.Words.insert(run.Words.end(), line.Words.begin(), line.Words.end());
    }
    const std::vector<std::string> list(tokens.begin(), tokens.end());
    Add(VoiceOverSearchName(ListChunk(list)), std::move(run));
}

void RecordingScript::Add(const std::string& searchName, Line line) {
    // Adding the same text again is fine, and the first line stays. A clash comes from the
    // numbering: in "[{word}, ]or {word}" both ", " and "or " are part 2.
    const auto [entry, isNew] = _lines.try_emplace(searchName, line);
    if (!isNew && entry->second.Text != line.Text) {
        throw std::invalid_argument(
            fmt::format("\"{}\" and \"{}\" would share the clip {}; the parts after a repetition are numbered like "
                        "those inside it, so move a word",
                        entry->second.Text, line.Text, searchName));
    }
}

const RecordingScript::Line& RecordingScript::LineOf(const std::string& token) const {
    const auto entry = _lines.find(token);
    if (entry == _lines.end()) {
        throw std::invalid_argument(fmt::format("a prompt needs the clip \"{}\", for which there is no text", token));
    }
    return entry->second;
}

// Clips and Index must both take their names from here, or the index would list names that no clip
// has.
std::string RecordingScript::ClipName(const std::string& searchName, const Line& line) {
    return Join({searchName, Join(line.Words, "+"), "1"}, VoiceOverFiles::ClipNameSeparator);
}

} // namespace Brindle
