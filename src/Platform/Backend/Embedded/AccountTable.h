#pragma once

#include "Platform/Backend/Accounts.h"
#include "Platform/Device/AppBuild.h"

#include <optional>

namespace Brindle {

class BackendDatabase;
class DocumentTable;
class IIdGenerator;

/// One proven way into an account.
struct Login {
    std::string Provider;
    std::string Email;
    std::string DisplayName;
    std::string PasswordHash;
};

/// The stored accounts, their logins and who is signed in. Failures are thrown as `BackendError`.
class AccountTable {
public:
    AccountTable(BackendDatabase& database, DocumentTable& documents, IIdGenerator& ids, AppBuild& build);

    std::optional<AccountUser> Find(const std::string& userId);
    /// Addresses are compared without regard to case.
    std::optional<AccountUser> FindByLogin(const std::string& provider, const std::string& email);
    std::optional<std::string> PasswordHash(const std::string& email);
    std::vector<std::string> Providers(const std::string& email);
    bool IsAnonymous(const std::string& userId);

    /// A new account, which has no user document yet.
    AccountUser Create(const std::optional<Login>& login);
    /// Throws when the address belongs to another account, or this one has a login of that provider.
    void AddLogin(const std::string& userId, const Login& login);
    /// Gives the account its first `Users/{uid}` if it still waits for one.
    void CreateUserDocument(const std::string& userId);
    /// Removes the account with its documents.
    void Delete(const std::string& userId);

    std::optional<AccountUser> SignedInUser();
    void SetSignedInUser(const std::optional<std::string>& userId);

    static constexpr const char* PasswordProvider = "password";

private:
    BackendDatabase& _database;
    DocumentTable& _documents;
    IIdGenerator& _ids;
    const AppBuild& _build;
};

std::string UserDocumentPath(const std::string& userId);

} // namespace Brindle
