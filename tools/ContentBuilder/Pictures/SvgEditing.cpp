/*
 * Changes SVG trees in place, mostly by rewriting attribute values. AppendSvg brings a parsed
 * picture into a tree, and the other functions then walk the list from ElementsOf and hide
 * elements, replace values or rename ids. SwapValues and PrefixIds share ApplySwaps, which
 * replaces text in a single pass. Text between the tags is left as it is.
 */
#include "Pictures/SvgEditing.h"

#include "Frame/ContentError.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <set>
#include <sstream>
#include <strings.h>

namespace Brindle {
namespace {

// Splits at any white space, so an empty or blank text gives no words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// `Old` must not be empty: it would fit everywhere without moving ApplySwaps forward, which would
// then never end.
struct Swap {
    std::string Old;
    std::string New;
};

/// The first swap that fits wins, and what it put in is not looked at again.
void ApplySwaps(pugi::xml_attribute attribute, const std::vector<Swap>& swaps) {
    const char* rest = attribute.value();
    // Leaves early so that values without a fit are not rebuilt.
    if (std::ranges::none_of(swaps, [&](const Swap& swap) { return strcasestr(rest, swap.Old.c_str()) != nullptr; })) {
        return;
    }
    std::string value;
    while (*rest != '\0') {
        // Order matters when one old text begins another: with "#abc=red #abcdef=blue", the value
        // "#abcdef" becomes "reddef". As new text is never searched, "a=b b=a" truly exchanges the
        // two.
        const auto fit = std::ranges::find_if(
            swaps, [&](const Swap& swap) { return strncasecmp(rest, swap.Old.c_str(), swap.Old.size()) == 0; });
        if (fit == swaps.end()) {
            value += *rest++;
        } else {
            value += fit->New;
            rest += fit->Old.size();
        }
    }
    attribute.set_value(value.c_str());
}

} // namespace

pugi::xml_node AppendSvg(pugi::xml_node parent, const std::string& text, const std::string& origin) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw ContentError(origin, fmt::format("line {}: {}", line, result.description()));
    }
    if (!document.child("svg")) {
        throw ContentError(origin, "has no svg element");
    }
    // The copy is deep, so the result outlives the local document.
    return parent.append_copy(document.child("svg"));
}

std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xpath_node& found : root.select_nodes("descendant-or-self::*")) {
        elements.push_back(found.node());
    }
    return elements;
}

// Reuses an existing attribute, since an element may not have two of the same name.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

// Elements without `data-when` are left alone, and an empty `show` hides all that have one. With
// "happy sad" on an element, showing "sad" keeps it.
void ShowOnly(pugi::xml_node root, const std::string& show, const std::string& origin) {
    const std::vector<std::string> shown = Words(show);
    std::set<std::string> known;
    for (const pugi::xml_node element : ElementsOf(root)) {
        if (const pugi::xml_attribute when = element.attribute("data-when")) {
            const std::vector<std::string> words = Words(when.value());
            known.insert(words.begin(), words.end());
            if (std::ranges::find_first_of(words, shown) == words.end()) {
                SetAttribute(element, "display", "none");
            }
        }
    }
    // Checked after the walk, when the words of all elements are known, so that a misspelt word is
    // reported and does not just hide everything.
    for (const std::string& word : shown) {
        if (!known.contains(word)) {
            throw ContentError(origin, fmt::format("no data-when lists \"{}\", which is to be shown", word));
        }
    }
}

void SwapValues(pugi::xml_node root, const std::string& swaps, const std::string& origin) {
    std::vector<Swap> pairs;
    for (const std::string& word : Words(swaps)) {
        const std::size_t equals = word.find('=');
        // Only the first equals sign splits, so "a=b=c" puts "b=c" for "a", and "a=" removes "a".
        // An empty old text is refused, as ApplySwaps could not handle it.
        if (equals == 0 || equals == std::string::npos) {
            throw ContentError(origin, fmt::format("the swap \"{}\" is not old=new", word));
        }
        pairs.push_back({word.substr(0, equals), word.substr(equals + 1)});
    }
    if (pairs.empty()) {
        return;
    }
    for (const pugi::xml_node element : ElementsOf(root)) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            ApplySwaps(attribute, pairs);
        }
    }
}

void PrefixIds(pugi::xml_node root, const std::string& prefix) {
    // The new text contains the old one, which is fine because ApplySwaps does not look at it
    // again. With the prefix "p-", "url(#a)" becomes "url(#p-a)".
    const std::vector<Swap> references{{"url(#", "url(#" + prefix}};
    for (const pugi::xml_node element : ElementsOf(root)) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // Ids and links must get the same prefix, or the links would point nowhere: "a"
            // becomes "p-a" and "#a" becomes "#p-a". The test for the ending also covers
            // "xlink:href".
            if (name == "id") {
                attribute.set_value((prefix + attribute.value()).c_str());
            } else if (name.ends_with("href") && *attribute.value() == '#') {
                attribute.set_value(fmt::format("#{}{}", prefix, attribute.value() + 1).c_str());
            } else {
                ApplySwaps(attribute, references);
            }
        }
    }
}

} // namespace Brindle
