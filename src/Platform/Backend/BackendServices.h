#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Platform/Backend/BackendError.h"
#include "Platform/Backend/DocumentValue.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The backend's smaller services. Their tasks and events come on a later frame, and tasks fault with `BackendError`.

namespace Brindle {

enum class DependencyStatus { Available, UnavailableOther };

/// Whether the backend can be used at all. It needs no network.
class IBackendReadiness {
public:
    virtual ~IBackendReadiness() = default;

    virtual Task<DependencyStatus> CheckDependencies() = 0;
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
};

class IBackendFunctions {
public:
    virtual ~IBackendFunctions() = default;

    /// Gives the function's value, or nothing.
    virtual Task<std::optional<DocumentValue>> Call(std::string name, DocumentMap data) = 0;
};

/// A remote value is a text. What does not convert reads as false or 0.
struct RemoteValue {
    std::string Text;

    bool AsBoolean() const;
    std::int64_t AsInteger() const;
    bool operator==(const RemoteValue&) const = default;
};

using RemoteValueMap = std::map<std::string, RemoteValue, std::less<>>;

class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    virtual Task<> SetDefaults(RemoteValueMap defaults) = 0;
    /// Activated values outlast a restart.
    virtual Task<> FetchAndActivate(double timeoutSeconds) = 0;
    /// The activated values over the defaults.
    virtual RemoteValueMap AllValues() const = 0;
};

struct LinkComponents {
    std::string Link;
    std::string DomainPrefix;
    std::string BundleId;
    std::string AppStoreId;
    std::string SocialTitle;
    std::string SocialDescription;
    std::string SocialImageUrl;
};

struct ShortLink {
    std::string Url;
    std::vector<std::string> Warnings;
};

class IDynamicLinks {
public:
    virtual ~IDynamicLinks() = default;

    virtual Task<ShortLink> CreateShortLink(LinkComponents components) = 0;

    /// The link's text, which may be empty.
    Event<std::string> LinkReceived;
};

struct PushMessage {
    struct Notice {
        std::string Title;
        std::string Body;
        std::optional<std::string> AndroidChannelId;
    };

    std::optional<Notice> Notification;
    std::string From;
    std::string Link;
    std::map<std::string, std::string> Data;
};

class IMessaging {
public:
    virtual ~IMessaging() = default;

    /// Starts the events below, with one token.
    virtual void Subscribe() = 0;

    Event<std::string> TokenReceived;
    Event<PushMessage> MessageReceived;
};

} // namespace Brindle
