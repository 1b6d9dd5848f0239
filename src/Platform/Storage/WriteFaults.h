#pragma once

#include <optional>

namespace Brindle {

/// Counts the file and database writes of a session, and lets a test fail them as a full disk would.
class WriteFaults {
public:
    /// Fails one write; 0 is the next one.
    void FailOne(int writesFromNow = 0) { _failingWrite = _count + writesFromNow; }
    void FailAll() { _isFailingAll = true; }
    void Clear() {
        _failingWrite.reset();
        _isFailingAll = false;
    }
    int WriteCount() const { return _count; }

    /// Asked once for each write, on the main thread, when it is issued.
    bool NextWriteFails() { return _count++ == _failingWrite || _isFailingAll; }

private:
    int _count = 0;
    std::optional<int> _failingWrite;
    bool _isFailingAll = false;
};

} // namespace Brindle
