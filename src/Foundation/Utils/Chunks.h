#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

/// A run of a list's items. It refers to the list, which must outlive it.
template <class T>
class ListChunk {
public:
    ListChunk(const std::vector<T>& list, int startIndex, int count)
        : _list(&list), _startIndex(startIndex), _count(count) {}
    explicit ListChunk(const std::vector<T>& list) : ListChunk(list, 0, static_cast<int>(list.size())) {}

    int StartIndex() const { return _startIndex; }
    int Count() const { return _count; }
    const T& operator[](int index) const { return _list->at(_startIndex + index); }

private:
    const std::vector<T>* _list;
    int _startIndex;
    int _count;
};

/// Joins the texts of a chunk. No separator is written while the result is still empty; voice-over ids rely on that.
namespace ListChunkExtensions {
std::string ToString(ListChunk<std::string> chunk, std::string_view separator);
std::string ToStringCombined(ListChunk<std::string> chunk, char separator);
} // namespace ListChunkExtensions

/// A run of a text's characters that is narrowed step by step. It refers to the text, which must outlive it.
class StringChunk {
public:
    StringChunk(std::string_view value, int startIndex, int length);
    explicit StringChunk(std::string_view value);

    std::string_view Source() const { return _string; }
    int Length() const { return _length; }
    char operator[](int index) const { return _string.at(_startIndex + index); }

    /// Moves the start on. Skipping beyond the source's end stops on its last character.
    StringChunk& Skip(int count);
    /// Ends the chunk just before the separator's first occurrence in it, if there is one.
    StringChunk& FirstCut(std::string_view separator);

    bool StartsWith(std::string_view value) const { return View().starts_with(value); }
    std::string_view View() const { return _string.substr(_startIndex, _length); }
    std::string ToString() const { return std::string(View()); }

private:
    std::string_view _string;
    int _startIndex;
    int _length;
};

} // namespace Brindle
