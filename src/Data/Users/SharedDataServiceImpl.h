#pragma once

#include "Data/Contracts/IAppAnalytics.h"
#include "Engine/Injection/LazyIfBound.h"
#include "Learning/Entities/UserServices.h"
#include "Learning/Storage/Repositories.h"

namespace Brindle {

class IAccounts;

/// Holds the signed-in user, keeps it current with its document, and tells analytics about each new version.
class SharedDataServiceImpl final : public ISharedDataService, public Owner {
public:
    SharedDataServiceImpl(LazyIfBound<IAppAnalytics> analytics, IAccounts& accounts, IUserRepository& userRepository)
        : _analytics(analytics), _accounts(accounts), _userRepository(userRepository) {}

    const std::string& Email() const override { return _email; }
    UserPtr User() const override { return _user; }
    /// Null forgets the user.
    void SetUser(UserPtr user) override;
    void SetEmail(std::string email) override { _email = std::move(email); }

private:
    Task<> Follow(std::string userId, Lifetime following);
    void OnUserChange(UserPtr newUser);
    std::optional<std::string> UserName() const;

    LazyIfBound<IAppAnalytics> _analytics;
    IAccounts& _accounts;
    IUserRepository& _userRepository;
    UserPtr _user;
    std::string _email;
    Scope _following{this};
};

} // namespace Brindle
