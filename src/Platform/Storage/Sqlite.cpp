/*
 * Wraps SQLite connections, statements and savepoints in objects that release them, and turns
 * error codes into exceptions through CheckResult. Every connection opens through a registered
 * file layer that forwards to the system's own, except that a write can be made to fail once on
 * request. The request is a flag of the current thread, so it must be made on the thread that will
 * write. A transaction rolls back when it is destroyed without a successful commit.
 */
#include "Platform/Storage/Sqlite.h"

#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Brindle {

namespace {

// The message belongs to the connection's latest call, so this must directly follow the call that
// failed. SQLite also accepts a null connection here and answers with its out-of-memory text.
void CheckResult(sqlite3* connection, int code) {
    if (code != SQLITE_OK) {
        throw SqliteError(code, sqlite3_errmsg(connection));
    }
}

// SQLite would make the file readable by everyone. Its journal files copy the mode of the database.
void CreateOwnerOnly(const std::filesystem::path& file) {
    // O_EXCL leaves an existing file and its mode alone. Failures are passed over here, because
    // opening the database afterwards reports a file that cannot be used.
    if (int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        descriptor >= 0) {
        close(descriptor);
    }
}

// SQLite binds a null pointer as NULL, and an empty view may hold one.
const char* NonNull(std::string_view text) {
    return text.empty() ? "" : text.data();
}

// SQLite writes on the thread that asks it to, so a failure asked for meets only that thread's writes.
thread_local bool IsFailingNextWrite = false;

/// The system's file layer of SQLite with a seam in its writes. It serves every connection, so that a failure can be
/// asked of any.
namespace FaultLayer {

constexpr const char* Name = "brindle-faults";

// SQLite sees only a pointer to Base, so it must stay the first member for the casts to work. Real
// points to the system's file object, which lies directly behind this one.
struct File {
    sqlite3_file Base;
    sqlite3_file* Real;
};

sqlite3_vfs* System = nullptr;

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real;
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    sqlite3_file* real = RealOf(file);
    // The flag is cleared as it is read, so one request fails one write. Half of the bytes still
    // go out, 2048 of 4096 for instance, as when a disk fills up midway.
    if (std::exchange(IsFailingNextWrite, false)) {
        real->pMethods->xWrite(real, bytes, count / 2, offset);
        return SQLITE_FULL;
    }
    return real->pMethods->xWrite(real, bytes, count, offset);
}

// Each method but the write hands on to the system's own.
template <auto Member, class... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* real = RealOf(file);
    return (real->pMethods->*Member)(real, arguments...);
}

// After a failed open the system's file may have no methods, and then there is nothing to close.
int Close(sqlite3_file* file) {
    sqlite3_file* real = RealOf(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

// It returns nothing, so the forwarding template, which returns a code, does not fit.
void ShmBarrier(sqlite3_file* file) {
    sqlite3_file* real = RealOf(file);
    real->pMethods->xShmBarrier(real);
}

// Version 3 tells SQLite that the shared-memory and fetch methods exist. The forwarders call the
// system's methods unchecked, so its table must have them as well.
const sqlite3_io_methods Methods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = Write,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = Forward<&sqlite3_io_methods::xSync, int>,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<File*>(file);
    // SQLite allocates szOsFile bytes for each file, which Register makes large enough for the
    // wrapper and the system's object behind it.
    wrapper->Real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    // Cleared first, so that the check after the open can tell whether the system has set any
    // methods.
    wrapper->Real->pMethods = nullptr;
    const int code = System->xOpen(System, name, wrapper->Real, flags, outFlags);
    // SQLite calls close even after a failed open, when the methods are set.
    wrapper->Base.pMethods = wrapper->Real->pMethods ? &Methods : nullptr;
    return code;
}

const char* Register() {
    static std::once_flag once;
    // SQLite keeps a pointer to the registered layer, hence the static object and a single
    // registration however many connections open.
    std::call_once(once, [] {
        System = sqlite3_vfs_find(nullptr);
        // The copy takes over the system's other functions, such as deleting files, and only the
        // name, size, open function and list link are changed.
        static sqlite3_vfs layer = *System;
        layer.zName = Name;
        layer.szOsFile = static_cast<int>(sizeof(File)) + System->szOsFile;
        layer.xOpen = Open;
        layer.pNext = nullptr;
        // The zero keeps the system's layer as the default, so a connection must ask for this one
        // by name.
        sqlite3_vfs_register(&layer, 0);
    });
    return Name;
}

} // namespace FaultLayer

} // namespace

void SqliteFaults::FailNextWrite() {
    IsFailingNextWrite = true;
}

bool SqliteFaults::CancelUnmet() {
    // True means that no write has met the requested failure yet. Clearing it keeps it from
    // hitting a later, unrelated write on this thread.
    return std::exchange(IsFailingNextWrite, false);
}

bool SqliteError::IsDamage() const {
    // Results are primary codes unless a connection turns extended ones on, so comparing whole
    // codes is enough.
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB;
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // SQLite leaves the statement null on failure, so nothing is lost when this throws. It
    // compiles only the first statement in the text.
    CheckResult(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    _statement.reset(statement);
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(_statement.get());
    // A row and the end are both successes but differ from SQLITE_OK, so they must not reach
    // Check, which would throw.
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
    // The view points into SQLite's memory and ends with the next step or the statement. The
    // pointer is fetched before the length, as fetching it may convert the value. NULL gives an
    // empty view.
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
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's view need not outlive
    // this call.
    Check(sqlite3_bind_text64(_statement.get(), index, NonNull(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::Bind(int index, SqliteBlob blob) {
    Check(sqlite3_bind_blob64(_statement.get(), index, NonNull(blob.Bytes), blob.Bytes.size(), SQLITE_TRANSIENT));
}

void SqliteStatement::Check(int code) const {
    // The statement knows its connection, so it need not keep one of its own for error messages.
    CheckResult(sqlite3_db_handle(_statement.get()), code);
}

void SqliteDatabase::Closer::operator()(sqlite3* connection) const {
    // This variant puts off the real closing until the last statement is finalized, so a statement
    // may outlive its database object.
    sqlite3_close_v2(connection);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, SqliteOpenMode mode) {
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == SqliteOpenMode::CreateIfMissing) {
        flags |= SQLITE_OPEN_CREATE;
        // This name means a database in memory, and creating it as a file would leave an empty one
        // in the working folder.
        if (file != ":memory:") {
            CreateOwnerOnly(file);
        }
    }
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, flags, FaultLayer::Register());
    // SQLite usually hands out a connection even when opening fails. Taking ownership before the
    // check gets it closed when the check throws.
    _connection.reset(connection);
    CheckResult(connection, code);
    // Opening alone does not read the file, so one that is no database throws here. In this mode a
    // power loss can undo the latest commits but does not damage the database. A database in
    // memory keeps its own journal mode without an error.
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
    // Outside a transaction a savepoint starts one, and inside it nests. The name refers to the
    // innermost savepoint, so nested objects must end in reverse order.
    _database.ExecuteScript("SAVEPOINT change");
}

SqliteTransaction::~SqliteTransaction() {
    if (_isCommitted) {
        return;
    }
    try {
        // Rolling back undoes the changes but leaves the savepoint open, so it must be released as
        // well. Throwing from a destructor would end the program.
        _database.ExecuteScript("ROLLBACK TO change; RELEASE change");
    } catch (const SqliteError&) {
        // After a full disk or an I/O error SQLite has already rolled everything back.
    }
}

void SqliteTransaction::Commit() {
    _database.ExecuteScript("RELEASE change");
    // Set only after the release has succeeded, so that a failed commit is still rolled back by
    // the destructor. Releasing a nested savepoint only merges its changes into the outer one.
    _isCommitted = true;
}

} // namespace Brindle
