/*
 * Keeps one live subscription to the current user's document and turns each version into analytics
 * attributes. SetUser stores the user and starts following it; later versions arrive in
 * OnUserChange, which replaces the stored user and reports it. A lifetime scope ties each
 * subscription to the user it was made for.
 */
#include "Data/Users/SharedDataServiceImpl.h"

#include "Foundation/Logging/Crashlytics.h"
#include "Platform/Backend/Accounts.h"

namespace Brindle {

namespace {

void AddIdAndReferralAttributes(const UserEntity& user, AnalyticsAttributes& attributes) {
    if (user.ReferralInfo) {
        attributes["referees_number"] = std::to_string(user.ReferralInfo->ReferralRewardsApplied);
    } else {
        // One line for each of the two attributes that are left out.
        Crashlytics::Log("newUser.ReferralInfo is null");
        Crashlytics::Log("newUser.ReferralInfo is null");
    }
    attributes["user_id"] = user.Id;
    // The attribute is present only for invited users; it is left out for others, not set to
    // "false".
    if (user.ReferralInfo && user.ReferralInfo->RefereeProcessed) {
        attributes["is_invited"] = std::string("true");
    }
}

void AddGeoAttributes(const UserGeoData& geo, AnalyticsAttributes& attributes) {
    for (const auto& [name, value] :
         {std::pair{"city", geo.City}, {"country", geo.Country}, {"full_country_name", geo.FullCountryName}}) {
        // An empty value is left out, so analytics gets no blank place names.
        if (!value.empty()) {
            attributes[name] = value;
        }
    }
}

AnalyticsAttributes AttributesOf(const UserEntity& user, const std::optional<std::string>& name) {
    AnalyticsAttributes attributes;
    if (name) {
        attributes["name"] = *name;
    }
    for (const MarketingParam& parameter : user.InstallLinkParams) {
        // Other install parameters are dropped. If one of these two names occurs twice, the later
        // value wins.
        if (parameter.ParamName == "utm_source" || parameter.ParamName == "utm_campaign") {
            attributes[parameter.ParamName] = parameter.Param;
        }
    }
    attributes["sign_up_date"] = user.CreatedAt;
    AddIdAndReferralAttributes(user, attributes);
    if (const auto shared = user.GetUserAppData<SharedUserAppDataEntity>()) {
        attributes["coins"] = std::to_string(shared->Coins);
    }
    if (user.UserGeoData) {
        AddGeoAttributes(*user.UserGeoData, attributes);
    }
    return attributes;
}

} // namespace

void SharedDataServiceImpl::SetUser(UserPtr user) {
    _user = std::move(user);
    // Ends the lifetime given to the previous Follow before a new one begins. With a null user it
    // stays at that, and nothing is followed.
    _following.Reset();
    if (_user) {
        Follow(_user->Id, _following);
    }
}

Task<> SharedDataServiceImpl::Follow(std::string userId, Lifetime following) {
    // The stop action may arrive after the next SetUser, so the scope decides when it is called.
    const auto onChange = [this, following](UserPtr user) {
        // A late change for the former user would otherwise overwrite the new one in _user.
        if (following.IsAlive()) {
            OnUserChange(std::move(user));
        }
    };
    // The stop action is known only once subscribing completes, so it is then handed to the
    // lifetime it belongs to.
    return _userRepository.SubscribeToUserChanges(std::move(userId), onChange)
        .Then(this, [following](IUserRepository::Unsubscribe stop) { following.OnEnd(std::move(stop)); });
}

void SharedDataServiceImpl::OnUserChange(UserPtr newUser) {
    // The new version must not be null, since its Id is read at once. It is stored before the
    // attributes are built from it.
    _user = std::move(newUser);
    Crashlytics::SetCustomKey("FirebaseUserId", _user->Id);

    const AnalyticsAttributes attributes = AttributesOf(*_user, UserName());
    if (IAppAnalytics* analytics = _analytics.Get()) {
        analytics->SetAttributes(attributes);
    }
}

std::optional<std::string> SharedDataServiceImpl::UserName() const {
    if (const IAccounts::User account = _accounts.CurrentUser(); account && !account->DisplayName.empty()) {
        return account->DisplayName;
    }
    // Without a display name, the part before the first '@' serves: "mia@home" gives "mia",
    // "@home" gives an empty name, and "mia" gives none.
    const size_t at = _email.find('@');
    return at != std::string::npos ? std::optional(_email.substr(0, at)) : std::nullopt;
}

} // namespace Brindle
