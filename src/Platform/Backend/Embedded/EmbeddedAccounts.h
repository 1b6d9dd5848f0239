#pragma once

#include "Platform/Backend/Accounts.h"
#include "Platform/Backend/Embedded/AccountTable.h"
#include "Platform/Security/Crypto.h"

namespace Brindle {

class BackendControls;
class BackendLink;
class IdentityTokens;

struct AccountOptions {
    Crypto::PasswordCost PasswordCost = Crypto::PasswordCost::Standard;
};

/// Signs in against `AccountTable`. A new account, its user document and the sign-in are one transaction.
class EmbeddedAccounts final : public Owner, public IAccounts {
public:
    EmbeddedAccounts(BackendLink& link, BackendControls& controls, BackendDatabase& database, AccountTable& table,
                     IdentityTokens& tokens, AccountOptions& options);

    User CurrentUser() const override;
    Task<User> SignInAnonymously() override;
    Task<User> CreateUser(EmailCredential credential) override;
    Task<User> SignIn(Credential credential) override;
    Task<User> SignInWithCustomToken(std::string token) override;
    Task<User> Link(Credential credential) override;
    Task<std::vector<std::string>> SignInMethods(std::string email) override;
    void SignOut() override;
    Task<> DeleteCurrentUser() override;

    /// Reads who was signed in, and gives them a user document if they still wait for one. Throws `BackendError`.
    void Restore();
    /// The id of the current user, who must exist.
    std::string RequireUserId() const;

private:
    Task<Login> Prove(Credential credential);
    Task<AccountUser> CheckPassword(EmailCredential credential);
    User EnterOrCreate(const Login& login);
    User Create(const std::optional<Login>& login);
    User Enter(const AccountUser& user);
    User Hold(const AccountUser& user);
    void ProvideUserDocument(const std::string& userId);
    void Announce();

    BackendLink& _link;
    BackendControls& _controls;
    BackendDatabase& _database;
    AccountTable& _table;
    IdentityTokens& _tokens;
    AccountOptions _options;
    std::shared_ptr<AccountUser> _current;
    User _announced;
    bool _isRestored = false;
};

} // namespace Brindle
