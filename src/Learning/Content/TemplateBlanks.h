#pragma once

#include "Learning/Content/Representation.h"

#include <cstddef>
#include <span>

namespace Brindle {

/// Shares the fillers of a template among its parts, by position: the blanks before a repetitive part take the first
/// fillers, those after it the last, and the repetitive part everything between.
class TemplateBlanks {
public:
    TemplateBlanks(std::span<const PartsTemplateItem> parts, std::size_t fillerCount);

    /// The position of the filler of the blank at `partIndex`. Throws `std::out_of_range` when fillers run short.
    std::size_t FillerOf(std::size_t partIndex) const;

    /// The fillers over which a repetitive part repeats.
    template <typename Filler>
    std::span<const Filler> Repeated(std::span<const Filler> fillers) const {
        return fillers.subspan(_firstRepeated, _repeatedCount);
    }

private:
    std::span<const PartsTemplateItem> _parts;
    std::size_t _fillerCount;
    std::size_t _firstRepeated;
    std::size_t _repeatedCount;
};

} // namespace Brindle
