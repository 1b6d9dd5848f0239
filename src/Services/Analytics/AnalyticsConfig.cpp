/*
 * Takes the numbers from the JSON asset and overlays the four values that come from the caller's
 * settings.
 */
#include "Services/Analytics/AnalyticsConfig.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Platform/Storage/Settings.h"

namespace Brindle {

AnalyticsConfigScriptableObject AnalyticsConfigScriptableObject::Load(const Settings& settings) {
    auto config = Assets::GetJson("services/analytics.json").get<AnalyticsConfigScriptableObject>();
    // None of these four is listed in a Fields(), so the JSON does not supply them.
    config.TarvexAnalyticsConfig.Prefix = settings.EventPrefix;
    config.CustomerIOAnalyticsConfig.Address = settings.CustomerMessagingAddress;
    config.CustomerIOAnalyticsConfig.CustomerIOSiteId = settings.CustomerMessagingSiteId;
    config.CustomerIOAnalyticsConfig.CustomerIOApiKey = settings.CustomerMessagingKey;
    return config;
}

} // namespace Brindle
