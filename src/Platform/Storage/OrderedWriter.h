#pragma once

#include "Platform/Storage/Disk.h"

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Brindle {

/// One change to the disk that is waiting for its turn.
struct FileChange {
    enum class Kind { Replace, ReplaceLatest, Append, Delete };

    Kind Action;
    std::filesystem::path Path;
    std::string Bytes;
    /// For `Append`: the size at which the file starts again.
    std::size_t MaximumBytes = 0;
    /// Set by `WriteFaults`.
    Disk::Fault Fault = Disk::Fault::None;
};

/// The thread behind `FileStore`, which applies changes in the order of their arrival. It finishes them all before it
/// is destroyed.
class OrderedWriter {
public:
    using Change = std::shared_ptr<const FileChange>;

    OrderedWriter();
    ~OrderedWriter();

    void Add(FileChange change);
    /// The changes that may not have reached the disk yet, oldest first.
    std::vector<Change> Unfinished() const;
    void WaitUntilIdle() const;
    std::vector<std::exception_ptr> TakeFailures();

private:
    void DropSupersededBy(const FileChange& change);
    void Work();

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::list<Change> _waiting;
    /// The waiting `ReplaceLatest` of each file, so that a newer one finds it at once however long the line is.
    std::unordered_map<std::string, std::list<Change>::iterator> _latest;
    Change _current;
    std::vector<std::exception_ptr> _failures;
    bool _isClosing = false;
    std::thread _thread;
};

} // namespace Brindle
