/*
 * Takes the first incoming link, splits an install link's query into name and value pairs, and
 * reports them to analytics. OnLinkReceived drives it: it ends the subscription, parses with
 * ParseUrlQuery, stores the pairs in MarketingParams for later readers and hands them to
 * LogMarketingParams, which sends one event with the full list and a second, narrower one to two
 * other sinks.
 */
#include "Services/Links/MarketingLink.h"

#include "Engine/Core/Text.h"
#include "Foundation/Logging/CDebug.h"
#include "Platform/Backend/BackendServices.h"
#include "Platform/Http/PercentEncoding.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"
#include "Services/Links/WebSite.h"

namespace Brindle {

using namespace WrapperAnalyticsEvents;

std::vector<MarketingParam> ParseUrlQuery(std::string_view query) {
    std::vector<MarketingParam> params;
    // Skips the leading '?'; the test for empty keeps substr within range. "?utm_source=x&flag"
    // gives one pair, because "flag" has no '='.
    for (const std::string& part : Split(query.substr(query.empty() ? 0 : 1), '&')) {
        if (const std::vector<std::string> pieces = Split(part, '='); pieces.size() > 1) {
            params.push_back({pieces[0], pieces[1]});
        }
    }
    return params;
}

void FirebaseMarketingLink::RegisterMarketingLinkListener() {
    _links.LinkReceived.Add(_listening, this, &FirebaseMarketingLink::OnLinkReceived);
}

void FirebaseMarketingLink::OnLinkReceived(const std::string& link) {
    // Comes before the checks, so an empty or foreign link also uses up the one chance.
    _listening.Reset();
    if (link.empty()) {
        CDebug::Log("Received link {} is an empty string", link);
        return;
    }
    _analytics.LogEventWithParam(OnDeepLinkParamsReceived, AnalyticsType::Tarvex,
                                 {{RawDeepLinkPayloadParam, PercentEncode(link)}});
    const std::string baseLink = WebSiteAddress(_settings, "/install");
    if (!Contains(link, baseLink)) {
        CDebug::Log("Received link {} is not for marketing system", link);
        LogMarketingParams({});
        return;
    }
    const std::string query = ReplaceAll(link, baseLink, "");
    MarketingParams = ParseUrlQuery(query);
    CDebug::Log("Received marketing link {}, query is {}", link, query);
    LogMarketingParams(*MarketingParams);
}

void FirebaseMarketingLink::LogMarketingParams(const std::vector<MarketingParam>& params) {
    EventParameters parameters;
    for (const auto& [name, value] : params) {
        parameters.emplace_back(name, value);
    }
    _analytics.LogEventWithParam(OnMarketingLinkParamsReceived, AnalyticsType::Tarvex, parameters);
    // Runs after the full list has been sent, since it cuts that same list down to the names that
    // contain "utm".
    std::erase_if(parameters, [](const EventParameter& parameter) { return !Contains(parameter.Name(), "utm"); });
    if (!parameters.empty()) {
        _analytics.LogEventWithParam(OnMarketingLinkParamsReceived, AnalyticsType::CustomerIO | AnalyticsType::Firebase,
                                     parameters);
    }
}

} // namespace Brindle
