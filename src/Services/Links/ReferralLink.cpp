/*
 * Creates a user's invitation link, reads the inviter's id back out of incoming ones, and calls
 * the backend to record the invitation. BaseLink ties the first two together: GetReferralLink
 * appends the hashed id to it, and OnLinkReceived strips it off again. RegisterListener must have
 * run before a link can be reported, and the first referral link ends that subscription.
 */
#include "Services/Links/ReferralLink.h"

#include "Data/Local/UserData.h"
#include "Engine/Core/Text.h"
#include "Engine/Ui/Localization.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Utils/StringExtensions.h"
#include "Platform/Backend/BackendServices.h"
#include "Platform/Device/SystemServices.h"
#include "Services/Links/WebSite.h"

namespace Brindle {

namespace {

constexpr char BundleIdentifier[] = "app.brindle";
constexpr char SocialTitle[] = "Pollu!";

} // namespace

std::string FirebaseReferralLink::GetHashedReferrerId(const std::string&, const std::string& email) const {
    // The user id is ignored. Salt, option and email are joined in this order; changing any of it
    // gives a user another id than the links already sent carry.
    const std::string id =
        StringExtensions::ComputeSha256Hash(_settings.ReferralSalt + _userData.CityWrapper.SignInOption() + email);
    CDebug::Log("Hashed referrer Id is - {}", id);
    return id;
}

Task<std::string> FirebaseReferralLink::GetReferralLink(std::string userId, std::string email) {
    const Task<ShortLink> creation = _links.CreateShortLink({
        .Link = BaseLink() + GetHashedReferrerId(userId, email),
        .DomainPrefix = WebSiteAddress(_settings, "/ref"),
        .BundleId = BundleIdentifier,
        .AppStoreId = _settings.AppStoreId,
        .SocialTitle = SocialTitle,
        .SocialDescription = Localization::Translate("Localization/wrapper.social-description.text"),
        .SocialImageUrl = WebSiteAddress(_settings, "/assets/images/referral-link-background.jpg"),
    });
    // Waits for the end of the task whatever its outcome, so that the branches below can tell
    // cancelled from failed.
    co_await creation.Settled();
    if (creation.IsCancelled()) {
        CDebug::Log("Short link creation canceled");
        throw std::runtime_error("The short link was canceled");
    }
    if (creation.IsFailed()) {
        CDebug::Log("Short link creation failed {}", Failures::Describe(creation.Error()));
    }
    const ShortLink link = creation.Result();
    CDebug::Log("Generated short link {}", link.Url);
    if (!link.Warnings.empty()) {
        CDebug::Log("Warnings:");
    }
    for (const std::string& warning : link.Warnings) {
        CDebug::Log("  {}", warning);
    }
    co_return link.Url;
}

void FirebaseReferralLink::RegisterListener(Lifetime owner,
                                            std::function<void(const std::string&)> onDynamicLinkReceived) {
    // The old handler and the old subscription are dropped before the new ones are added, so a
    // second registration doesn't report a link twice. The handler goes in first, so a link
    // delivered straight from the last Add would find it.
    _onInvited.Clear();
    _onInvited.Add(std::move(owner), std::move(onDynamicLinkReceived));
    _listening.Reset();
    _links.LinkReceived.Add(_listening, this, &FirebaseReferralLink::OnLinkReceived);
}

Task<bool> FirebaseReferralLink::ShareLink(std::string url) {
    return _shareSheet->Share({.Url = std::move(url),
                               .Subject = Localization::Translate("Localization/wrapper.shared-link-subject.text"),
                               .Text = Localization::Translate("Localization/wrapper.shared-link-text.text"),
                               .Title = Localization::Translate("Localization/wrapper.shared-link-title.text")});
}

Task<bool> FirebaseReferralLink::SaveReferralRewards(std::string userId, std::string referrerId) {
    try {
        const auto result =
            co_await _functions.Call("SaveReferralRewards", {{"userId", userId}, {"referrerId", referrerId}});
        if (!result) {
            CDebug::LogError("Couldn't SaveReferralRewards, result was null");
            co_return false;
        }
        // Only a value equal to true counts as saved; another value gives false without an error
        // log.
        const bool isSaved = *result == DocumentValue(true);
        CDebug::Log("SaveReferralRewards result: {}", isSaved);
        co_return isSaved;
    } catch (const BackendError& error) {
        CDebug::LogError("<color=red>code: {}</color>", error.CodeName());
        CDebug::LogError("<color=red>message: {}</color>", error.what());
    } catch (...) {
        CDebug::LogError(Failures::Describe(std::current_exception()));
    }
    // Reached only through the two handlers, as both paths in the try block return.
    CDebug::LogError("Couldn't SaveReferralRewards, task was faulted");
    co_return false;
}

std::string FirebaseReferralLink::BaseLink() const {
    // Used for making and for recognising links, so both change together. The closing slash lets
    // the id follow directly: a link that ends in /referral/ab12 gives ab12.
    return WebSiteAddress(_settings, "/referral/");
}

void FirebaseReferralLink::OnLinkReceived(const std::string& link) {
    // Leaves the subscription on, so a link for another purpose doesn't use it up.
    if (!Contains(link, BaseLink())) {
        CDebug::Log("Received link {} is not for referral system", link);
        return;
    }
    const std::string referrerId = ReplaceAll(link, BaseLink(), "");
    CDebug::Log("Received referral link {}, ID is {}", link, referrerId);
    // Done before the call, because a handler that registers again would otherwise lose its new
    // subscription to this Reset.
    _listening.Reset();
    _onInvited.Invoke(referrerId);
}

} // namespace Brindle
