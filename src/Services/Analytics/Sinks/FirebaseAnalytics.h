#pragma once

#include "Platform/Storage/JsonLinesFile.h"
#include "Services/Analytics/IAnalytics.h"

namespace Brindle {

class FirebaseInitializer;

/// The sink of the backend's own analytics, which is a bounded log in the data folder. It drops events until the
/// backend is ready.
class FirebaseAnalytics final : public IAnalytics {
public:
    FirebaseAnalytics(FirebaseInitializer& firebase, FileStore& files);

    void LogEventWithParam(const std::string& eventId, const EventParameters& parameters) override;
    void SetAttribute(const std::string& name, const std::optional<std::string>& value) override;
    void SetAttributes(const AnalyticsAttributes& attributes) override;

private:
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value);

    FirebaseInitializer& _firebase;
    JsonLinesFile _log;
};

} // namespace Brindle
