/*
 * Applies disk changes one after another on a thread of its own. Add first drops a waiting change
 * that the new one makes pointless and then queues the new one, while Work takes the front change,
 * applies it without holding the lock and keeps the exception if it fails. One mutex guards the
 * queue, the current change and the failures, and one condition variable serves both the worker
 * and those who wait for it to be idle.
 */
#include "Platform/Storage/OrderedWriter.h"

#include "Platform/Storage/Disk.h"

#include <system_error>
#include <utility>

namespace Brindle {

namespace fs = std::filesystem;

namespace {

bool AlreadyHolds(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    // For a missing file the size comes back as the largest value of its type, which matches no
    // text. Comparing sizes first spares reading a file of another length.
    return fs::file_size(file, error) == bytes.size() && Disk::Read(file) == bytes;
}

void AppendBounded(const FileChange& change) {
    std::error_code error;
    // With a limit of 100 and 90 bytes in the file, 10 more still fit, while 11 rename it first. A
    // missing file sets the error and skips the rename.
    if (const auto size = fs::file_size(change.Path, error);
        !error && size + change.Bytes.size() > change.MaximumBytes) {
        Disk::Rename(change.Path, change.Path.string() + ".old");
    }
    Disk::Append(change.Path, change.Bytes, change.Fault);
}

void Apply(const FileChange& change) {
    if (change.Action == FileChange::Kind::Delete) {
        // Disk::Remove takes no fault, so the failure is raised here, before anything is deleted.
        if (change.Fault != Disk::Fault::None) {
            throw std::system_error(std::make_error_code(std::errc::io_error), change.Path.filename().string());
        }
        Disk::Remove(change.Path);
    } else if (change.Action == FileChange::Kind::Append) {
        AppendBounded(change);
    } else if (change.Fault != Disk::Fault::None || !AlreadyHolds(change.Path, change.Bytes)) {
        // An injected failure is always tried, so that every write that a test fails is one that fails.
        Disk::Replace(change.Path, change.Bytes, change.Fault);
    }
}

} // namespace

// The thread starts at once and uses the other members, so it must stay the last one declared.
OrderedWriter::OrderedWriter() : _thread(&OrderedWriter::Work, this) {}

OrderedWriter::~OrderedWriter() {
    {
        const std::lock_guard lock(_mutex);
        _isClosing = true;
    }
    _changed.notify_all();
    _thread.join();
}

void OrderedWriter::Add(FileChange change) {
    {
        const std::lock_guard lock(_mutex);
        DropSupersededBy(change);
        // Decided before the change is moved away. A write that is to fail stays out of _latest,
        // so no later one can drop it.
        const bool isLatest = change.Action == FileChange::Kind::ReplaceLatest && change.Fault == Disk::Fault::None;
        _waiting.push_back(std::make_shared<const FileChange>(std::move(change)));
        if (isLatest) {
            _latest[_waiting.back()->Path.native()] = std::prev(_waiting.end());
        }
    }
    // Waking only one thread could pick one that waits for idleness and leave the worker asleep.
    _changed.notify_all();
}

std::vector<OrderedWriter::Change> OrderedWriter::Unfinished() const {
    const std::lock_guard lock(_mutex);
    std::vector<Change> changes(_waiting.begin(), _waiting.end());
    if (_current) {
        changes.insert(changes.begin(), _current);
    }
    return changes;
}

void OrderedWriter::WaitUntilIdle() const {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_current; });
}

std::vector<std::exception_ptr> OrderedWriter::TakeFailures() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
}

// Whenever the process dies, the disk must show a state that the app has been in. So an ordered write replaces only the
// one directly before it.
void OrderedWriter::DropSupersededBy(const FileChange& change) {
    if (change.Fault != Disk::Fault::None) {
        return;
    }
    if (change.Action == FileChange::Kind::ReplaceLatest) {
        // Each one drops the one before, so at most one waits for each file.
        if (const auto found = _latest.find(change.Path.native()); found != _latest.end()) {
            // Erasing from a list keeps the iterators to its other entries valid, which _latest
            // relies on.
            _waiting.erase(found->second);
            _latest.erase(found);
        }
    } else if (change.Action == FileChange::Kind::Replace && !_waiting.empty()) {
        // Writes to A, B and A again all stay, because the last in the queue is B. Writes to A and
        // A keep only the second.
        const FileChange& older = *_waiting.back();
        if (older.Action == change.Action && older.Fault == Disk::Fault::None && older.Path == change.Path) {
            _waiting.pop_back();
        }
    }
}

void OrderedWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _isClosing; });
        // An empty queue here means closing, so whatever still waited has been applied before the
        // thread ends.
        if (_waiting.empty()) {
            return;
        }
        // The front may be a different change to the same path, so the iterators are compared too.
        // An entry left behind would point to a removed element.
        if (const auto found = _latest.find(_waiting.front()->Path.native());
            found != _latest.end() && found->second == _waiting.begin()) {
            _latest.erase(found);
        }
        _current = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        try {
            Apply(*_current);
            lock.lock();
        } catch (const std::exception&) {
            lock.lock();
            _failures.push_back(std::current_exception());
        }
        // The failure is stored under the same lock before this, so whoever sees the writer idle
        // also finds the failure.
        _current.reset();
        _changed.notify_all();
    }
}

} // namespace Brindle
