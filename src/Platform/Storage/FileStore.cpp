/*
 * Turns names in the data folder into paths and queues each change for a background writer, so
 * that a caller normally does not wait for the disk. Reads, existence checks and listings combine
 * the disk with the writer's unfinished changes, which makes a change visible as soon as it is
 * queued. Failures collect in the writer until ReportFailures takes them, on a platform frame or
 * in Drain, and tells the listeners on the calling thread. While the app is paused, a change
 * returns only when the writer is idle.
 */
#include "Platform/Storage/FileStore.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/OrderedWriter.h"
#include "Platform/Storage/WriteFaults.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <system_error>

namespace Brindle {

namespace fs = std::filesystem;

namespace {

using Kind = FileChange::Kind;

// The character after the prefix must be a slash, so "a/bc" is not inside "a/b". Equal paths give
// false, because the index then meets the string's terminating zero.
bool IsInside(const fs::path& path, const fs::path& folder) {
    return path.native().starts_with(folder.native()) && path.native()[folder.native().size()] == '/';
}

bool Deletes(const FileChange& change, const fs::path& path) {
    return change.Action == Kind::Delete && (path == change.Path || IsInside(path, change.Path));
}

/// The newest unfinished change that decides whether there is something at a path.
OrderedWriter::Change LastChangeOf(const OrderedWriter& writer, const fs::path& path) {
    const std::vector<OrderedWriter::Change> changes = writer.Unfinished();
    // Searched from the newest back. For the path "a" a write to "a/b" counts too, since it needs
    // the folder "a" to exist, and for "a/b" a delete of "a" counts.
    const auto last = std::find_if(changes.rbegin(), changes.rend(), [&](const OrderedWriter::Change& change) {
        return change->Action == Kind::Delete ? Deletes(*change, path)
                                              : change->Path == path || IsInside(change->Path, path);
    });
    return last != changes.rend() ? *last : nullptr;
}

} // namespace

FileStore::FileStore(DataFolder& folder, WriteFaults& faults)
    : _folder(folder), _faults(faults), _writer(std::make_unique<OrderedWriter>()) {
    OnFrame(FramePhase::Platform).Add(this, &FileStore::ReportFailures);
    Application::OnPauseChanged().Add(this, &FileStore::Drain);
    Application::OnQuit().Add(this, &FileStore::Drain);
}

FileStore::~FileStore() {
    // With the listeners removed first, failures that this last drain finds are logged but handed
    // to nobody.
    WriteFailed.Clear();
    Drain();
}

std::string FileStore::NameFor(std::string_view folder, std::string_view key) {
    // Without dots a key can neither climb out of the folder nor meet a file that was kept aside.
    return fmt::format("{}/{}", folder, ReplaceAll(PercentEncode(key), ".", "%2E"));
}

std::optional<std::string> FileStore::Read(std::string_view name) {
    const fs::path path = _folder.PathOf(name);
    if (const OrderedWriter::Change change = LastChangeOf(*_writer, path)) {
        // A change to something below this path means that the path is a folder, which has no
        // bytes to give.
        if (change->Action == Kind::Delete || change->Path != path) {
            return std::nullopt;
        }
        // A replacement carries the whole contents, so memory can answer. An append holds only the
        // new tail, so the file itself is read once the writer is idle.
        if (change->Action != Kind::Append) {
            return change->Bytes;
        }
        _writer->WaitUntilIdle();
    }
    try {
        return Disk::Read(path);
    } catch (const std::system_error& error) {
        // A folder is not a damaged file, so it keeps its name.
        if (error.code() != std::errc::is_a_directory) {
            KeepAside(name, error.code().message());
        }
        return std::nullopt;
    }
}

bool FileStore::Exists(std::string_view name) const {
    const fs::path path = _folder.PathOf(name);
    const OrderedWriter::Change change = LastChangeOf(*_writer, path);
    std::error_code error;
    return change ? change->Action != Kind::Delete : fs::exists(path, error);
}

std::vector<std::string> FileStore::List(std::string_view folder) const {
    const fs::path path = folder.empty() ? _folder.Root() : _folder.PathOf(folder);
    // Taken before the disk is read: a change that finishes in between is merely counted twice.
    const std::vector<OrderedWriter::Change> changes = _writer->Unfinished();

    std::set<std::string> names;
    std::error_code error;
    // An error, such as a missing folder, ends the loop. Names from unfinished changes can still
    // be added below.
    for (fs::directory_iterator entry(path, error); entry != fs::directory_iterator(); entry.increment(error)) {
        if (std::string name = entry->path().filename(); !name.starts_with('.')) {
            names.insert(std::move(name));
        }
    }
    // Replayed oldest first, because a later change can undo an earlier one: a write to "a/x" and
    // then a delete of "a" leave no "x" in the list of "a".
    for (const OrderedWriter::Change& change : changes) {
        if (change->Action == Kind::Delete) {
            std::erase_if(names, [&](const std::string& name) { return Deletes(*change, path / name); });
        } else if (IsInside(change->Path, path)) {
            // Only the first part below the folder is listed, so a write to "a/b/c" adds "b" to
            // the list of "a".
            names.insert(*change->Path.lexically_relative(path).begin());
        }
    }
    return {names.begin(), names.end()};
}

void FileStore::Write(std::string_view name, std::string bytes) {
    Change({Kind::Replace, _folder.PathOf(name), std::move(bytes)});
}

void FileStore::WriteLatest(std::string_view name, std::string bytes) {
    Change({Kind::ReplaceLatest, _folder.PathOf(name), std::move(bytes)});
}

void FileStore::Append(std::string_view name, std::string bytes, std::size_t maximumBytes) {
    Change({Kind::Append, _folder.PathOf(name), std::move(bytes), maximumBytes});
}

void FileStore::Delete(std::string_view name) {
    Change({Kind::Delete, _folder.PathOf(name)});
}

void FileStore::KeepAside(std::string_view name, std::string_view reason) {
    // Earlier changes to the file must land first, or one of them could write it again after the
    // rename.
    _writer->WaitUntilIdle();
    Disk::KeepAside(_folder.PathOf(name), reason);
}

void FileStore::Drain() {
    _writer->WaitUntilIdle();
    ReportFailures();
}

void FileStore::Change(FileChange change) {
    // The path is read here, before the change is moved into the writer.
    const bool mustFail = (change.Fault = _faults.NextFileWriteFault(change.Path.native())) != Disk::Fault::None;
    _writer->Add(std::move(change));
    // Others save in answer to the pause, after it has drained this store. Waiting for an injected failure makes a run
    // with one repeatable.
    if (Application::IsPaused() || mustFail) {
        _writer->WaitUntilIdle();
    }
}

void FileStore::ReportFailures() {
    // The failures leave the writer before a listener runs, so a listener that drains the store
    // does not meet the same ones again.
    for (const std::exception_ptr& failure : _writer->TakeFailures()) {
        Log::Error("Could not write " + Failures::Describe(failure));
        WriteFailed.Invoke(failure);
    }
}

} // namespace Brindle
