/*
 * Opens the SQLite file at first use, creates its tables and gives the other tables transactional
 * access to it. Work passed to `Write` runs inside `Read`, which supplies the connection and turns
 * SQLite errors into `BackendError`. Only the outermost `Write` opens a transaction, and
 * `_isWriting` tells nested ones to join it. The log is moved into the file on opening and when
 * the application pauses.
 */
#include "Platform/Backend/Embedded/BackendDatabase.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/WriteFaults.h"
#include "Platform/Storage/WriteJournal.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

// A checkpoint waits for the disk, so it is left to the start, pauses and the end. The automatic one is a last resort,
// at 256 MB or some 30,000 commits.
constexpr const char* Schema = R"(
    PRAGMA wal_autocheckpoint = 65536;
    PRAGMA secure_delete = ON;
    BEGIN;
    CREATE TABLE IF NOT EXISTS Documents (
        Collection TEXT NOT NULL, Id TEXT NOT NULL, Fields BLOB NOT NULL, PRIMARY KEY (Collection, Id)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS SeededCollections (Name TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS Accounts (
        UserId TEXT PRIMARY KEY, DisplayName TEXT NOT NULL, AwaitsDocument INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS Logins (
        Provider TEXT NOT NULL, Email TEXT NOT NULL COLLATE NOCASE, UserId TEXT NOT NULL, PasswordHash TEXT NOT NULL,
        PRIMARY KEY (Email, Provider));
    CREATE TABLE IF NOT EXISTS ActivatedValues (Key TEXT PRIMARY KEY, Value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS State (Key TEXT PRIMARY KEY, Value);
    COMMIT;
)";

// The first commit to an empty log syncs its header, so one is made right away instead of in the middle of a game.
constexpr const char* Checkpoint = "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA user_version = 1";

// Returns why the file is damaged, or nothing after handing the sound connection over in `opened`.
// On damage the local connection goes out of scope on return, before the caller moves the file
// aside.
std::optional<std::string> FindDamage(const std::filesystem::path& file, std::optional<SqliteDatabase>& opened) {
    try {
        SqliteDatabase database(file);
        // The check stops at the first problem and answers "ok" in a single row when there is
        // none. Its statement ends with this `if`, before the connection is moved.
        if (SqliteStatement check = database.Query("PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok") {
            return "it fails the integrity check";
        }
        opened = std::move(database);
        return std::nullopt;
    } catch (const SqliteError& error) {
        // Other errors, such as a locked file, say nothing about the content. They go on to the
        // caller, so a sound file is not put aside and replaced by an empty one.
        if (!error.IsDamage()) {
            throw;
        }
        return error.what();
    }
}

// `database` holds a connection after either branch: the checked one, or one to a new file. The
// schema creates only what is missing, so it can run at each opening.
SqliteDatabase OpenSound(const std::filesystem::path& file) {
    std::optional<SqliteDatabase> database;
    if (const std::optional<std::string> damage = FindDamage(file, database)) {
        Disk::KeepAside(file, *damage);
        database.emplace(file);
    }
    database->ExecuteScript(Schema);
    database->ExecuteScript(Checkpoint);
    return std::move(*database);
}

} // namespace

// The file is not opened here, so a failure to open it shows up at the first `Read` or `Write`.
BackendDatabase::BackendDatabase(DataFolder& folder, WriteFaults& faults)
    : _file(folder.PathOf(FileName)), _faults(faults) {
    Application::OnPauseChanged().Add(this, &BackendDatabase::CheckpointOnPause);
}

// A nested call runs straight in the open transaction. Its exception has to travel out through the
// outer work: if that work caught it, the changes made so far would be committed with the rest.
void BackendDatabase::Write(const std::function<void(SqliteDatabase&)>& work) {
    if (_isWriting) {
        work(Connection());
        return;
    }
    Read([&](SqliteDatabase& sql) {
        SqliteTransaction transaction(sql);
        _isWriting = true;
        try {
            work(sql);
        } catch (...) {
            // Left set, the flag would make the next `Write` take itself for a nested one and run
            // without a transaction.
            _isWriting = false;
            throw;
        }
        // Cleared before the commit, so a commit that throws leaves it right as well.
        _isWriting = false;
        // A failed write is met where a full disk would report it: in the commit, which writes the log.
        const bool mustFail = _faults.NextWriteFails(_file.native());
        // The digest is taken through the connection that writes, which sees its own changes even
        // before they are committed.
        WriteJournal::Around([&] { return std::vector<WriteJournal::Outcome>{{_file, Digest(sql)}}; },
                             [&] {
                                 if (mustFail) {
                                     SqliteFaults::FailNextWrite();
                                 }
                                 transaction.Commit();
                                 // A commit that changed nothing writes nothing; it fails all the same.
                                 if (mustFail && SqliteFaults::CancelUnmet()) {
                                     throw BackendError(BackendErrorCode::Internal, "database or disk is full");
                                 }
                             });
    });
}

// A missing row and a row holding NULL both read as no value.
std::optional<std::string> BackendDatabase::State(std::string_view key) {
    return Read([&](SqliteDatabase& sql) {
        SqliteStatement row = sql.Query("SELECT Value FROM State WHERE Key = ? AND Value IS NOT NULL", key);
        return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
    });
}

void BackendDatabase::SetState(std::string_view key, const std::optional<std::string>& value) {
    Write([&](SqliteDatabase& sql) { sql.Execute("REPLACE INTO State VALUES (?, ?)", key, value); });
}

// The first call inserts 1 and later ones add 1 to the stored value, giving 1, 2, 3. Inside an
// outer `Write` that fails, the step is undone and the number is given out again. The counter is a
// row of State, so "Counter" must not be used as a key for `SetState`.
std::int64_t BackendDatabase::NextNumber() {
    std::int64_t number = 0;
    Write([&](SqliteDatabase& sql) {
        SqliteStatement row = sql.Query(
            "INSERT INTO State VALUES ('Counter', 1) ON CONFLICT DO UPDATE SET Value = Value + 1 RETURNING Value");
        // Stepping until no row is left runs the statement to its end before the transaction is
        // committed.
        while (row.Step()) {
            number = row.Integer(0);
        }
    });
    return number;
}

// Each value is preceded by its length, so different splits cannot look alike: "ab", "c" becomes
// "2:ab1:c" and "a", "bc" becomes "1:a2:bc". NULL is written as "n", and a bar begins each table.
// A new table or column must be added to the list with its column count, or the digest will not
// notice changes in it.
std::optional<std::string> BackendDatabase::Digest(SqliteDatabase& sql) {
    // Every column of every table, in the order of its key.
    constexpr std::pair<const char*, int> Tables[] = {
        {"SELECT Collection, Id, Fields FROM Documents ORDER BY Collection, Id", 3},
        {"SELECT Name FROM SeededCollections ORDER BY Name", 1},
        {"SELECT UserId, DisplayName, AwaitsDocument FROM Accounts ORDER BY UserId", 3},
        {"SELECT Provider, Email, UserId, PasswordHash FROM Logins ORDER BY Email, Provider", 4},
        {"SELECT Key, Value FROM ActivatedValues ORDER BY Key", 2},
        {"SELECT Key, Value FROM State ORDER BY Key", 2},
    };
    // A file that a process made and was stopped before its tables holds nothing yet.
    if (SqliteStatement tables = sql.Query("SELECT count(*) FROM sqlite_master WHERE name = 'State'");
        !tables.Step() || tables.Integer(0) == 0) {
        return std::nullopt;
    }
    std::string rows;
    bool isEmpty = true;
    for (const auto& [query, columns] : Tables) {
        rows += '|';
        for (SqliteStatement row = sql.Query(query); row.Step();) {
            isEmpty = false;
            for (int column = 0; column < columns; ++column) {
                const std::string_view bytes = row.Bytes(column);
                rows += row.IsNull(column) ? std::string("n") : fmt::format("{}:", bytes.size());
                rows += bytes;
            }
        }
    }
    return isEmpty ? std::nullopt : std::optional(Crypto::Sha256Hex(rows));
}

// Does nothing on resuming or while the file has not been opened. A failure is only logged,
// because the commits remain readable in the log.
void BackendDatabase::CheckpointOnPause() {
    if (!_connection || !Application::IsPaused()) {
        return;
    }
    try {
        _connection->ExecuteScript(Checkpoint);
    } catch (const SqliteError& error) {
        Log::Warning(std::string("The backend's log stays in place: ") + error.what());
    }
}

// If opening throws, `_connection` stays empty and the next use tries again.
SqliteDatabase& BackendDatabase::Connection() {
    if (!_connection) {
        _connection = OpenSound(_file);
    }
    return *_connection;
}

} // namespace Brindle
