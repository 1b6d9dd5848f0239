#pragma once

#include "Engine/Core/Lifetime.h"
#include "Platform/Backend/BackendError.h"
#include "Platform/Storage/Sqlite.h"

#include <functional>
#include <optional>

namespace Brindle {

class DataFolder;
class WriteFaults;

/// The embedded backend's one file. It is opened at its first use; a damaged one is kept aside and begun anew.
class BackendDatabase final : public Owner {
public:
    static constexpr std::string_view FileName = "backend.db";

    BackendDatabase(DataFolder& folder, WriteFaults& faults);

    /// Runs queries. This and `Write` report every failure of the file as a `BackendError`.
    template <typename Work>
    auto Read(Work work) {
        try {
            return work(Connection());
        } catch (const SqliteError& error) {
            throw BackendError(error.IsDamage() ? BackendErrorCode::DataLoss : BackendErrorCode::Internal,
                               error.what());
        }
    }
    /// Commits all of the work or none. A write inside another one is part of it.
    void Write(const std::function<void(SqliteDatabase&)>& work);

    /// The backend's own few notes.
    std::optional<std::string> State(std::string_view key);
    void SetState(std::string_view key, const std::optional<std::string>& value);
    /// Counts up from 1 for the life of the file.
    std::int64_t NextNumber();

    /// A digest of every row, or nothing when there are none: two files hold the same data when their digests are
    /// equal. For tests that compare what a file holds with what was written.
    static std::optional<std::string> Digest(SqliteDatabase& sql);

private:
    /// Moves the log into the file and waits for the disk, which commits never do.
    void CheckpointOnPause();
    SqliteDatabase& Connection();

    std::filesystem::path _file;
    WriteFaults& _faults;
    std::optional<SqliteDatabase> _connection;
    bool _isWriting = false;
};

} // namespace Brindle
