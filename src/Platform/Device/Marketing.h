#pragma once

#include "Engine/Core/Event.h"

#include <map>
#include <optional>
#include <string>

namespace Brindle {

/// A service that records what happens on the screen.
class ISessionRecording {
public:
    virtual ~ISessionRecording() = default;

    virtual void Start(const std::string& key) = 0;
    /// Interrupt and resume a recording that was started.
    virtual void StopRecording() = 0;
    virtual void StartRecording() = 0;
    virtual bool IsRecording() const = 0;
    virtual std::string DashboardSessionUrl() const = 0;
    virtual void TrackEvent(const std::string& name, const std::string& properties) = 0;
    virtual void SetUserIdentifier(const std::string& userId, const std::string& properties) = 0;
};

/// A service that tells which advertisement led to the installation, and what the store knows about it.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(const std::string& key) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void CheckInstallReferrer() = 0;
    virtual std::optional<std::string> PackageVersionName(const std::string& package) const = 0;
    /// Ties what the service reports to the app's own user.
    virtual void SetCustomerUserId(const std::string& userId) = 0;

    /// Each comes with the data or the error.
    Event<std::string> ConversionDataReceived;
    Event<std::string> ConversionDataFailed;
    Event<std::string> AppOpenAttributed;
    Event<std::string> AppOpenAttributionFailed;
};

/// Reports that it runs, and records nothing.
class NullSessionRecording final : public ISessionRecording {
public:
    void Start(const std::string&) override { _isStarted = true; }
    void StopRecording() override { _isStarted = false; }
    void StartRecording() override { _isStarted = true; }
    bool IsRecording() const override { return _isStarted; }
    std::string DashboardSessionUrl() const override { return {}; }
    void TrackEvent(const std::string&, const std::string&) override {}
    void SetUserIdentifier(const std::string&, const std::string&) override {}

private:
    bool _isStarted = false;
};

/// Sends nothing and knows no packages. It keeps the customer id, as the service would.
class NullAttribution final : public IAttribution {
public:
    void Start(const std::string&) override {}
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    void CheckInstallReferrer() override {}
    std::optional<std::string> PackageVersionName(const std::string&) const override { return std::nullopt; }
    void SetCustomerUserId(const std::string& userId) override { CustomerUserId = userId; }

    std::string CustomerUserId;
};

} // namespace Brindle
