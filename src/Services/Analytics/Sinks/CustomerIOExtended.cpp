/*
 * Builds the requests of a customer-messaging service and sends them. The three public builders
 * each make a path and a JSON body and meet in GetEvent, which puts the address in front and
 * returns a record that can be stored. SendEventAsync cuts that address off again and sends the
 * rest to the one configured now. ApiRoot marks the place of the cut, so a new path has to start
 * with it, and Read refuses a stored record that lacks it.
 */
#include "Services/Analytics/Sinks/CustomerIOExtended.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Foundation/Logging/Crashlytics.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Security/Crypto.h"
#include "Services/Analytics/Queue/BinaryCodec.h"

namespace Brindle {

namespace {

constexpr char ApiRoot[] = "/api/v1/";

// The id is an e-mail address in this sink, so it is encoded to keep a character such as '/' or
// '?' from changing the path.
std::string CustomerPath(const std::string& customerId) {
    return fmt::format("{}customers/{}", ApiRoot, PercentEncode(customerId, "@"));
}

// Lowers the whole leading run of capitals, not just the first letter: "GameName" becomes
// "gameName", but "URLPath" becomes "urlpath". Keys inside nested values stay as they are. If two
// keys become equal, the one visited later wins.
Json WithCamelCaseKeys(const Json& object) {
    Json result = Json::object();
    for (const auto& [name, value] : object.items()) {
        std::string key = name;
        for (auto letter = key.begin(); letter != key.end() && *letter >= 'A' && *letter <= 'Z'; ++letter) {
            *letter += 'a' - 'A';
        }
        result[key] = value;
    }
    return result;
}

Json EventBody(std::string_view eventName, const Json& data, std::int64_t timestamp) {
    Json body = {{"name", eventName}};
    // An event without parameters has no "data" key at all, rather than an empty object.
    if (!data.empty()) {
        body["data"] = WithCamelCaseKeys(data);
    }
    body["timestamp"] = timestamp;
    return body;
}

} // namespace

void CustomerIOEvent::Write(BinaryWriter& writer) const {
    // Read takes the fields in this same order, which is not the order of their declaration.
    // Changing it makes files that are already stored unreadable.
    writer.WriteText(Content);
    writer.WriteText(Method);
    writer.WriteText(Resource);
}

CustomerIOEvent CustomerIOEvent::Read(BinaryReader& reader) {
    CustomerIOEvent record;
    record.Content = reader.ReadText();
    record.Method = reader.ReadText();
    record.Resource = reader.ReadText();
    // Anything else could never be sent, and would block the queue for good.
    if ((record.Method != "PUT" && record.Method != "POST") || record.Resource.find(ApiRoot) == std::string::npos ||
        std::ranges::any_of(record.Resource, [](unsigned char byte) { return byte <= ' '; }) ||
        !Json::accept(record.Content)) {
        // Decode lets this pass through and LoadBinary catches it, so one bad record sets the
        // whole file aside and the queue starts empty.
        throw std::runtime_error("a record is no request");
    }
    return record;
}

// The credentials are read from _config, not from the parameter, which has been moved from by
// then. This relies on _config being declared before _authorization.
CustomerIOExtended::CustomerIOExtended(CustomerIOAnalyticsConfig config, IHttpClient& http, FileStore& files)
    : _config(std::move(config)), _http(http),
      _authorization("Basic " + Crypto::ToBase64(_config.CustomerIOSiteId + ":" + _config.CustomerIOApiKey)),
      _localLog(files, "Analytics/customerio.jsonl") {
    // ApiRoot begins with a slash, so one at the end of the address would be doubled.
    if (_config.Address.ends_with('/')) {
        _config.Address.pop_back();
    }
}

CustomerIOEvent CustomerIOExtended::GetIdentifyData(const std::string& id, const Json& attributes) const {
    Json body = WithCamelCaseKeys(attributes);
    // Set after the attributes are converted, so an attribute named "id" or "Id" cannot replace
    // the customer.
    body["id"] = id;
    return GetEvent(CustomerPath(id), "PUT", body);
}

CustomerIOEvent CustomerIOExtended::GetTrackEventData(std::string_view eventName, const Json& data,
                                                      std::int64_t timestamp, const std::string& customerId) const {
    return GetEvent(CustomerPath(customerId) + "/events", "POST", EventBody(eventName, data, timestamp));
}

CustomerIOEvent CustomerIOExtended::GetTrackNonCustomerEventData(std::string_view eventName, const Json& data,
                                                                 std::int64_t timestamp,
                                                                 const std::string& anonymousId) const {
    Json body = EventBody(eventName, data, timestamp);
    // Goes beside "name" and "timestamp", not into "data", because it says whose event this is.
    body["anonymous_id"] = anonymousId;
    return GetEvent(fmt::format("{}events", ApiRoot), "POST", body);
}

CustomerIOEvent CustomerIOExtended::GetEvent(const std::string& path, std::string method, const Json& body) const {
    return {_config.Address + path, std::move(method), DumpJson(body)};
}

Task<bool> CustomerIOExtended::SendEventAsync(CustomerIOEvent record) {
    // Keeps the part from the last ApiRoot on, so "<old address>/api/v1/events" gives
    // "/api/v1/events". The last one is the right one even if the address itself contains that
    // text. Without a match substr would throw, but GetEvent and Read both ensure there is one.
    const std::string path = record.Resource.substr(record.Resource.rfind(ApiRoot));
    // With no address configured, the request is also written to a local file. It still goes to
    // the HTTP client, whose answer decides the result.
    if (_config.Address.empty()) {
        _localLog.Append({{"method", record.Method}, {"path", path}, {"body", record.Content}});
    }
    const HttpResponse response =
        co_await _http.Send({.Method = record.Method,
                             .Address = _config.Address,
                             .Suffix = path,
                             .Headers = {{"Authorization", _authorization}, {"Content-Type", "application/json"}},
                             .Body = record.Content,
                             .TimeoutSeconds = static_cast<double>(_config.RequestTimeoutSeconds)});
    // For a 400 the body is logged, since it shows what the service turned down. Other failures
    // log only the error text.
    if (response.Status == 400) {
        Crashlytics::Log("[CustomerIO] bad request with content: " + record.Content);
    } else if (response.Error != HttpError::None) {
        Log::Warning("Error while sending CustomerIO event: " + response.ErrorText);
    }
    co_return response.Status == 200;
}

} // namespace Brindle
