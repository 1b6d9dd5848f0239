#pragma once

#include "Data/Contracts/AppServices.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Container.h"

namespace Brindle {

class IBackendFunctions;
class IDynamicLinks;
class IShareSheet;
class UserData;
struct Settings;

/// The links with which one child invites another.
class IReferralLink : public IReferrerIds {
public:
    /// The user's short link. It fails when the link service does.
    virtual Task<std::string> GetReferralLink(std::string userId, std::string email) = 0;
    /// Hands over the inviter's id from the first referral link that arrives. It replaces an earlier listener.
    virtual void RegisterListener(Lifetime owner, std::function<void(const std::string&)> onDynamicLinkReceived) = 0;
    /// True when the link was shared.
    virtual Task<bool> ShareLink(std::string url) = 0;
    /// Records that the user was invited. A failure is logged and gives false.
    virtual Task<bool> SaveReferralRewards(std::string userId, std::string referrerId) = 0;
};

class FirebaseReferralLink final : public Owner, public IReferralLink {
public:
    FirebaseReferralLink(const Settings& settings, UserData& userData, IDynamicLinks& links,
                         IBackendFunctions& functions, Lazy<IShareSheet> shareSheet)
        : _settings(settings), _userData(userData), _links(links), _functions(functions), _shareSheet(shareSheet) {}

    /// Made of the sign-in option and the address alone, so all anonymous users share one.
    std::string GetHashedReferrerId(const std::string& userId, const std::string& email) const override;
    Task<std::string> GetReferralLink(std::string userId, std::string email) override;
    void RegisterListener(Lifetime owner, std::function<void(const std::string&)> onDynamicLinkReceived) override;
    Task<bool> ShareLink(std::string url) override;
    Task<bool> SaveReferralRewards(std::string userId, std::string referrerId) override;

private:
    std::string BaseLink() const;
    void OnLinkReceived(const std::string& link);

    const Settings& _settings;
    UserData& _userData;
    IDynamicLinks& _links;
    IBackendFunctions& _functions;
    Lazy<IShareSheet> _shareSheet;
    Event<std::string> _onInvited;
    Scope _listening{this};
};

} // namespace Brindle
