#pragma once

#include "Services/Analytics/IAnalytics.h"
#include "Services/Analytics/Queue/EventQueue.h"
#include "Services/Analytics/Sinks/CustomerIOExtended.h"

namespace Brindle {

class AnonymousIdSaveController;
class UserData;

/// The customer-messaging sink. The customer is the account's e-mail address. Without one, events go under the
/// anonymous id and attributes are dropped.
class CustomerIOAnalytics final : public EventQueue<CustomerIOEvent>, public IAnalytics {
public:
    CustomerIOAnalytics(const AnalyticsConfigScriptableObject& config, FileStore& files, IHttpClient& http,
                        UserData& userData, AnonymousIdSaveController& anonymousId);

    void LogEventWithParam(const std::string& eventId, const EventParameters& parameters) override;
    void SetAttribute(const std::string& name, const std::optional<std::string>& value) override;
    void SetAttributes(const AnalyticsAttributes& attributes) override;

private:
    CustomerIOEvent CreateRecord(std::string_view eventId, const EventParameters& parameters) override;
    Task<bool> SendEvent(CustomerIOEvent record) override { return _client.SendEventAsync(std::move(record)); }

    std::optional<std::string> CustomerId() const;

    UserData& _userData;
    AnonymousIdSaveController& _anonymousId;
    CustomerIOExtended _client;
};

} // namespace Brindle
