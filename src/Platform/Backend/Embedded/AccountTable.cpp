/*
 * Keeps accounts and their logins in SQL tables, each user's document in the document table, and
 * the signed-in user as a note in the database state. Lookups go through `Read` and changes
 * through `Write`, whose nested calls join the outermost transaction, so a step that throws undoes
 * the whole change. An account starts out waiting for its document; `CreateUserDocument` writes
 * the defaults later and clears that mark.
 */
#include "Platform/Backend/Embedded/AccountTable.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Time.h"
#include "Platform/Backend/Embedded/BackendDatabase.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Security/IdGenerator.h"

namespace Brindle {

namespace {

constexpr std::string_view SignedInKey = "SignedInUser";
// Hex digits kept of the 64 that SHA-256 gives, which leaves 112 bits to tell ids apart.
constexpr std::size_t UserIdLength = 28;

// The hub knows a new user by the missing "UserDevicesData".
constexpr const char* NewUserFields = R"({
    "UserAppData": [
        {"Type": "SettingsUserAppDataEntity", "BackgroundMusicEnabled": true, "SoundEffectsEnabled": true,
         "PushNotificationsEnabled": true},
        {"Type": "WrapperUserAppDataEntity", "FirstEntry": true, "TutorialFinished": false, "GenderIsConfirmed": false,
         "TutorialStep": 0},
        {"Type": "SharedUserAppDataEntity", "Coins": 0, "TotalCoinsEarned": 0, "Gender": "Female", "DataContainer": [],
         "MessageToken": ""},
        {"Type": "MazeUserAppDataEntity", "FinishedLevels": [], "NumberOfRun": 0},
        {"Type": "RunnerUserAppDataEntity", "TutorialFinished": false, "NumberOfRun": 0},
        {"Type": "DressUpUserAppDataEntity", "TutorialFinished": false, "UnlockedItems": [],
         "CurrentlyEquippedInventoryItemIDs": []},
        {"Type": "ARUserAppDataEntity", "TutorialFinished": false, "NumberOfRun": 0},
        {"Type": "CookingUserAppDataEntity", "TutorialFinished": false, "NumberOfRun": 0}
    ],
    "ReferralInfo": {"ReferralRewardsEarned": 0, "ReferralRewardsApplied": 0, "RefereeProcessed": false}
})";

// Takes the first row at most. The query must select UserId and then DisplayName, as the columns
// are read by position.
std::optional<AccountUser> FirstUser(SqliteStatement row) {
    return row.Step() ? std::optional(AccountUser{row.Text(0), row.Text(1)}) : std::nullopt;
}

} // namespace

AccountTable::AccountTable(BackendDatabase& database, DocumentTable& documents, IIdGenerator& ids, AppBuild& build)
    : _database(database), _documents(documents), _ids(ids), _build(build) {}

std::optional<AccountUser> AccountTable::Find(const std::string& userId) {
    return _database.Read([&](SqliteDatabase& sql) {
        return FirstUser(sql.Query("SELECT UserId, DisplayName FROM Accounts WHERE UserId = ?", userId));
    });
}

// At most one row can match, since Email and Provider together are the key of Logins. The NOCASE
// collation of the Email column makes the comparison ignore case.
std::optional<AccountUser> AccountTable::FindByLogin(const std::string& provider, const std::string& email) {
    return _database.Read([&](SqliteDatabase& sql) {
        return FirstUser(sql.Query(
            "SELECT UserId, DisplayName FROM Accounts JOIN Logins USING (UserId) WHERE Provider = ? AND Email = ?",
            provider, email));
    });
}

// No value means that the address has no password login; it may still have logins of other
// providers.
std::optional<std::string> AccountTable::PasswordHash(const std::string& email) {
    return _database.Read([&](SqliteDatabase& sql) {
        SqliteStatement row =
            sql.Query("SELECT PasswordHash FROM Logins WHERE Provider = ? AND Email = ?", PasswordProvider, email);
        return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
    });
}

std::vector<std::string> AccountTable::Providers(const std::string& email) {
    return _database.Read([&](SqliteDatabase& sql) {
        std::vector<std::string> providers;
        SqliteStatement rows = sql.Query("SELECT Provider FROM Logins WHERE Email = ? ORDER BY Provider", email);
        while (rows.Step()) {
            providers.push_back(rows.Text(0));
        }
        return providers;
    });
}

// Looks at Logins alone, so an id that belongs to no account counts as anonymous too.
bool AccountTable::IsAnonymous(const std::string& userId) {
    return _database.Read(
        [&](SqliteDatabase& sql) { return !sql.Query("SELECT 1 FROM Logins WHERE UserId = ?", userId).Step(); });
}

// The counter, the account row and the login share one transaction. When `AddLogin` refuses the
// login, the exception leaves the outer `Write` and no account without a login stays behind.
AccountUser AccountTable::Create(const std::optional<Login>& login) {
    AccountUser user{.DisplayName = login ? login->DisplayName : ""};
    _database.Write([&](SqliteDatabase& sql) {
        // The stored number keeps ids apart when a seeded generator starts again on the same file.
        user.UserId =
            Crypto::Sha256Hex(fmt::format("{}:{}", _ids.NewId(), _database.NextNumber())).substr(0, UserIdLength);
        // TRUE sets AwaitsDocument, the mark that `CreateUserDocument` looks for.
        sql.Execute("INSERT INTO Accounts VALUES (?, ?, TRUE)", user.UserId, user.DisplayName);
        if (login) {
            AddLogin(user.UserId, *login);
        }
    });
    return user;
}

// One account may use the same address with several providers, but no two accounts may share an
// address. Both checks run in the same transaction as the insert, so a refused login changes
// nothing.
void AccountTable::AddLogin(const std::string& userId, const Login& login) {
    _database.Write([&](SqliteDatabase& sql) {
        // Matches the address in another account, or in any account under the same provider.
        // Linking the same password login twice therefore ends here with `EmailAlreadyInUse`, not
        // at the next check.
        if (sql.Query("SELECT 1 FROM Logins WHERE Email = ? AND (UserId <> ? OR Provider = ?)", login.Email, userId,
                      login.Provider)
                .Step()) {
            throw BackendError(BackendErrorCode::EmailAlreadyInUse, "The e-mail address is already in use");
        }
        // What is left to catch is a second login of one provider with a different address.
        if (sql.Query("SELECT 1 FROM Logins WHERE UserId = ? AND Provider = ?", userId, login.Provider).Step()) {
            throw BackendError(BackendErrorCode::ProviderAlreadyLinked, "The account is already linked in this way");
        }
        sql.Execute("INSERT INTO Logins VALUES (?, ?, ?, ?)", login.Provider, login.Email, userId, login.PasswordHash);
        sql.Execute("UPDATE Accounts SET DisplayName = ? WHERE UserId = ? AND DisplayName = ''", login.DisplayName,
                    userId);
    });
}

// Can be called again without harm: once the document is made the mark is gone and the call
// returns. An account deleted in the meantime has no row, so it gets no document either.
void AccountTable::CreateUserDocument(const std::string& userId) {
    const bool isAwaited = _database.Read([&](SqliteDatabase& sql) {
        return sql.Query("SELECT 1 FROM Accounts WHERE UserId = ? AND AwaitsDocument", userId).Step();
    });
    if (!isAwaited) {
        return;
    }
    DocumentMap fields = DocumentValue::FromJson(ParseJson(NewUserFields)).As<DocumentMap>();
    fields["CreatedAt"] = Time::UtcNow();
    fields["CreatedInAppVersion"] = _build.Version;
    fields["CreatedInAppBuildNumber"] = _build.BuildNumber;
    _database.Write([&](SqliteDatabase& sql) {
        // What the app has written in the meantime holds over the defaults.
        DocumentMap merged = _documents.Get(UserDocumentPath(userId)).Fields;
        // `merge` moves over just the keys that `merged` lacks, so a field already stored stays
        // whole. It works on top-level fields: a stored "ReferralInfo" is not filled up with
        // defaults from inside.
        merged.merge(fields);
        _documents.Set(UserDocumentPath(userId), merged);
        // Cleared in the transaction that writes the document, so after a failed write the account
        // still waits and a later call can try again.
        sql.Execute("UPDATE Accounts SET AwaitsDocument = FALSE WHERE UserId = ?", userId);
    });
}

// Rows and documents go together or not at all. The signed-in note is not touched; `SignedInUser`
// copes with one that names a deleted account.
void AccountTable::Delete(const std::string& userId) {
    _database.Write([&](SqliteDatabase& sql) {
        sql.Execute("DELETE FROM Accounts WHERE UserId = ?", userId);
        sql.Execute("DELETE FROM Logins WHERE UserId = ?", userId);
        _documents.DeleteWithSubcollections(UserDocumentPath(userId));
    });
}

// Looks the account up anew each time, so a noted id without an account gives nobody instead of a
// stale user.
std::optional<AccountUser> AccountTable::SignedInUser() {
    const std::optional<std::string> userId = _database.State(SignedInKey);
    return userId ? Find(*userId) : std::nullopt;
}

void AccountTable::SetSignedInUser(const std::optional<std::string>& userId) {
    _database.SetState(SignedInKey, userId);
}

// The single slash makes this a document path with collection "Users" and the user id as its id.
// Collections below it begin with this path and a slash, which is how `Delete` finds them.
std::string UserDocumentPath(const std::string& userId) {
    return "Users/" + userId;
}

} // namespace Brindle
