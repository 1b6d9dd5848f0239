#pragma once

#include <mutex>
#include <span>
#include <vector>

namespace Brindle {

/// A looping buffer of mono samples that starts as silence. One thread may write while another reads.
class CaptureRing {
public:
    /// Empties the ring and gives it a new size.
    void Reset(int frequency, int length);
    /// Appends samples, clamped to -1..1, over the oldest ones.
    void Write(std::span<const float> samples);

    int Frequency() const;
    int Length() const;
    /// Where the next sample will be written: 0 to Length() - 1.
    int Position() const;
    /// `count` samples from `start`, oldest first. Reading wraps at the end, and a negative start counts from the end.
    std::vector<float> Read(int start, int count) const;

private:
    mutable std::mutex _mutex;
    std::vector<float> _samples;
    int _frequency = 0;
    int _position = 0;
};

/// The default recording device. It listens only between Start and Stop.
class IMicrophone {
public:
    virtual ~IMicrophone() = default;

    /// Whether there is anything to record from. The silent stand-in for a missing device counts.
    virtual bool IsConnected() const = 0;
    /// Begins a fresh capture into a ring that holds `seconds` at `frequency` Hz.
    virtual void Start(int frequency, int seconds) = 0;
    virtual void Stop() = 0;
    virtual const CaptureRing& Capture() const = 0;
};

} // namespace Brindle
