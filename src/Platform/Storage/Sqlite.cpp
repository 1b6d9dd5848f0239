#include "Platform/Storage/Sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Brindle {

namespace {

void CheckResult(sqlite3* connection, int code) {
    if (code != SQLITE_OK) {
        throw SqliteError(code, sqlite3_errmsg(connection));
    }
}

// SQLite would make the file readable by everyone. Its journal files copy the mode of the database.
void CreateOwnerOnly(const std::filesystem::path& file) {
    if (int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        descriptor >= 0) {
        close(descriptor);
    }
}

// SQLite binds a null pointer as NULL, and an empty view may hold one.
const char* NonNull(std::string_view text) {
    return text.empty() ? "" : text.data();
}

} // namespace

bool SqliteError::IsDamage() const {
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB;
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    CheckResult(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    _statement.reset(statement);
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(_statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        Check(code);
    }
    return code == SQLITE_ROW;
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

double SqliteStatement::Real(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string_view SqliteStatement::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

void SqliteStatement::Bind(int index, std::nullopt_t) {
    Check(sqlite3_bind_null(_statement.get(), index));
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement.get(), index, value));
}

void SqliteStatement::Bind(int index, double value) {
    Check(sqlite3_bind_double(_statement.get(), index, value));
}

void SqliteStatement::Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text64(_statement.get(), index, NonNull(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::Bind(int index, SqliteBlob blob) {
    Check(sqlite3_bind_blob64(_statement.get(), index, NonNull(blob.Bytes), blob.Bytes.size(), SQLITE_TRANSIENT));
}

void SqliteStatement::Check(int code) const {
    CheckResult(sqlite3_db_handle(_statement.get()), code);
}

void SqliteDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, SqliteOpenMode mode) {
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == SqliteOpenMode::CreateIfMissing) {
        flags |= SQLITE_OPEN_CREATE;
        if (file != ":memory:") {
            CreateOwnerOnly(file);
        }
    }
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    CheckResult(connection, code);
    ExecuteScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

void SqliteDatabase::ExecuteScript(const char* sql) {
    CheckResult(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

std::int64_t SqliteDatabase::LastInsertedRowId() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

int SqliteDatabase::ChangedRows() const {
    return sqlite3_changes(_connection.get());
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : _database(database) {
    _database.ExecuteScript("SAVEPOINT change");
}

SqliteTransaction::~SqliteTransaction() {
    if (_isCommitted) {
        return;
    }
    try {
        _database.ExecuteScript("ROLLBACK TO change; RELEASE change");
    } catch (const SqliteError&) {
        // After a full disk or an I/O error SQLite has already rolled everything back.
    }
}

void SqliteTransaction::Commit() {
    _database.ExecuteScript("RELEASE change");
    _isCommitted = true;
}

} // namespace Brindle
