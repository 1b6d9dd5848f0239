#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Brindle {

// Edits of an SVG tree. Mistakes throw a ContentError that blames `origin`.

/// Parses `text` and appends its `svg` element to `parent`.
pugi::xml_node AppendSvg(pugi::xml_node parent, const std::string& text, const std::string& origin);
/// `root` and all elements below it, in the order of the text.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root);
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// Hides each element whose `data-when` lists none of the words of `show`.
void ShowOnly(pugi::xml_node root, const std::string& show, const std::string& origin);
/// Applies "old=new old=new ..." to the values of all attributes, ignoring case, and all at once.
void SwapValues(pugi::xml_node root, const std::string& swaps, const std::string& origin);
/// Renames every id and every reference to one, so that two pictures can share a document.
void PrefixIds(pugi::xml_node root, const std::string& prefix);

} // namespace Brindle
