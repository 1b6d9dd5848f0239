#pragma once

#include "Engine/Core/Lifetime.h"
#include "Learning/Entities/UserEntity.h"

namespace Brindle {

class Analytics;
class IDynamicLinks;
struct Settings;

/// The pairs of a query that begins with its '?'. Values stay encoded as they came.
std::vector<MarketingParam> ParseUrlQuery(std::string_view query);

/// The link that the app was installed from.
class IMarketingLink {
public:
    virtual ~IMarketingLink() = default;

    /// Looks at the first link that arrives, and at no other.
    virtual void RegisterMarketingLinkListener() = 0;

    /// Absent until an install link has arrived.
    std::optional<std::vector<MarketingParam>> MarketingParams;
};

class FirebaseMarketingLink final : public Owner, public IMarketingLink {
public:
    FirebaseMarketingLink(const Settings& settings, IDynamicLinks& links, Analytics& analytics)
        : _settings(settings), _links(links), _analytics(analytics) {}

    void RegisterMarketingLinkListener() override;

private:
    void OnLinkReceived(const std::string& link);
    void LogMarketingParams(const std::vector<MarketingParam>& params);

    const Settings& _settings;
    IDynamicLinks& _links;
    Analytics& _analytics;
    Scope _listening{this};
};

} // namespace Brindle
