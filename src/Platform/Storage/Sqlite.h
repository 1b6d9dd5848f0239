#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Brindle {

/// Every failure of SQLite, with its message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    /// Whether the file is no sound database, as opposed to a full disk or a faulty statement.
    bool IsDamage() const;

private:
    int _code;
};

/// Marks a parameter as bytes instead of text.
struct SqliteBlob {
    std::string_view Bytes;
};

/// A query with its parameters bound: `while (rows.Step()) { rows.Text(0); }`. Columns count from 0. It must not
/// outlive its database.
class SqliteStatement {
public:
    /// Moves to the next row; false when there is none.
    bool Step();

    bool IsNull(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const { return std::string(Bytes(column)); }
    /// Valid until the next `Step`.
    std::string_view Bytes(int column) const;

private:
    friend class SqliteDatabase;

    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    SqliteStatement(sqlite3* connection, const char* sql);

    void Bind(int index, std::nullopt_t);
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    void Bind(int index, SqliteBlob blob);
    void Bind(int index, std::integral auto value) { Bind(index, static_cast<std::int64_t>(value)); }
    template <typename T>
    void Bind(int index, const std::optional<T>& value) {
        value ? Bind(index, *value) : Bind(index, std::nullopt);
    }
    void Check(int code) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
};

enum class SqliteOpenMode { CreateIfMissing, MustExist };

/// One connection to a database file. Values reach SQL only as bound `?` parameters: integers, reals, texts,
/// `SqliteBlob`, and optionals of those. The journal is a write-ahead log, so a commit survives a killed process
/// without waiting for the disk.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file, SqliteOpenMode mode = SqliteOpenMode::CreateIfMissing);

    /// Runs statements without parameters, separated by semicolons.
    void ExecuteScript(const char* sql);

    /// Runs one statement to its end and returns the number of rows that it changed.
    template <typename... Parameters>
    int Execute(const char* sql, const Parameters&... parameters) {
        SqliteStatement statement = Query(sql, parameters...);
        while (statement.Step()) {
        }
        return ChangedRows();
    }

    template <typename... Parameters>
    [[nodiscard]] SqliteStatement Query(const char* sql, const Parameters&... parameters) {
        SqliteStatement statement(_connection.get(), sql);
        [[maybe_unused]] int index = 0;
        (statement.Bind(++index, parameters), ...);
        return statement;
    }

    std::int64_t LastInsertedRowId() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    int ChangedRows() const;

    std::unique_ptr<sqlite3, Closer> _connection;
};

/// Fails SQLite's next write to a file as a full disk would, with part of its bytes written, so that a test meets the
/// failure where the disk would report it. For the calling thread.
namespace SqliteFaults {
void FailNextWrite();
/// Drops a failure that no write has met yet, and tells whether there was one.
bool CancelUnmet();
} // namespace SqliteFaults

/// Rolls back when it ends without `Commit`. Transactions nest.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    ~SqliteTransaction();

    void Commit();

private:
    SqliteDatabase& _database;
    bool _isCommitted = false;
};

} // namespace Brindle
