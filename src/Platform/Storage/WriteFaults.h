#pragma once

#include "Platform/Storage/Disk.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// Keeps the file of each write from now on, so that a test can pick which writes to fail.
    void KeepTargets() { _isKeepingTargets = true; }
    const std::vector<std::string>& Targets() const { return _targets; }

    /// Asked once for each write, on the main thread, when it is issued.
    bool NextWriteFails(std::string_view target) {
        if (_isKeepingTargets) {
            _targets.emplace_back(target);
        }
        return _count++ == _failingWrite || _isFailingAll;
    }
    /// As `NextWriteFails`, for a file: the failing step takes turns, so that a run of failures meets each.
    Disk::Fault NextFileWriteFault(std::string_view target) {
        constexpr Disk::Fault Steps[] = {Disk::Fault::Write, Disk::Fault::Sync, Disk::Fault::Rename};
        const int write = _count;
        return NextWriteFails(target) ? Steps[write % 3] : Disk::Fault::None;
    }

private:
    int _count = 0;
    std::optional<int> _failingWrite;
    bool _isFailingAll = false;
    bool _isKeepingTargets = false;
    std::vector<std::string> _targets;
};

} // namespace Brindle
