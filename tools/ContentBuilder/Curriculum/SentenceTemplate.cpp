/*
 * Splits a written template into parts in one pass from left to right. Each helper cuts what it
 * has read off the front of the same view, so ParseSentenceTemplate gets the parts before, inside
 * and after the brackets from successive calls of ReadPlainParts, and whatever is left over then
 * is an error.
 */
#include "Curriculum/SentenceTemplate.h"

#include <stdexcept>

namespace Brindle {
namespace {

constexpr std::string_view Blank = "{word}";
constexpr std::string_view ArticleAndBlank = "{a} {word}";

bool Consume(std::string_view& text, std::string_view start) {
    const bool isThere = text.starts_with(start);
    text.remove_prefix(isThere ? start.size() : 0);
    return isThere;
}

/// Reads up to the next square bracket.
void ReadPlainParts(std::string_view& text, TemplateParts& parts) {
    while (!text.empty() && text.front() != '[' && text.front() != ']') {
        // The article takes the space before the blank with it, since "a " and "an " already end
        // in one. An "{a}" without its blank matches neither form and ends in the exception.
        if (Consume(text, ArticleAndBlank)) {
            parts.emplace_back(PartsTemplateConsonantVowelDependencyItem{"a ", "an "});
            parts.emplace_back(PartsTemplateBlankItem{});
        } else if (Consume(text, Blank)) {
            parts.emplace_back(PartsTemplateBlankItem{});
        } else if (const std::string_view literal = text.substr(0, text.find_first_of("{}[]")); !literal.empty()) {
            parts.emplace_back(PartsTemplateTextItem{std::string(literal)});
            text.remove_prefix(literal.size());
        } else {
            throw std::invalid_argument("a template knows only \"{word}\" and \"{a} {word}\"");
        }
    }
}

} // namespace

TemplateParts ParseSentenceTemplate(std::string_view text) {
    // A space at the end is refused only right after a blank or a bracket: "{word} " fails, while
    // "{word}, " passes.
    if (text.ends_with(']') || text.ends_with("} ") || text.ends_with("] ")) {
        throw std::invalid_argument("a template must not end with a repetition or a lone space");
    }
    TemplateParts parts;
    ReadPlainParts(text, parts);
    if (Consume(text, "[")) {
        PartsTemplateRepetitivePartsItem repetition;
        ReadPlainParts(text, repetition.Parts);
        // ReadPlainParts stops at either bracket, so a second "[" inside the first pair fails
        // here.
        if (!Consume(text, "]")) {
            throw std::invalid_argument("a repetition is not closed");
        }
        parts.emplace_back(std::move(repetition));
        ReadPlainParts(text, parts);
    }
    if (!text.empty()) {
        throw std::invalid_argument("a template has at most one pair of square brackets");
    }
    return parts;
}

} // namespace Brindle
