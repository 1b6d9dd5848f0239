#pragma once

#include "Engine/Core/Event.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

class DataFolder;
class OrderedWriter;
class WriteFaults;
struct FileChange;

/// The files of the data folder, by names such as "Records/settings.json" (see `DataFolder::PathOf`). Changes return at
/// once and reach the disk in order, each whole or not at all, and reads already see them. The store is drained when
/// the app pauses or quits.
class FileStore : public Owner {
public:
    FileStore(DataFolder& folder, WriteFaults& faults);
    ~FileStore() override;

    /// A name directly inside `folder` for any key, however odd. `PercentDecode` turns its last part back into the key.
    static std::string NameFor(std::string_view folder, std::string_view key);

    /// Nothing for a missing file, and for an unreadable one, which is kept aside.
    std::optional<std::string> Read(std::string_view name);
    /// Whether there is such a file or folder.
    bool Exists(std::string_view name) const;
    /// The sorted names of the files and folders directly inside a folder; "" is the data folder itself.
    std::vector<std::string> List(std::string_view folder) const;

    /// Makes the folders on the way. Bytes that are already on the disk are not written again.
    void Write(std::string_view name, std::string bytes);
    /// For a file that changes often and on which no other depends: it drops its earlier writes that still wait.
    void WriteLatest(std::string_view name, std::string bytes);
    /// Adds to a log, which first becomes "<name>.old" if it would outgrow `maximumBytes`.
    void Append(std::string_view name, std::string bytes, std::size_t maximumBytes);
    /// Deletes a file, or a folder with all that is in it.
    void Delete(std::string_view name);
    /// Logs that a file is damaged and renames it, so that it counts as missing but is not lost.
    void KeepAside(std::string_view name, std::string_view reason);

    /// Waits until every change so far has been made.
    void Drain();

    /// A change failed and left the file as it was. It has been logged. This comes on a later frame, or in `Drain`.
    Event<std::exception_ptr> WriteFailed;

private:
    void Change(FileChange change);
    void ReportFailures();

    DataFolder& _folder;
    WriteFaults& _faults;
    std::unique_ptr<OrderedWriter> _writer;
};

} // namespace Brindle
