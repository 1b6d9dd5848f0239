/*
 * Works out which filler belongs to which blank when a template may contain a repetitive part of
 * variable length. The constructor fixes how many fillers come before the repetition and how many
 * it takes, and the lookups only do arithmetic on these two counts.
 */
#include "Learning/Content/TemplateBlanks.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle {
namespace {

bool IsBlank(const PartsTemplateItem& part) {
    return std::holds_alternative<PartsTemplateBlankItem>(part);
}

template <typename Iterator>
std::size_t CountBlanksBeforeRepetition(Iterator begin, Iterator end) {
    // Reverse iterators make the same search count the blanks after the last repetition. Without a
    // repetition it counts every blank.
    const Iterator repetition = std::find_if(begin, end, [](const PartsTemplateItem& part) {
        return std::holds_alternative<PartsTemplateRepetitivePartsItem>(part);
    });
    return std::count_if(begin, repetition, IsBlank);
}

} // namespace

TemplateBlanks::TemplateBlanks(std::span<const PartsTemplateItem> parts, std::size_t fillerCount)
    : _parts(parts), _fillerCount(fillerCount),
      _firstRepeated(std::min(fillerCount, CountBlanksBeforeRepetition(parts.begin(), parts.end()))) {
    // With blank, repetition, blank and 5 fillers, 1 goes in front, 4 remain, 1 is kept for the
    // end and 3 are repeated. The minimums keep the unsigned subtractions from wrapping when
    // fillers run short.
    const std::size_t remaining = fillerCount - _firstRepeated;
    _repeatedCount = remaining - std::min(remaining, CountBlanksBeforeRepetition(parts.rbegin(), parts.rend()));
}

std::size_t TemplateBlanks::FillerOf(std::size_t partIndex) const {
    const std::size_t blank = std::ranges::count_if(_parts.first(partIndex), IsBlank);
    // Later blanks skip the repeated fillers: in that example the second blank has index 1 and
    // takes filler 1 + 3 = 4.
    const std::size_t filler = blank < _firstRepeated ? blank : blank + _repeatedCount;
    if (filler >= _fillerCount) {
        throw std::out_of_range("The template has more blanks than nodes to fill them");
    }
    return filler;
}

} // namespace Brindle
