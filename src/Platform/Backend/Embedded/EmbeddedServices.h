#pragma once

#include "Platform/Backend/BackendServices.h"

namespace Brindle {

class BackendControls;
class BackendDatabase;
class BackendLink;
class EmbeddedAccounts;
class IIdGenerator;

/// The backend is available when its file can be opened and the signed-in user read from it.
class EmbeddedReadiness final : public Owner, public IBackendReadiness {
public:
    EmbeddedReadiness(BackendLink& link, BackendControls& controls, EmbeddedAccounts& accounts)
        : _link(link), _controls(controls), _accounts(accounts) {}

    Task<DependencyStatus> CheckDependencies() override;
    Task<DependencyStatus> CheckAndFixDependencies() override;

private:
    Task<DependencyStatus> Check(DependencyStatus atBest);

    BackendLink& _link;
    BackendControls& _controls;
    EmbeddedAccounts& _accounts;
};

/// Serves `BackendControls::ServedValues`.
class EmbeddedRemoteValues final : public Owner, public IRemoteValues {
public:
    EmbeddedRemoteValues(BackendLink& link, BackendControls& controls, BackendDatabase& database)
        : _link(link), _controls(controls), _database(database) {}

    Task<> SetDefaults(RemoteValueMap defaults) override;
    Task<> FetchAndActivate(double timeoutSeconds) override;
    RemoteValueMap AllValues() const override;

private:
    RemoteValueMap Activated() const;

    BackendLink& _link;
    BackendControls& _controls;
    BackendDatabase& _database;
    RemoteValueMap _defaults;
};

/// Makes short links that lead nowhere, and receives only what a test feeds it.
class EmbeddedLinks final : public Owner, public IDynamicLinks {
public:
    EmbeddedLinks(BackendLink& link, BackendControls& controls) : _link(link), _controls(controls) {}

    Task<ShortLink> CreateShortLink(LinkComponents components) override;
    Task<> Receive(std::string url);

    LinkComponents LastRequest;

private:
    BackendLink& _link;
    BackendControls& _controls;
};

/// Gives one token, and then only the messages that a test feeds it.
class EmbeddedMessaging final : public Owner, public IMessaging {
public:
    explicit EmbeddedMessaging(IIdGenerator& ids) : _ids(ids) {}

    void Subscribe() override;
    /// Dropped while nobody has subscribed.
    Task<> Receive(PushMessage message);

private:
    IIdGenerator& _ids;
    bool _isSubscribed = false;
};

} // namespace Brindle
