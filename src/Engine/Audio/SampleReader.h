#pragma once

#include <span>

namespace Brindle {

/// A cursor over a clip's interleaved samples.
class ISampleReader {
public:
    virtual ~ISampleReader() = default;

    /// Fills `samples` with whole frames and returns how many samples it wrote: 0 at the end.
    virtual std::size_t Read(std::span<float> samples) = 0;
    virtual void Seek(int frame) = 0;
};

} // namespace Brindle
