#pragma once

#include "Engine/Async/Task.h"
#include "Platform/Storage/JsonLinesFile.h"
#include "Services/Analytics/AnalyticsConfig.h"

namespace Brindle {

class BinaryReader;
class BinaryWriter;
class IHttpClient;

/// A whole request, ready to be sent.
struct CustomerIOEvent {
    static constexpr bool StoresLostCount = true;

    /// The absolute address.
    std::string Resource;
    std::string Method;
    std::string Content;

    void Write(BinaryWriter& writer) const;
    static CustomerIOEvent Read(BinaryReader& reader);
};

/// The client of the customer-messaging service's track interface: it makes the requests, and sends them later.
class CustomerIOExtended : public Owner {
public:
    CustomerIOExtended(CustomerIOAnalyticsConfig config, IHttpClient& http, FileStore& files);

    CustomerIOEvent GetIdentifyData(const std::string& id, const Json& attributes) const;
    CustomerIOEvent GetTrackEventData(std::string_view eventName, const Json& data, std::int64_t timestamp,
                                      const std::string& customerId) const;
    CustomerIOEvent GetTrackNonCustomerEventData(std::string_view eventName, const Json& data, std::int64_t timestamp,
                                                 const std::string& anonymousId) const;

    /// True for status 200. A record goes to the address that is configured now, whichever it was made for, so the
    /// credentials reach no other.
    Task<bool> SendEventAsync(CustomerIOEvent record);

private:
    CustomerIOEvent GetEvent(const std::string& path, std::string method, const Json& body) const;

    CustomerIOAnalyticsConfig _config;
    IHttpClient& _http;
    std::string _authorization;
    JsonLinesFile _localLog;
};

} // namespace Brindle
